// The map editor button's markers: the editor is always open, so once the menu has started its
// padlock is gone and its tag shows.
#include "game/menu/menu_editor_markers.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/menu/menu_ui_controller.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

TEST(MenuEditorMarkers, AfterTheMenuStartsThePadlockIsGoneAndTheTagShows) {
    World world;
    MenuUIController* menu = test::openMenu(world);
    ASSERT_TRUE(menu && menu->labelLockEditor && menu->lableUnlockEditor);
    const GameObject* button = world.find("ShowEditorMode");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(menu->labelLockEditor->transform().parent(), button);
    EXPECT_EQ(menu->lableUnlockEditor->transform().parent(), button);
    EXPECT_FALSE(menu->labelLockEditor->activeSelf());
    EXPECT_TRUE(menu->lableUnlockEditor->activeInHierarchy());
}

}  // namespace
}  // namespace ts::game
