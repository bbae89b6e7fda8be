// UIAnimator: clips played once or looping, posed from a part's rest, on real or game time,
// or moved on only by hand.
#include "engine/ui/ui_animator.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "tests/log_capture.h"

namespace ts {
namespace {

constexpr double kQuarter = 0.25;

struct AnimatorWorld {
    World world;
    GameObject* object = world.createObject("animated");
    UIAnimator* animator = object->addComponent<UIAnimator>();

    AnimatorWorld() {
        object->transform().setLocalPosition({100, 50, 0});
        // "walk": one second to move 40 units right of its place, turning up to 90 degrees.
        const UIAnimPart part = UIAnimPart::of(*object);
        animator->addClip("walk", 1, [part](float t) { part.pose({40 * t, 0}, 90 * t); });
    }
    float x() const { return object->transform().localPosition().x; }
};

TEST(UIAnimator, OnceHoldsItsLastPoseAndALoopWrapsFromItsPlace) {
    struct Case {
        bool loop;
        float xAfter1_25;  // seconds
        bool finished;
    };
    for (const Case c : {Case{false, 140, true}, Case{true, 110, false}}) {
        AnimatorWorld w;
        w.animator->play("walk", c.loop);
        EXPECT_FLOAT_EQ(w.x(), 100);  // posed at its start at once
        w.world.runFrames(5, kQuarter);
        EXPECT_FLOAT_EQ(w.x(), c.xAfter1_25) << c.loop;
        EXPECT_EQ(w.animator->finished(), c.finished);
        EXPECT_EQ(w.animator->playing(), "walk");
    }
}

TEST(UIAnimator, RunsOnRealTimeUnlessToldAndByHandWhenItDoesNotAdvanceItself) {
    struct Case {
        bool realTime;
        bool byHand;
        float elapsedAfterTwoFrames;
    };
    const Case cases[] = {
        {true, false, 0.5f},   // a quarter second each, whatever the time scale
        {false, false, 0.1f},  // game time at a fifth of the pace
        {true, true, 0.04f},   // only what advance() adds: 0.02 a frame
    };
    for (const Case& c : cases) {
        AnimatorWorld w;
        w.world.time().setTimeScale(0.2f);
        w.animator->setIgnoreTimeScale(c.realTime);
        w.animator->setAutoAdvance(!c.byHand);
        w.animator->play("walk");
        for (int i = 0; i < 2; ++i) {
            if (c.byHand)
                w.animator->advance(0.02f);
            w.world.frame(kQuarter);
        }
        EXPECT_NEAR(w.animator->elapsed(), c.elapsedAfterTwoFrames, 1e-5f) << c.realTime << c.byHand;
    }
}

TEST(UIAnimator, AnUnknownClipIsOneLogLineAndWhatPlaysPlaysOn) {
    AnimatorWorld w;
    w.animator->play("walk", true);
    test::LogCapture log(LogLevel::Warning);
    w.animator->play("run");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(w.animator->playing(), "walk");
    w.animator->sample("walk", 0.5f);  // a pose without playing
    EXPECT_FLOAT_EQ(w.x(), 120);
    EXPECT_EQ(w.animator->playing(), "");
}

}  // namespace
}  // namespace ts
