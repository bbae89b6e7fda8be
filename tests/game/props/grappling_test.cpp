// The grappling gadgets of the hero dolls: the rope hauls right, the hook reels in to
// its point, the swing pins the body to it; a line that catches nothing does nothing.
#include "game/props/grappling.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/joint.h"
#include "engine/render/line_renderer.h"
#include "game/props/grappling_hook.h"
#include "game/props/grapplingg.h"
#include "tests/game/props/kit_scene.h"

namespace ts::game {
namespace {

using test::KitScene;

// A gadget of type T on a free body at the origin, with a line of its own.
template <class T>
T* gadget(KitScene& s) {
    World::BuildScope scope(s.world);
    // The body starts at the origin, so a target's coordinates are also the direction of the line.
    Rigidbody* rb = s.ball({});
    GameObject* lineObject = s.world.createObject("line", &rb->gameObject());
    T* g = rb->gameObject().addComponent<T>();
    g->line = lineObject->addComponent<LineRenderer>();
    return g;
}

// The camera holds two separate targets: Grapplingg and Grappling aim at the first, GrapplingHook
// at the second.
void aim(KitScene& s, Vec3 rope, Vec3 hook) {
    s.camera->ropeTargetPoint->transform().setPosition(rope);
    s.camera->batManTargetPoint->transform().setPosition(hook);
}

TEST(Grappling, ALineThatCatchesNothingLeavesTheDollAlone) {
    KitScene s;
    aim(s, {30, 10, 0}, {30, 10, 0});
    s.wall({-20, 0, 0}, {1, 40});  // behind the gadget: the ray never meets it
    Grapplingg* rope = gadget<Grapplingg>(s);
    GrapplingHook* hook = gadget<GrapplingHook>(s);
    // One frame lets the new gadgets and walls settle into the world before a skill casts its ray.
    s.frames(1);
    rope->StartSkill();
    hook->StartSkill();
    s.frames(2);
    for (auto [moving, line] :
         {std::pair{rope->allowMove, rope->line.get()}, std::pair{hook->allowMove, hook->line.get()}}) {
        EXPECT_FALSE(moving);
        EXPECT_FALSE(line->enabled());
    }
    EXPECT_EQ(rope->rb->velocity(), Vec3());
    EXPECT_EQ(hook->rb->velocity(), Vec3());
}

TEST(Grappling, OnlyWhatIsWithinReachCatches) {
    struct Case {
        float wallX;
        bool catches;
    };
    // The walls are 1 wide, so the line would meet them at 59.5 and 119.5, on either side of the
    // reach.
    for (const Case c : {Case{60, true}, Case{120, false}}) {  // the reach is 100
        KitScene s;
        // The target lies beyond the reach in both cases, so it gives the direction and does not
        // itself limit the catch.
        aim(s, {200, 0, 0}, {200, 0, 0});
        s.wall({c.wallX, 0, 0}, {1, 20});
        Grapplingg* rope = gadget<Grapplingg>(s);
        GrapplingHook* hook = gadget<GrapplingHook>(s);
        s.frames(1);
        rope->StartSkill();
        hook->StartSkill();
        EXPECT_EQ(rope->allowMove, c.catches) << c.wallX;
        EXPECT_EQ(hook->allowMove, c.catches) << c.wallX;
    }
}

TEST(Grapplingg, CaughtItHaulsRightForTwoSecondsWithTheLineFromItsStartPoint) {
    KitScene s;
    aim(s, {30, 30, 0}, {});
    s.wall({20, 20, 0}, {4, 4});
    Grapplingg* rope = gadget<Grapplingg>(s);
    rope->moveSpeed = 12;
    GameObject* hand = s.world.createObject("hand", &rope->gameObject());
    // Set off from the body's centre, so the check on the line can tell the start point from the
    // body.
    hand->transform().setLocalPosition({0.5f, 0.5f, 0});
    rope->startPoint = hand;
    s.frames(1);
    rope->StartSkill();
    ASSERT_TRUE(rope->allowMove);
    EXPECT_NEAR(rope->targetPosition.x, 18, 1e-3f);  // the wall's near corner, along the diagonal
    EXPECT_NEAR(rope->targetPosition.y, 18, 1e-3f);
    s.frames(1);
    EXPECT_TRUE(rope->line->enabled());
    ASSERT_EQ(rope->line->positions.size(), 2u);
    EXPECT_EQ(rope->line->positions[0], hand->transform().position());
    EXPECT_EQ(rope->line->positions[1], rope->targetPosition);
    // The catch lies up the diagonal, yet the speed is (12, 0): the rope pulls along x at
    // moveSpeed and not towards the point.
    EXPECT_NEAR(rope->rb->velocity().x, 12, 1e-3f);
    EXPECT_NEAR(rope->rb->velocity().y, 0, 1e-3f);
    // Together with the frame above this is just past the two seconds, when the pull ends and the
    // line goes.
    s.seconds(2.05);
    EXPECT_FALSE(rope->allowMove);
    EXPECT_FALSE(rope->line->enabled());
}

TEST(GrapplingHook, ReelsInFasterFromFartherAndStopsWithinTen) {
    KitScene s;
    aim(s, {}, {50, 0, 0});
    // Half the width of 1 puts the near face at x = 40, which is the point the hook catches.
    s.wall({40.5f, 0, 0}, {1, 10});
    GrapplingHook* hook = gadget<GrapplingHook>(s);
    hook->moveSpeed = 0.5f;
    s.frames(1);
    hook->StartSkill();
    ASSERT_TRUE(hook->allowMove);
    s.frames(1);
    EXPECT_TRUE(hook->line->enabled());
    const float x = hook->transform().position().x;
    // Speed is the remaining distance times moveSpeed: about 40 * 0.5 = 20 at the start, falling
    // as the body gets closer.
    EXPECT_NEAR(hook->rb->velocity().x, (40 - x) * 0.5f, 1e-3f);
    ASSERT_TRUE([&] {
        // The loop is bounded so that a hook that never lets go fails the test instead of hanging
        // it. Shrinking 40 to 10 at this rate takes about ln 4 / 0.5 = 2.8 seconds, well inside
        // 600 frames.
        for (int i = 0; i < 600; ++i) {
            if (!hook->allowMove)
                return true;
            s.frames(1);
        }
        return false;
    }());
    EXPECT_LE(hook->distance, 10);
    // Near 10 the body moves at about 5 units a second, under 0.1 a frame, so it cannot overshoot
    // far before the hook stops.
    EXPECT_GT(hook->distance, 9);
    EXPECT_FALSE(hook->line->enabled());
}

TEST(GrapplingHook, ATargetAlreadyWithinTenStopsOnTheNextFrame) {
    KitScene s;
    aim(s, {}, {20, 0, 0});
    // The near face is at x = 6, already inside the stopping distance. The skill still starts, and
    // the check on the next frame ends it.
    s.wall({6.5f, 0, 0}, {1, 10});
    GrapplingHook* hook = gadget<GrapplingHook>(s);
    s.frames(1);
    hook->StartSkill();
    EXPECT_TRUE(hook->allowMove);
    s.frames(1);
    EXPECT_FALSE(hook->allowMove);
    EXPECT_FALSE(hook->line->enabled());
    EXPECT_NEAR(hook->distance, 6, 0.05f);
}

TEST(Grappling, SwingsOnAHingeAtTheCatchForOneAndAHalfSeconds) {
    KitScene s;
    // The swing needs a pull downwards to move at all.
    s.gravity({0, -9.81f});
    aim(s, {10, 10, 0}, {});
    s.wall({8, 8.5f, 0}, {10, 1});  // a ceiling the line meets at (8, 8)
    Grappling* swing = gadget<Grappling>(s);
    s.frames(1);
    swing->StartSkill();
    ASSERT_TRUE(swing->joint);
    EXPECT_NEAR(swing->grapPoint.x, 8, 1e-3f);
    EXPECT_NEAR(swing->grapPoint.y, 8, 1e-3f);
    EXPECT_TRUE(swing->line->enabled());
    // Still within the one and a half seconds. The rope's length is that from the origin to (8,
    // 8), the root of 64 + 64, about 11.3.
    s.seconds(1);
    // Pinned: it swings round the catch at the length it started with.
    EXPECT_NEAR(distance(swing->transform().position(), swing->grapPoint), std::sqrt(128.0f), 0.05f);
    EXPECT_EQ(swing->line->positions.at(1), swing->grapPoint);
    // Brings the total to 1.6 seconds, past the end of the swing.
    s.seconds(0.6);
    EXPECT_FALSE(swing->joint);
    EXPECT_FALSE(swing->line->enabled());
    EXPECT_TRUE(swing->line->positions.empty());
    // The hinge is removed from the body and not merely forgotten by the gadget; one left behind
    // would keep the body pinned.
    EXPECT_EQ(swing->getComponent<HingeJoint>(), nullptr);
}

}  // namespace
}  // namespace ts::game
