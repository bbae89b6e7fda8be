// The menu's quests: one mission card for each listed level with a mission, in the list's order,
// built afresh at every opening.
#include "game/menu/quests_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "game/content/levels/levels.h"
#include "game/menu/menu_ui_controller.h"
#include "game/menu/panel_mission.h"
#include "game/run/game_flow_data.h"
#include "game/run/unlock_mission.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// The level names on the cards that show, top to bottom.
std::vector<std::string> cardTitles(const QuestsPanel& quests) {
    std::vector<std::string> titles;
    for (const Label* l : quests.questGrid->gameObject().getComponentsInChildren<Label>()) {
        if (l->gameObject().name() == "lbLevelName")
            titles.push_back(l->text());
    }
    return titles;
}

TEST(QuestsPanel, OneCardPerListedLevelWithAMissionInListOrderRebuiltWithoutDuplicates) {
    World world;
    world.system<AppInfo>().language = "en";
    MenuUIController* menu = test::openMenu(world);
    ASSERT_TRUE(menu && menu->questsPanel);
    GameFlowData* flow = GameFlowData::instance();
    // Not in id order; a level that is never listed; an id no level has (so no mission).
    flow->levelList = {{"level5", 5, 900, "Five"},
                       {"level2", 2, 0, "Two"},
                       {"level7", 7, -1, "Never listed"},
                       {"level404", 404, 0, "No such level"},
                       {"level3", 3, 300, "Three"}};
    const UnlockMission* five = levelMission(5);
    ASSERT_TRUE(five && five->missionType != MissionType::None && levelMission(2) && levelMission(3));
    ASSERT_EQ(levelMission(404), nullptr);

    const auto tap = [&](const char* name) {
        world.find(name)->getComponent<Button>()->onClick.raise();
        world.runFrames(1);
    };
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        tap("ShowQuests");
        const QuestsPanel& quests = *menu->questsPanel;
        EXPECT_TRUE(quests.showQuests->activeInHierarchy());
        EXPECT_FALSE(menu->menuPanel->activeSelf());
        EXPECT_EQ(cardTitles(quests), (std::vector<std::string>{"Five", "Two", "Three"}));
        EXPECT_EQ(quests.questCards.size(), 3u);
        EXPECT_EQ(quests.questCards.front()->lbDesc->text(), five->ToString());
        EXPECT_EQ(quests.questCards.front()->lbReward->text(), missionRewardText(*five));
        EXPECT_FALSE(quests.questsEmpty->gameObject().activeSelf());
        tap("HideQuests");
        EXPECT_FALSE(quests.showQuests->activeSelf());
        EXPECT_TRUE(menu->menuPanel->activeSelf());
    }
    // The old cards are gone from the grid, not just hidden.
    EXPECT_EQ(menu->questsPanel->questGrid->transform().children().size(), 3u);

    flow->levelList = {{"level7", 7, -1, "Never listed"}};
    tap("ShowQuests");
    EXPECT_TRUE(cardTitles(*menu->questsPanel).empty());
    EXPECT_TRUE(menu->questsPanel->questsEmpty->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace ts::game
