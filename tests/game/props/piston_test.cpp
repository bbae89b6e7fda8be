// The piston: its stroke timing (drawn or given) and the stroke itself.
#include "game/props/piston.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

// Builds pistons whose kinematic ram hangs under them as a child, then watches them over whole
// frames. One test reads the timing, and the speed derived from it, after a single frame; the
// other records the ram's height through a full cycle and checks it against step counts. The
// timing fields have to be filled in before that first frame, because the speed is worked out from
// them by the time it ends.
struct PistonScene : RagdollScene {
    using RagdollScene::RagdollScene;
    Piston* piston(bool random, float strokeTime, float delay) {
        GameObject* go = world.createObject("piston");
        GameObject* ram = world.createObject("ram", go);
        ram->addComponent<BoxCollider>(Vec2{1, 0.5f});
        Rigidbody* body = ram->addComponent<Rigidbody>();
        body->setKinematic(true);
        Piston* p = go->addComponent<Piston>();
        p->mover = body;
        p->amount = 2;
        p->time = strokeTime;
        p->delay = delay;
        p->random = random;
        return p;
    }
};

TEST(Piston, ARandomPistonDrawsItsOwnTimingAndAPlainOneKeepsItsOwn) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        PistonScene s(seed);
        // The given 5 and 3 lie outside both drawn ranges, so values left undrawn would fail the
        // checks below.
        Piston* drawn = s.piston(true, 5, 3);
        Piston* plain = s.piston(false, 0.8f, 0.2f);
        s.frames(1);
        EXPECT_GE(drawn->time, 0.3f);
        EXPECT_LE(drawn->time, 0.65f);
        EXPECT_GE(drawn->delay, 0.0f);
        EXPECT_LE(drawn->delay, 0.12f);
        EXPECT_FLOAT_EQ(drawn->speed, 2 / drawn->time);
        EXPECT_FLOAT_EQ(plain->time, 0.8f);
        EXPECT_FLOAT_EQ(plain->delay, 0.2f);
        EXPECT_FLOAT_EQ(plain->speed, 2.5f);
    }
}

TEST(Piston, StrokesOutPausesAtTheEndComesBackAndGoesAgainAtOnce) {
    PistonScene s;
    Piston* p = s.piston(false, 0.5f, 0.25f);  // 4 units a second: 30 steps a stroke
    Rigidbody* ram = p->mover.get();
    std::vector<float> y;
    for (int i = 0; i < 120; ++i) {
        s.frames(1);
        y.push_back(ram->position().y);
    }
    const float step = 4.0f / 60;
    EXPECT_NEAR(*std::min_element(y.begin(), y.end()), -2, step);
    // Out for 30 steps, about 0.25 s (15 steps) still at the end, 30 back, then out again.
    const auto still =
        std::count_if(y.begin(), y.begin() + 60, [&](float v) { return v < -2 + 0.5f * step; });
    EXPECT_NEAR(static_cast<double>(still), 17, 1);
    // Sample 74 is the 75th step: 30 out, 15 paused and 30 back put the ram at its start again.
    EXPECT_NEAR(y[74], 0, 1e-4f);
    EXPECT_LT(y[75], -0.5f * step);  // no pause at the top
}

}  // namespace
}  // namespace ts::game
