// Bouncy bodies hop off the ground; BounceWhenHit throws back the doll parts that touch it.
#include <gtest/gtest.h>

#include "game/props/bounce_when_hit.h"
#include "game/props/bouncy.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

struct BallScene : RagdollScene {
    // A ball dropped from 3 units onto the floor, bouncing with the given leap.
    Rigidbody* ball(float force, bool bouncy = true) {
        GameObject* go = world.createObject("ball");
        go->transform().setPosition({0, 3, 0});
        go->addComponent<CircleCollider>(0.5f);
        Rigidbody* body = go->addComponent<Rigidbody>();
        body->setMass(2);
        if (bouncy) {
            Bouncy* b = go->addComponent<Bouncy>();
            b->rigidbody = body;
            b->force = force;
        }
        return body;
    }
    // The highest upward speed the ball has after each frame, for `seconds`.
    float topRise(Rigidbody* body, double s) {
        float top = 0;
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            frames(1);
            top = std::max(top, body->velocity().y);
        }
        return top;
    }
};

TEST(Bouncy, LeapsOffTheGroundWithItsOwnImpulseEveryTimeWhateverItsFall) {
    BallScene s;
    s.ground(0);
    Rigidbody* body = s.ball(16);
    // The landing leaves it still and leaping straight up with force / mass.
    EXPECT_NEAR(s.topRise(body, 1.5), 8, 1e-3f);
    EXPECT_NEAR(s.topRise(body, 3), 8, 1e-3f);
    EXPECT_NEAR(body->position().x, 0, 1e-3f);
}

TEST(Bouncy, OnlyGroundSetsItOffAndWithoutABodyItDoesNothing) {
    BallScene s;
    GameObject* slab = s.world.createObject("slab");  // solid, but no ground marker
    slab->transform().setPosition({0, -0.5f, 0});
    slab->addComponent<BoxCollider>(Vec2{10, 1});
    Rigidbody* body = s.ball(16);
    EXPECT_LT(s.topRise(body, 2), 0.5f);

    Rigidbody* loose = s.ball(16, false);
    loose->gameObject().addComponent<Bouncy>()->force = 16;  // no body set
    loose->transform().setPosition({3, 3, 0});
    EXPECT_LT(s.topRise(loose, 2), 0.5f);
}

TEST(BounceWhenHit, ThrowsATouchingDollPartAwayFromTheTouchAndLeavesOtherBodiesAlone) {
    BallScene s;
    s.physics().setGravity({0, 0});
    Doll* doll = s.doll(0, {0, 20, 0});
    doll->StartSimulate(0, nullptr);
    GameObject* pad = s.world.createObject("pad");
    BounceWhenHit* bounce = pad->addComponent<BounceWhenHit>();
    bounce->force = 25;
    EXPECT_TRUE(bounce->ballAudio);

    DollPart* part = doll->getPart("Head");
    Collision c;
    c.gameObject = &part->gameObject();
    c.rigidbody = part->rigidbody.get();
    c.contactCount = 1;
    c.points[0].point = part->rigidbody->position() + Vec3{-1, -1, 0};
    bounce->onCollisionEnter(c);
    const Vec3 want = Vec3{1, 1, 0}.normalized() * (25 / part->rigidbody->mass());
    EXPECT_NEAR(part->rigidbody->velocity().x, want.x, 1e-4f);
    EXPECT_NEAR(part->rigidbody->velocity().y, want.y, 1e-4f);

    Rigidbody* other = s.ball(0, false);
    c.gameObject = &other->gameObject();
    c.rigidbody = other;
    bounce->onCollisionEnter(c);
    EXPECT_EQ(other->velocity(), Vec3{});
}

}  // namespace
}  // namespace ts::game
