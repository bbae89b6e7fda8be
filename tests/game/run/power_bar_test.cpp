#include "game/run/power_bar.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_sprite.h"
#include "game/run/game_controller.h"
#include "game/run/game_data.h"
#include "game/run/level.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts::game {
namespace {

// A canvas with the run controller and a power bar on it, started (launch button showing).
struct BarScene : test::UiScene {
    GameController& gc = *world.createObject("GameController")->addComponent<GameController>();
    PowerBar& bar = *createPowerBar(world, root);

    BarScene() {
        // A launch needs a level to launch on; an empty one will do here.
        gc.currentLevel = world.createObject("Level")->addComponent<Level>();
        GameData::forceSimulate = -1;
        frames();
    }
    Vec2 centreOf(const Ref<GameObject>& object) const {
        return object->getComponent<Widget>()->canvasRect().center();
    }
    bool shown(const Ref<GameObject>& object) const { return object->activeSelf(); }
};

// At 60 frames a second the fill gains 0.03 a frame: the first held frame only turns the swing
// upward, so a fill reached after n frames held is 0.03 (n − 1), bouncing off both ends.
TEST(PowerBar, HoldingSwingsTheFillAndReleasingLaunchesWithIt) {
    struct Case {
        const char* what;
        int framesHeld;  // frames between the press frame and the release frame
        float power;
    };
    const Case cases[] = {
        {"released at once", 0, 0},           {"half a second", 30, 0.9f}, {"about 0.56 s: full", 34, 1},
        {"longer comes back down", 44, 0.7f}, {"down to empty", 68, 0},    {"and up again", 70, 0.06f},
    };
    for (const Case& c : cases) {
        BarScene s;
        const Vec2 launch = s.centreOf(s.bar.dismount);
        s.press(launch);
        EXPECT_TRUE(s.bar.down) << c.what;
        s.frames(c.framesHeld);
        EXPECT_NE(s.gc.State(), GAMESTATE::SIMULATING) << c.what << ": nothing launches while held";
        s.release(launch);
        EXPECT_NEAR(GameData::forceSimulate, c.power, 1e-4f) << c.what;
        EXPECT_NEAR(s.bar.Value(), c.power, 1e-4f) << c.what << ": the bar stops where it was let go";
        EXPECT_EQ(s.gc.State(), GAMESTATE::SIMULATING) << c.what;
    }
}

TEST(PowerBar, ATapWithinOneFrameOrLettingGoOffTheButtonStillLaunches) {
    BarScene tap;
    const Vec2 launch = tap.centreOf(tap.bar.dismount);
    tap.pointer(InputEvent::Type::PointerMove, launch);
    tap.pointer(InputEvent::Type::PointerDown, launch);
    tap.pointer(InputEvent::Type::PointerUp, launch);
    tap.frames();
    EXPECT_EQ(GameData::forceSimulate, 0);
    EXPECT_EQ(tap.gc.State(), GAMESTATE::SIMULATING);

    BarScene slide;
    slide.press(slide.centreOf(slide.bar.dismount));
    slide.frames(10);
    slide.move({100, 100});  // one more frame held
    slide.release({100, 100});
    EXPECT_NEAR(GameData::forceSimulate, 0.33f, 1e-4f)
        << "a launch control lets go wherever the finger lifts";
}

TEST(PowerBar, ButtonsFollowTheRunAndResetShowsOneSecondAfterTheLaunch) {
    BarScene s;
    EXPECT_TRUE(s.shown(s.bar.dismount));
    EXPECT_FALSE(s.shown(s.bar.reset));
    EXPECT_FALSE(s.shown(s.bar.ready));

    s.gc.selectProps();
    s.bar.propsplacing();
    EXPECT_FALSE(s.shown(s.bar.dismount));
    EXPECT_TRUE(s.shown(s.bar.ready));
    s.tap(s.centreOf(s.bar.ready));
    EXPECT_EQ(s.gc.State(), GAMESTATE::PREGAME_READY) << "ready hands back to the launch";

    s.bar.prepare();
    s.tap(s.centreOf(s.bar.dismount));
    s.bar.simulating();
    EXPECT_FALSE(s.shown(s.bar.dismount));
    EXPECT_FALSE(s.shown(s.bar.ready));
    s.frames(54);
    EXPECT_FALSE(s.shown(s.bar.reset)) << "0.9 s after the launch";
    s.frames(12);
    EXPECT_TRUE(s.shown(s.bar.reset)) << "1.1 s after the launch";

    // A new game before the second is up: the reset button stays away.
    s.bar.prepare();
    s.bar.simulating();
    s.frames(30);
    s.bar.prepare();
    s.frames(90);
    EXPECT_FALSE(s.shown(s.bar.reset));
    EXPECT_TRUE(s.shown(s.bar.dismount));
    EXPECT_EQ(s.bar.Value(), 0);
}

}  // namespace
}  // namespace ts::game
