// The steam vent lifts what is in its plume, with the time scale.
#include "game/props/steam.h"

#include <gtest/gtest.h>

#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

// Sets a vent at the origin, turned by the given angle, in a world without gravity, so that the
// wind alone accounts for the speed a box gains. The test puts boxes inside and outside the plume,
// runs 30 frames and compares their velocities with the speed predicted from the number of physics
// steps taken. Time scale, angle and mass vary, and mass must make no difference.
struct VentScene : RagdollScene {
    VentScene(float angle) {
        physics().setGravity({0, 0});
        GameObject* go = world.createObject("steam");
        go->transform().setLocalEulerAngles({0, 0, angle});
        BoxCollider* plume = go->addComponent<BoxCollider>(Vec2{4, 4});
        plume->setTrigger(true);
        steam = go->addComponent<Steam>();
        steam->windForce = 12;
    }
    Rigidbody* box(Vec3 at, float mass) {
        GameObject* go = world.createObject("box");
        go->transform().setPosition(at);
        go->addComponent<BoxCollider>(Vec2{0.2f, 0.2f});
        Rigidbody* body = go->addComponent<Rigidbody>();
        body->setMass(mass);
        body->setAngularDrag(0);
        return body;
    }
    Steam* steam = nullptr;
};

TEST(Steam, EveryStepInsideAddsWindTimesTheTimeScaleWhateverTheMass) {
    struct Case {
        float angle, timeScale;
        Vec3 up;
    };
    // A quarter turn counter-clockwise carries up, (0, 1), onto (-1, 0), so the third vent must
    // blow to the left.
    const Case cases[] = {{0, 1, {0, 1, 0}}, {0, 0.25f, {0, 1, 0}}, {90, 1, {-1, 0, 0}}};
    for (const Case& c : cases) {
        VentScene s(c.angle);
        s.world.time().setTimeScale(c.timeScale);
        // The two boxes sit 0.6 apart on both axes, too far for their 0.2 colliders to touch and
        // pass speed on.
        Rigidbody* light = s.box({0.3f, 0.3f, 0}, 1);
        Rigidbody* heavy = s.box({-0.3f, -0.3f, 0}, 20);
        Rigidbody* outside = s.box({9, 9, 0}, 1);
        const std::uint64_t first = s.physics().stepCount();
        s.frames(30);
        const auto steps = static_cast<float>(s.physics().stepCount() - first);
        ASSERT_GT(steps, 0);
        // The plume is felt from the step after the box is found in it.
        const Vec3 want = c.up * (12 * c.timeScale * s.world.time().fixedDeltaTime() * (steps - 1));
        for (Rigidbody* b : {light, heavy}) {
            EXPECT_NEAR(b->velocity().x, want.x, 1e-3f) << c.angle << " " << c.timeScale;
            EXPECT_NEAR(b->velocity().y, want.y, 1e-3f) << c.angle << " " << c.timeScale;
        }
        EXPECT_EQ(outside->velocity(), Vec3{});
    }
}

}  // namespace
}  // namespace ts::game
