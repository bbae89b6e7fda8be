/*
 * Checks how slow motion, stopping and returning to normal change the time scale, the physics step
 * and the announced pitch. Each test builds a small scene in a chosen game state, calls the time
 * manager, and runs frames to let its timer advance. Slow motion lasts half a second of game time,
 * so tests measure their waits in game time rather than frames. Pitches are collected in the order
 * they are announced.
 */
#include "game/run/game_time_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/run/game_controller.h"

namespace ts::game {
namespace {

// One sixtieth of a second as a float, the physics step at time scale 1. Slow motion scales it by
// the same factor as time.
constexpr float kNormalStep = 0.016666668f;

// A running game scene: the controller, the time manager, and the pitches it announces.
struct Clock {
    World world;
    GameController& gc = *world.createObject("GameController")->addComponent<GameController>();
    GameTimeManager& tm = *world.createObject("GameTimeManager")->addComponent<GameTimeManager>();
    std::vector<float> pitches;

    // The listener is attached before the first frame, so an announcement made while starting
    // would be recorded too. It captures this, so a Clock must stay where it was built.
    explicit Clock(GAMESTATE state) {
        tm.OnGameTimeChange.subscribe([this](float pitch) { pitches.push_back(pitch); });
        world.runFrames(1);
        gc.setState(state);
    }
    // Frames of 1/60 real second until `seconds` of game time have passed at the time scale now.
    void gameSeconds(double seconds) {
        // At scale 0.5 a frame is 1/120 of a game second, so 0.2 s takes 24 frames. The scale is
        // read once, before the frames run, and must not be 0, which is why the stopped test calls
        // runFrames directly.
        const double perFrame = world.time().timeScale() / 60.0;
        world.runFrames(static_cast<int>(seconds / perFrame + 0.5));
    }
    float scale() const { return world.time().timeScale(); }
    float step() const { return world.time().fixedDeltaTime(); }
};

TEST(GameTime, ASecondSlowMotionReplacesTheFirstAndRestartsItsTimer) {
    Clock c(GAMESTATE::SIMULATING);
    c.tm.slowTime(0.5f);
    EXPECT_FLOAT_EQ(c.scale(), 0.5f);
    EXPECT_FLOAT_EQ(c.step(), kNormalStep * 0.5f) << "as many physics steps per game second";
    c.gameSeconds(0.2);
    c.tm.slowTime(0.5f);
    // This ends 0.65 s after the first call but only 0.45 s after the second. The next 0.1 s takes
    // the second timer past its half second.
    c.gameSeconds(0.45);
    EXPECT_FLOAT_EQ(c.scale(), 0.5f) << "the first timer would have ended 0.3 s after the second began";
    c.gameSeconds(0.1);
    EXPECT_FLOAT_EQ(c.scale(), 1);
    EXPECT_FLOAT_EQ(c.step(), kNormalStep);
    EXPECT_EQ(c.pitches, (std::vector<float>{0.75f, 0.75f, 1})) << "one slow motion, one return to normal";
}

TEST(GameTime, SlowMotionOutsideARunLeavesThePitchAlone) {
    // Slow motion itself still works in these states. Only the pitch is tied to a run, both on
    // slowing down and on coming back.
    for (GAMESTATE state : {GAMESTATE::PREGAME_READY, GAMESTATE::PREGAME_PROPS, GAMESTATE::POSTGAME}) {
        Clock c(state);
        c.tm.slowTime(0.5f);
        EXPECT_FLOAT_EQ(c.scale(), 0.5f) << toString(state);
        c.gameSeconds(0.6);
        EXPECT_FLOAT_EQ(c.scale(), 1) << toString(state);
        EXPECT_TRUE(c.pitches.empty()) << toString(state);
    }
}

TEST(GameTime, ResumingFromAPauseRestoresNormalSpeedEvenMidSlowMotion) {
    Clock c(GAMESTATE::SIMULATING);
    c.tm.slowTime(0.5f);
    c.gameSeconds(0.1);
    c.tm.StopTime();
    EXPECT_EQ(c.scale(), 0);
    EXPECT_FLOAT_EQ(c.step(), kNormalStep * 0.5f) << "a stop leaves the step length";
    // Two real seconds pass, but none of game time at scale 0, so the timer still has its
    // remaining 0.4 s.
    c.world.runFrames(120);
    EXPECT_EQ(c.scale(), 0) << "the slow-motion timer does not run out while stopped";

    c.tm.normalTime();
    EXPECT_FLOAT_EQ(c.scale(), 1);
    EXPECT_FLOAT_EQ(c.step(), kNormalStep);
    EXPECT_FLOAT_EQ(c.pitches.back(), 1);
    // One game second is longer than the 0.4 s the timer had left, so a timer that was still live
    // would have run out by now.
    c.gameSeconds(1);
    EXPECT_FLOAT_EQ(c.scale(), 1) << "the old timer running out later changes nothing";
}

}  // namespace
}  // namespace ts::game
