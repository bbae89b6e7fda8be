// The kit's toast: shown at once, held, faded out in real time, restarted by a new message.
#include "game/ui/toast.h"

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts::game::ui {
namespace {

TEST(Toast, ShowsHoldsFadesAwayInRealTimeAndRestartsOnANewMessage) {
    test::UiScene scene;
    Toast* t = toast(scene.world, scene.root, "hint", {960, 900});
    scene.frames();
    EXPECT_FALSE(t->showing()) << "hidden until shown";

    scene.world.time().setTimeScale(0);  // a pause does not hold it on screen
    t->show("Not enough coins");
    scene.frames();
    EXPECT_TRUE(t->showing());
    EXPECT_EQ(t->text->text(), "Not enough coins");
    UISprite* pill = t->gameObject().getComponent<UISprite>();
    EXPECT_FLOAT_EQ(pill->alpha(), 1);
    EXPECT_FALSE(pill->raycastTarget()) << "taps go through to what lies below";

    const int hold = static_cast<int>(Toast::kHoldSeconds * 60);
    scene.frames(hold - 10);
    EXPECT_FLOAT_EQ(pill->alpha(), 1) << "held fully shown";
    t->show("Again");  // a second message starts the time over
    scene.frames(hold - 10);
    EXPECT_TRUE(t->showing());
    EXPECT_FLOAT_EQ(pill->alpha(), 1);
    scene.frames(10 + static_cast<int>(Toast::kFadeSeconds * 30));
    EXPECT_GT(pill->alpha(), 0);
    EXPECT_LT(pill->alpha(), 1) << "fading";
    scene.frames(static_cast<int>(Toast::kFadeSeconds * 60));
    EXPECT_FALSE(t->showing()) << "gone once faded";

    t->show("");
    EXPECT_FALSE(t->showing()) << "nothing to say: nothing shown";
}

}  // namespace
}  // namespace ts::game::ui
