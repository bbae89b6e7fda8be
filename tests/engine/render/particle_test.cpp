/*
 * Runs particle emitters for set numbers of frames and checks how many particles live, how they
 * move and how they are drawn. Particles come from three sources: a steady rate, timed bursts and
 * direct emit calls. The rig silences the rate, so each test turns on only what it counts;
 * lifetimes are fixed by setting the minimum and maximum alike.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_emitter.h"
#include "tests/engine/render/render_scene.h"

namespace ts {
namespace {

constexpr double kFrame = 1.0 / 60;

struct EmitterRig {
    World world;
    // Members are initialized in the order they are declared, so world has to stay above this
    // line, which already uses it.
    GameObject* go = world.createObject("sparks");
    ParticleEmitter* emitter = nullptr;
    explicit EmitterRig(std::uint64_t seed = 1) : world(seed) {
        World::BuildScope scope(world);
        emitter = go->addComponent<ParticleEmitter>();
        emitter->rate = 0;
        // Just under half a second, so particles are gone by the time they would be 30 frames old.
        emitter->lifetimeMin = emitter->lifetimeMax = 0.49f;
    }
};

TEST(ParticleEmitter, BurstsSpawnParticlesThatAgeAndDie) {
    EmitterRig rig;
    // Each burst is a time in seconds and a count.
    rig.emitter->bursts = {{0, 10}, {0.25f, 5}};
    rig.world.frame(kFrame);
    EXPECT_EQ(rig.emitter->particleCount(), 10);
    rig.world.runFrames(15);  // t = 16/60 s: the second burst
    EXPECT_EQ(rig.emitter->particleCount(), 15);
    float oldest = 0;
    for (const auto& p : rig.emitter->particles())
        oldest = std::max(oldest, p.age);
    // After 16 frames the oldest age is 15 frames: a particle does not age in the frame that emits
    // it.
    EXPECT_NEAR(oldest, 15 * kFrame, 1e-4);
    rig.world.runFrames(15);  // the first ten come to the end of their 0.49 s
    EXPECT_EQ(rig.emitter->particleCount(), 5);
    // A plain stop ends emission but lets living particles finish, so isAlive stays true until the
    // last one is gone.
    rig.emitter->stop();
    EXPECT_TRUE(rig.emitter->isAlive());
    rig.world.runFrames(30);
    EXPECT_EQ(rig.emitter->particleCount(), 0);
    EXPECT_FALSE(rig.emitter->isAlive());
}

TEST(ParticleEmitter, RateEmitsSteadilyUpToTheCap) {
    EmitterRig rig;
    rig.emitter->rate = 30;
    // Nothing dies within the test, so the count equals what was emitted. Two more seconds at 30
    // per second would bring it to about 90, but the cap holds it at 40.
    rig.emitter->lifetimeMin = rig.emitter->lifetimeMax = 100;
    rig.world.runFrames(60);
    EXPECT_NEAR(rig.emitter->particleCount(), 30, 1);
    rig.emitter->maxParticles = 40;
    rig.world.runFrames(120);
    EXPECT_EQ(rig.emitter->particleCount(), 40);
    // Passing true also removes the living particles at once.
    rig.emitter->stop(true);
    EXPECT_EQ(rig.emitter->particleCount(), 0);
}

TEST(ParticleEmitter, OneCycleUnlessLooping) {
    EmitterRig rig;
    rig.emitter->looping = false;
    rig.emitter->duration = 0.5f;
    rig.emitter->bursts = {{0, 3}};
    rig.world.runFrames(60);
    EXPECT_FALSE(rig.emitter->isPlaying());
    EXPECT_EQ(rig.emitter->particleCount(), 0);  // three, once, and gone

    EmitterRig looping;
    looping.emitter->duration = 0.5f;
    looping.emitter->bursts = {{0, 3}};
    // Long enough that no burst fades before the count: three cycles of 3 make 9.
    looping.emitter->lifetimeMin = looping.emitter->lifetimeMax = 10;
    looping.world.runFrames(70);  // bursts at 0, 0.5 and 1 s
    EXPECT_TRUE(looping.emitter->isPlaying());
    EXPECT_EQ(looping.emitter->particleCount(), 9);
}

TEST(ParticleEmitter, ParticlesLeaveAlongTheObjectsUpAndFall) {
    EmitterRig rig;
    rig.go->transform().setPositionAndEuler({5, 1, 0}, {0, 0, 90});  // up is −x
    rig.emitter->spreadAngle = 0;
    rig.emitter->speedMin = rig.emitter->speedMax = 2;
    rig.emitter->gravity = 10;
    rig.emitter->lifetimeMin = rig.emitter->lifetimeMax = 10;
    // Emits at once, with no frame run, so the velocities checked next are still free of gravity.
    rig.emitter->emit(4);
    ASSERT_EQ(rig.emitter->particleCount(), 4);
    for (const auto& p : rig.emitter->particles()) {
        EXPECT_NEAR(p.velocity.x, -2, 1e-4);
        EXPECT_NEAR(p.velocity.y, 0, 1e-4);
    }
    // Half a second: x moves 2·0.5 = 1 to the left, and the fall reaches a speed of 10·0.5 = 5.
    // The height is checked only loosely, as it depends on how the steps are summed.
    rig.world.runFrames(30);
    const auto& p = rig.emitter->particles()[0];
    EXPECT_NEAR(p.position.x, 5 - 2 * 0.5f, 1e-3);
    EXPECT_LT(p.position.y, 1 - 1.0f);  // about ½·10·0.5² below
    EXPECT_NEAR(p.velocity.y, -5, 1e-3);

    // A spread fans them out, all within the cone.
    rig.emitter->stop(true);
    // The angle is the full width of the cone, so directions stay within 30 degrees on either side
    // of up. With 200 particles the spread must also fill more than 50 of the 60 degrees.
    rig.emitter->spreadAngle = 60;
    rig.emitter->emit(200);
    float least = 180, most = -180;
    for (const auto& q : rig.emitter->particles()) {
        const float off = std::atan2(q.velocity.y, -q.velocity.x) * kRadToDeg;  // from −x
        least = std::min(least, off);
        most = std::max(most, off);
    }
    EXPECT_GE(least, -30.01f);
    EXPECT_LE(most, 30.01f);
    EXPECT_GT(most - least, 50);
}

TEST(ParticleEmitter, TheSameSeedGivesTheSameParticles) {
    auto run = [](std::uint64_t seed) {
        EmitterRig rig(seed);
        rig.emitter->rate = 50;
        rig.emitter->spreadAngle = 90;
        rig.emitter->radius = 0.3f;
        rig.world.runFrames(20);
        // About 16 particles have been emitted in a third of a second and none has reached 0.49 s,
        // so index 3 exists.
        return rig.emitter->particles()[3].position;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(ParticleEmitter, DrawsItsParticlesInTheirColours) {
    test::RenderScene scene;
    GameObject* go = scene.world.createObject("puff");
    auto* emitter = go->addComponent<ParticleEmitter>();
    emitter->rate = 0;
    // Without speed the particle stays at the origin, where the middle pixel is read; at size 1 it
    // can't reach (2, 0), which must show the background.
    emitter->speedMin = emitter->speedMax = 0;
    emitter->startSize = emitter->endSize = 1;
    emitter->colorOverLife = {{0, Color(1, 0, 0)}, {1, Color(0, 0, 1)}};
    emitter->lifetimeMin = emitter->lifetimeMax = 1;
    emitter->emit(1);
    // At 29/60 of its life the colour is about 0.52 red and 0.48 blue, near 132 and 123 of 255,
    // both within the 10 allowed around 128.
    scene.world.runFrames(29);  // about half way through its life, in the last of these frames
    const Image frame = scene.frame();
    const test::Rgba middle = scene.at(frame, 0, 0);
    EXPECT_NEAR(middle.r, 128, 10);
    EXPECT_NEAR(middle.b, 128, 10);
    EXPECT_TRUE(test::near(scene.at(frame, 2, 0), test::kBackground));
}

}  // namespace
}  // namespace ts
