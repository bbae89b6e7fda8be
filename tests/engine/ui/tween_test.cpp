/*
 * Runs tweens frame by frame in a small world and checks the values they write to their object.
 * Most tests slide x from 0 to 100 over one second in quarter-second frames, so one frame of
 * linear play is worth 25. Play styles, curves, delays, direction, time scale and enabling are
 * each checked against that step, and the last test covers the tweens that begin() starts for
 * rotation, scale and alpha.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_sprite.h"

namespace ts {
namespace {

constexpr double kQuarter = 0.25;  // frame length: exact in binary, so factors come out exact

struct TweenWorld {
    World world;
    GameObject* object = world.createObject("tweened");

    // A position tween from x = 0 to x = 100 over one second.
    TweenPosition* slide(TweenStyle style) {
        auto* t = object->addComponent<TweenPosition>(Vec3{0, 0, 0}, Vec3{100, 0, 0});
        t->setStyle(style);
        return t;
    }
    float x() const { return object->transform().localPosition().x; }
    void run(int frames, double dt = kQuarter) { world.runFrames(frames, dt); }
};

TEST(Tween, EachStyleOverTime) {
    struct Case {
        TweenStyle style;
        std::vector<float> xs;  // after each quarter second
        bool finishes;
    };
    // Loop shows the full 100 at the fourth frame and wraps only on the next one. The last two
    // frames of Once check that it holds its end and does not report finishing a second time.
    const Case cases[] = {
        {TweenStyle::Once, {25, 50, 75, 100, 100, 100}, true},
        {TweenStyle::Loop, {25, 50, 75, 100, 25, 50}, false},
        {TweenStyle::PingPong, {25, 50, 75, 100, 75, 50, 25, 0, 25}, false},
    };
    for (const Case& c : cases) {
        TweenWorld w;
        TweenPosition* t = w.slide(c.style);
        int finished = 0;
        t->onFinished.subscribe([&] { ++finished; });
        for (size_t i = 0; i < c.xs.size(); ++i) {
            w.run(1);
            EXPECT_FLOAT_EQ(w.x(), c.xs[i]) << static_cast<int>(c.style) << " after frame " << i + 1;
        }
        EXPECT_EQ(finished, c.finishes ? 1 : 0) << static_cast<int>(c.style);
        EXPECT_EQ(t->enabled(), !c.finishes) << "a tween that finishes stops playing";
    }
}

TEST(Tween, CurvesShapeTheFactor) {
    struct Case {
        TweenCurve curve;
        float at25, at50;
    };
    // EaseIn squares the time: 0.25 gives 0.0625. EaseOut mirrors it: 1 - 0.75 * 0.75 = 0.4375.
    // EaseInOut is 2 * 0.25 * 0.25 = 0.125 in its first half. BackOut fits the usual cubic with an
    // overshoot of 1.70158, rounded here to two places, hence the tolerance.
    const Case cases[] = {{TweenCurve::Linear, 25, 50},
                          {TweenCurve::EaseIn, 6.25f, 25},
                          {TweenCurve::EaseOut, 43.75f, 75},
                          {TweenCurve::EaseInOut, 12.5f, 50},
                          {TweenCurve::BackOut, 81.74f, 108.77f}};  // past the end by the middle
    for (const Case& c : cases) {
        TweenWorld w;
        w.slide(TweenStyle::Once)->setCurve(c.curve);
        w.run(1);
        EXPECT_NEAR(w.x(), c.at25, 0.01f) << static_cast<int>(c.curve);
        w.run(1);
        EXPECT_NEAR(w.x(), c.at50, 0.01f) << static_cast<int>(c.curve);
    }
}

TEST(Tween, ReverseRunsBackAndFinishesAtTheStart) {
    TweenWorld w;
    TweenPosition* t = w.slide(TweenStyle::Once);
    int finished = 0;
    t->onFinished.subscribe([&] { ++finished; });
    w.run(2);
    // Turns round where it is, at 50, and does not jump to either end. The start is reached on the
    // second frame from here, and the two spare frames must not finish it again.
    t->playReverse();
    w.run(1);
    EXPECT_FLOAT_EQ(w.x(), 25);
    EXPECT_EQ(t->direction(), -1);
    w.run(3);
    EXPECT_FLOAT_EQ(w.x(), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t->enabled());

    // Played forward again from the start after it has finished: it runs to the end once more.
    t->playForward();
    // The tween had switched itself off, so playForward() must also have enabled it for these four
    // frames to reach 100.
    w.run(4);
    EXPECT_FLOAT_EQ(w.x(), 100);
    EXPECT_EQ(finished, 2);
}

TEST(Tween, ResetToBeginningAppliesTheStartAndRunsTheDelayAgain) {
    TweenWorld w;
    TweenPosition* t = w.slide(TweenStyle::Once);
    t->setDelay(0.5f);
    w.run(2);
    // The delay is exactly two frames long, so the second frame uses it up with nothing left over
    // for the movement.
    EXPECT_FLOAT_EQ(w.x(), 0) << "still in the delay";
    w.run(1);
    EXPECT_FLOAT_EQ(w.x(), 25);
    w.run(1);
    EXPECT_FLOAT_EQ(w.x(), 50);

    t->resetToBeginning();
    EXPECT_FLOAT_EQ(w.x(), 0) << "applied at once";
    EXPECT_FLOAT_EQ(t->factor(), 0);
    w.run(2);
    EXPECT_FLOAT_EQ(w.x(), 0) << "the delay runs again";
    w.run(1);
    EXPECT_FLOAT_EQ(w.x(), 25);

    // In reverse, the beginning is the far end.
    t->playReverse();
    t->resetToBeginning();
    EXPECT_FLOAT_EQ(w.x(), 100);
}

TEST(Tween, TheFrameThatEndsTheDelayKeepsWhatIsLeftOfIt) {
    TweenWorld w;
    w.slide(TweenStyle::Once)->setDelay(0.125f);
    w.run(1);
    // Of the 0.25 second frame, 0.125 goes to the delay and the rest to the tween. Dropping the
    // remainder would make a tween start late by up to a frame.
    EXPECT_FLOAT_EQ(w.x(), 12.5f);
}

TEST(Tween, RealTimeByDefaultGameTimeWhenAsked) {
    TweenWorld w;
    auto* real = w.object->addComponent<TweenPosition>(Vec3{0, 0, 0}, Vec3{100, 0, 0});
    // A second object, because two position tweens on one would overwrite each other's result.
    GameObject* other = w.world.createObject("game-timed");
    auto* game = other->addComponent<TweenPosition>(Vec3{0, 0, 0}, Vec3{100, 0, 0});
    game->setIgnoreTimeScale(false);

    w.world.time().setTimeScale(0);
    w.run(1);
    EXPECT_FLOAT_EQ(real->factor(), 0.25f) << "real time runs while the game is paused";
    EXPECT_FLOAT_EQ(game->factor(), 0);

    w.world.time().setTimeScale(0.5f);
    w.run(1);
    EXPECT_FLOAT_EQ(real->factor(), 0.5f);
    // Nothing was gained while paused, and this frame counts for half: 0.25 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(game->factor(), 0.125f);
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, 12.5f);
}

TEST(Tween, DisabledTweensHoldAndEnablingPlaysOn) {
    TweenWorld w;
    TweenPosition* t = w.slide(TweenStyle::Once);
    t->setEnabled(false);
    w.run(2);
    EXPECT_FLOAT_EQ(w.x(), 0);
    t->setEnabled(true);
    w.run(1);
    // The two disabled frames are not caught up on; otherwise x would be 75 here.
    EXPECT_FLOAT_EQ(w.x(), 25);
    t->setEnabled(false);
    w.run(1);
    EXPECT_FLOAT_EQ(w.x(), 25);
}

TEST(Tween, KindsDriveRotationScaleAndAlpha) {
    TweenWorld w;
    auto* sprite = w.object->addComponent<UISprite>();
    w.object->transform().setLocalEulerAngles({10, 20, 0});
    // begin() takes the duration, then the target, and starts from the object's present state: z
    // goes from 0 towards 90, the scale from 1 towards 3, and alpha from 1 to 0 in half the time.
    auto* turn = TweenRotation::begin(*w.object, 1, 90);
    auto* grow = TweenScale::begin(*w.object, 1, {3, 3, 1});
    auto* fade = TweenAlpha::begin(*w.object, 0.5f, 0);
    w.run(1);
    EXPECT_FLOAT_EQ(w.object->transform().localEulerAngles().z, 22.5f);
    EXPECT_FLOAT_EQ(w.object->transform().localEulerAngles().x, 10) << "only z turns";
    EXPECT_FLOAT_EQ(w.object->transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(w.object->transform().localScale().z, 1);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.5f);
    w.run(1);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0);
    EXPECT_FALSE(fade->enabled());
    EXPECT_TRUE(turn->enabled() && grow->enabled());

    // begin() again takes the current value as its start.
    TweenAlpha::begin(*w.object, 1, 1);
    // The older pointer sees the new start, so begin() reuses the tween already on the object
    // instead of adding another, and sets it playing again after it had finished.
    EXPECT_FLOAT_EQ(fade->from(), 0);
    w.run(2);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.5f);
}

}  // namespace
}  // namespace ts
