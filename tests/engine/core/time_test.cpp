/*
 * Drives a World frame by frame with chosen frame lengths and checks how much game time, real time
 * and how many fixed steps come out. Small components count their fixedUpdate and update calls,
 * and routines that set a flag show which kind of wait has finished. The first tests cover the
 * step count and the cap on long frames. The rest cover GameTimeHold, a counted hold that stops
 * game time while real time runs on and leaves the time scale alone.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/engine/core/probe.h"

namespace ts {
namespace {

using test::kFrame;

class StepCounter : public Component {
public:
    int steps = 0;
    float deltaInStep = 0;
    void fixedUpdate() override {
        ++steps;
        // Inside a fixed step deltaTime gives the step length instead of the frame's delta, which
        // the table test compares exactly.
        deltaInStep = world().time().deltaTime();
    }
};

TEST(WorldTime, FixedStepsPerFrame) {
    struct Case {
        const char* name;
        float timeScale;
        // Steps are paid for in scaled time: at scale 0.5 a 1/60 s frame yields 1/120 s, which is
        // one step of half length.
        float fixedDeltaTime;
        double frameDelta;
        int frames;
        int stepsPerFrame;
    };
    const Case cases[] = {
        {"60 Hz frames, 60 Hz steps", 1.0f, 1.0f / 60.0f, kFrame, 3600, 1},
        {"the step written as 0.016666668", 1.0f, 0.016666668f, kFrame, 3600, 1},
        {"half speed with a half step", 0.5f, 0.5f * (1.0f / 60.0f), kFrame, 3600, 1},
        {"frozen", 0.0f, 1.0f / 60.0f, kFrame, 600, 0},
        {"30 Hz frames", 1.0f, 1.0f / 60.0f, 1.0 / 30.0, 600, 2},
        {"50 Hz frames, 50 Hz steps", 1.0f, 0.02f, 1.0 / 50.0, 3000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.time().setTimeScale(c.timeScale);
        w.time().setFixedDeltaTime(c.fixedDeltaTime);
        auto* counter = w.createObject("counter")->addComponent<StepCounter>();
        int offFrames = 0;
        for (int i = 0; i < c.frames; ++i) {
            const int before = counter->steps;
            w.frame(c.frameDelta);
            // Adds 1 for a frame with the wrong number of steps. The total alone would miss a
            // frame with none followed by a frame with two.
            offFrames += counter->steps - before != c.stepsPerFrame;
        }
        EXPECT_EQ(offFrames, 0);
        EXPECT_EQ(counter->steps, c.frames * c.stepsPerFrame);
        if (c.stepsPerFrame > 0) {
            EXPECT_EQ(counter->deltaInStep, c.fixedDeltaTime);
        }
    }
}

TEST(WorldTime, LongFrameCountsOnlyTheMaximumDelta) {
    World w;
    auto* counter = w.createObject("counter")->addComponent<StepCounter>();
    w.frame(1.0);
    // The 1 s frame is cut to 1/3 s of game time, and 1/3 s in steps of 1/60 s makes 20. The
    // unscaled delta and the real-time clock still see the full second.
    EXPECT_EQ(counter->steps, 20);
    EXPECT_FLOAT_EQ(w.time().deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(w.time().unscaledDeltaTime(), 1.0f);
    EXPECT_NEAR(w.time().time(), 1.0 / 3.0, 1e-6);
    EXPECT_DOUBLE_EQ(w.time().realtimeSinceStartup(), 1.0);
    // Nothing owed is carried into the next frame.
    w.frame(kFrame);
    // Had the 2/3 s cut off above been kept as a debt, this frame would run many steps instead of
    // one.
    EXPECT_EQ(counter->steps, 21);
}

class Waiter : public Component {
public:
    int updates = 0;
    void update() override { ++updates; }
};

// The flag is written through a pointer when the wait ends, so it has to outlive the routine.
Routine setAfter(WaitAwaiter wait, bool* done) {
    co_await wait;
    *done = true;
}

// While a hold is up nothing of game time moves, at any scale; real time, updates and
// real-time waits go on. Once it is down, game time picks up where it stood.
TEST(GameTimeHold, StopsGameTimeAtAnyScaleWhileRealTimeGoesOn) {
    for (const float scale : {1.0f, 0.5f, 4.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        World w;
        w.time().setTimeScale(scale);
        auto* counter = w.createObject("counter")->addComponent<StepCounter>();
        auto* waiter = w.createObject("waiter")->addComponent<Waiter>();
        w.frame(kFrame);
        bool gameWait = false, realWait = false;
        waiter->startRoutine(setAfter(seconds(0.25), &gameWait));
        waiter->startRoutine(setAfter(realSeconds(1), &realWait));
        // Taken after one plain frame, so the comparisons below start from a world that is already
        // running.
        const int steps = counter->steps, updates = waiter->updates;
        const double gameTime = w.time().time(), fixedTime = w.time().fixedTime();
        const double realTime = w.time().realtimeSinceStartup();
        {
            GameTimeHold hold(w.time());
            EXPECT_TRUE(w.time().gameTimeHeld());
            // 120 frames are 2 s of real time: enough for the 1 s real wait, while the 0.25 s game
            // wait must not advance.
            w.runFrames(120);
            EXPECT_EQ(counter->steps, steps);
            EXPECT_EQ(w.time().time(), gameTime);
            EXPECT_EQ(w.time().fixedTime(), fixedTime);
            EXPECT_EQ(w.time().deltaTime(), 0.0f);
            EXPECT_FALSE(gameWait);
            EXPECT_TRUE(realWait);
            EXPECT_NEAR(w.time().realtimeSinceStartup() - realTime, 2.0, 1e-9);
            EXPECT_EQ(waiter->updates, updates + 120);
            EXPECT_EQ(w.time().timeScale(), scale);
        }
        EXPECT_FALSE(w.time().gameTimeHeld());
        w.runFrames(60);
        EXPECT_EQ(gameWait, scale > 0);
        // One step per frame at scale 1 gives 60, scale 0.5 gives 30, scale 4 gives 240 and scale
        // 0 none; time spent under the hold is not caught up.
        EXPECT_EQ(counter->steps - steps, static_cast<int>(60 * scale));
    }
}

TEST(GameTimeHold, HoldsCountAndLeaveTheTimeScaleSetDuringThem) {
    World w;
    GameTimeHold first(w.time());
    GameTimeHold second(w.time());
    w.time().setTimeScale(0.25f);  // a scene setting its pace behind the hold
    first.release();
    first.release();  // twice is once
    EXPECT_TRUE(w.time().gameTimeHeld());
    // Moving hands the raised hold over without changing the count, so the clock stays held by
    // one.
    GameTimeHold moved = std::move(second);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(w.time().gameTimeHeld());
    moved = GameTimeHold();  // an empty hold in its place lowers it
    EXPECT_FALSE(w.time().gameTimeHeld());
    EXPECT_EQ(w.time().timeScale(), 0.25f);
    w.frame(kFrame);
    EXPECT_FLOAT_EQ(w.time().deltaTime(), 0.25f * static_cast<float>(kFrame));
}

// A hold raised inside a fixed step ends that frame's catch-up steps.
TEST(GameTimeHold, RaisedInAStepStopsTheStepsThatFollow) {
    class Holder : public Component {
    public:
        GameTimeHold hold;
        int steps = 0;
        void fixedUpdate() override {
            if (++steps == 1)
                hold = GameTimeHold(world().time());
        }
    };
    World w;
    auto* holder = w.createObject("holder")->addComponent<Holder>();
    // 1/20 s is three steps of 1/60 s; the hold goes up in the first, so the other two must not
    // run.
    w.frame(1.0 / 20);  // three steps owed
    EXPECT_EQ(holder->steps, 1);
    // The hold is a member of a component the world owns, so it is lowered here while the world's
    // clock still exists.
    holder->hold.release();
}

}  // namespace
}  // namespace ts
