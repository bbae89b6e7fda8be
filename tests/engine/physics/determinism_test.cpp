// Determinism: the same seeded scene stepped in two fresh worlds ends bit for bit the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "tests/engine/physics/physics_scene.h"

namespace ts {
namespace {

using test::bodyOf;
using test::PhysicsScene;

// Builds a scene from a seed, steps it, and folds each body's final pose and velocity into one
// 64-bit hash, so that two runs compare with a single equality. The hash takes a float's raw bits,
// lowest byte first, so even 0.0 and -0.0 differ. It also depends on the order of the values, so
// the random draws and the walk over the bodies must come in the same order in both runs.
std::uint64_t mix(std::uint64_t h, float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        h ^= (bits >> (8 * i)) & 0xffu;
        h *= 0x100000001b3ull;  // FNV-1a
    }
    return h;
}

// A hanging chain of hinged links (springs and limits on some), a pile of boxes and balls
// thrown in with random velocities, all on uneven ground; stepped for five seconds.
std::uint64_t runScene(std::uint64_t seed, float fixedStep) {
    PhysicsScene s(seed);
    s.world.time().setFixedDeltaTime(fixedStep);
    s.world.createObject("ground")->addComponent<EdgeCollider>(
        std::vector<Vec2>{{-30, 0}, {-10, 1}, {0, -0.5f}, {10, 2}, {30, 0}}, false, true);
    Random& random = s.world.random();

    Rigidbody* previous = nullptr;
    for (int i = 0; i < 5; ++i) {
        GameObject* link = s.box({-2.0f + 1.1f * static_cast<float>(i), 8}, {1, 0.3f}, 1);
        auto* hinge = link->addComponent<HingeJoint>();
        // Links are 1 wide and 1.1 apart, so 0.55 left of centre is the middle of the gap to the
        // previous link.
        hinge->setAnchor({-0.55f, 0});
        // The first link has no predecessor and stays hinged to the world, which is what the chain
        // hangs from.
        if (previous)
            hinge->setConnectedBody(previous);
        if (i % 2 == 1) {
            hinge->setSpring({5, 0.5f, random.range(-30.0f, 30.0f)});
            hinge->setUseSpring(true);
        } else if (i > 0) {
            hinge->setLimits({-45, 45});
            hinge->setUseLimits(true);
        }
        previous = &bodyOf(link);
    }
    for (int i = 0; i < 12; ++i) {
        // Braces fix the order of the two draws, x before y.
        const Vec2 at{random.range(-8.0f, 8.0f), random.range(3.0f, 10.0f)};
        GameObject* go = i % 3 == 0 ? s.ball(at, random.range(0.2f, 0.6f))
                                    : s.box(at, {random.range(0.3f, 1.2f), random.range(0.3f, 1.2f)},
                                            random.range(0.5f, 3.0f));
        Rigidbody& rb = bodyOf(go);
        rb.setVelocity(Vec3(random.insideUnitCircle() * 12.0f));
        rb.setAngularVelocity(random.range(-5.0f, 5.0f));
    }
    s.frames(300);

    std::uint64_t h = 0xcbf29ce484222325ull;
    for (Rigidbody* rb : s.world.findObjectsOfType<Rigidbody>()) {
        const Vec3 p = rb->transform().position();
        h = mix(mix(mix(h, p.x), p.y), rb->rotation());
        h = mix(mix(h, rb->velocity().x), rb->velocity().y);
    }
    return h;
}

TEST(Determinism, SameSeedSameSceneGivesBitIdenticalPoses) {
    for (float step : {1.0f / 60, 0.02f}) {
        SCOPED_TRACE(step);
        // Compared only with another run in the same process, never with a stored hash.
        const std::uint64_t first = runScene(7, step);
        EXPECT_EQ(runScene(7, step), first);
        EXPECT_NE(runScene(8, step), first) << "the seed must reach the scene, or the check proves nothing";
    }
}

}  // namespace
}  // namespace ts
