// The saw: its cut, its spin and the way it drags what touches it.
#include "game/props/saw.h"

#include <gtest/gtest.h>

#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

TEST(SawDamage, TheCutIsAtLeastTheMinimumAndRoundsHalvesToEven) {
    struct Case {
        float speed, multi;
        int minDamage, want;
    };
    const Case cases[] = {
        {0, 1.25f, 5, 5},  // at rest it still cuts for the doll's minimum
        {0.5f, 1, 0, 0},  {1.5f, 1, 0, 2},   {2.5f, 1, 0, 2},
        {2.5f, 1, 5, 8},  {4, 1.25f, 5, 10}, {-4, 0.75f, 5, 8},  // the speed's size counts, not its sign
        {2.6f, 1, 0, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Saw::sliceDamage(c.speed, c.multi, c.minDamage), c.want) << c.speed << " × " << c.multi;
    }
}

struct SawScene : RagdollScene {
    using RagdollScene::RagdollScene;
    // A static blade of radius 1 at the origin, with a free box resting on top of it.
    Saw* saw(int side) {
        World::BuildScope scope(world);  // the side is set before the saw wakes
        GameObject* go = world.createObject("saw");
        go->addComponent<CircleCollider>(1.0f);
        GameObject* blade = world.createObject("blade", go);
        Saw* s = go->addComponent<Saw>();
        s->rotateSide = side;
        s->rotator = blade;
        s->torqueHit = 40;
        return s;
    }
    Rigidbody* boxOnTop() {
        GameObject* go = world.createObject("box");
        go->transform().setPosition({0, 1.25f, 0});
        go->addComponent<BoxCollider>(Vec2{0.5f, 0.5f});
        return go->addComponent<Rigidbody>();
    }
};

TEST(SawSpin, EachSideSpinsItsOwnWayAndDragsAndTwistsTheOtherBodyWithIt) {
    // A blade turning counter-clockwise (+1) runs to the left over its top.
    for (int side : {1, -1}) {
        SawScene s;
        Saw* saw = s.saw(side);
        Rigidbody* box = s.boxOnTop();
        s.frames(10);
        EXPECT_GT(saw->rotator->transform().localEulerAngles().z * side, 0) << side;
        EXPECT_LT(box->velocity().x * side, 0) << side;
        EXPECT_GT(box->angularVelocity() * side, 0) << side;
    }
}

TEST(SawSpin, NoSideGivenPicksOneAtRandom) {
    int plus = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SawScene s(seed);
        Saw* saw = s.saw(0);
        s.frames(1);
        ASSERT_TRUE(saw->rotateSide == 1 || saw->rotateSide == -1);
        plus += saw->rotateSide == 1;
    }
    EXPECT_GT(plus, 0);
    EXPECT_LT(plus, 20);
}

}  // namespace
}  // namespace ts::game
