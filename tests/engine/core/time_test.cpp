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
        deltaInStep = world().time().deltaTime();
    }
};

TEST(WorldTime, FixedStepsPerFrame) {
    struct Case {
        const char* name;
        float timeScale;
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
    EXPECT_EQ(counter->steps, 20);
    EXPECT_FLOAT_EQ(w.time().deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(w.time().unscaledDeltaTime(), 1.0f);
    EXPECT_NEAR(w.time().time(), 1.0 / 3.0, 1e-6);
    EXPECT_DOUBLE_EQ(w.time().realtimeSinceStartup(), 1.0);
    // Nothing owed is carried into the next frame.
    w.frame(kFrame);
    EXPECT_EQ(counter->steps, 21);
}

}  // namespace
}  // namespace ts
