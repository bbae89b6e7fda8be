// Ground detection, ground dust and the tunnelling guard.
#include "game/ragdoll/ground_detector.h"

#include <gtest/gtest.h>

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/dont_go_through_things.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

// Builds a dynamic body with a box collider and a detector of type D, a plain GroundDetector
// unless another is named. The detector is added last, so its body and collider are already on the
// object. The world's object keeps the component; the caller only borrows the pointer.
template <class D = GroundDetector>
D* box(RagdollScene& s, Vec2 at, Vec2 size) {
    GameObject* go = s.world.createObject("box");
    go->transform().setPosition(Vec3(at));
    go->addComponent<Rigidbody>();
    go->addComponent<BoxCollider>(size);
    return go->addComponent<D>();
}

// Every query starts with an empty list of visited detectors. One left over from an earlier search
// would make the next skip those detectors.
bool grounded(GroundDetector* gd) {
    std::vector<Ref<GroundDetector>> checked;
    return gd->CheckForGrounded(checked);
}

TEST(GroundDetector, APartOnAVehiclePartOnTheGroundIsGrounded) {
    for (bool marked : {true, false}) {
        RagdollScene s;
        // Both floors are solid with their top at height 0. They differ only in the Ground
        // component, so the test shows that the component decides and not the contact.
        if (marked) {
            s.ground();
        } else {
            s.world.createObject("floor")
                ->addComponent<BoxCollider>(Vec2{20, 1})
                ->transform()
                .setPosition({0, -0.5f, 0});
        }
        // The car fills heights 0 to 1 and the rider starts with its underside at 1.25, so it
        // drops a quarter unit onto the car. Half a second is given for that.
        auto* car = box<VehiclePart>(s, {0, 0.5f}, {2, 1});
        auto* rider = box(s, {0, 1.5f}, {0.5f, 0.5f});
        s.frames(30);
        EXPECT_EQ(car->touchGround, marked);
        // The rider rests on the car in both cases; only what the car stands on changes the
        // answer.
        EXPECT_EQ(rider->colliding.get(), car);
        EXPECT_EQ(grounded(rider), marked);
    }
}

TEST(GroundDetector, TheSearchFollowsLinksOnceEachAndEndsOnLoops) {
    RagdollScene s;
    auto make = [&] { return s.world.createObject("gd")->addComponent<GroundDetector>(); };
    GroundDetector* a = make();
    GroundDetector* b = make();
    GroundDetector* c = make();
    a->AddLink(b);
    // Linking the same detector twice must leave a single entry in listNext.
    a->AddLink(b);
    b->AddLink(c);
    c->AddLink(a);  // a loop
    // The search follows colliding as well as the links, so this closes the loop a second way.
    c->colliding = a;
    EXPECT_EQ(a->listNext.size(), 1u);
    std::vector<Ref<GroundDetector>> checked;
    EXPECT_FALSE(a->CheckForGrounded(checked));
    // a, b and c are each visited once. Without the list of checked detectors the loop would never
    // end.
    EXPECT_EQ(checked.size(), 3u);
    // The ground is now two links from a, found by way of b and c.
    c->touchGround = true;
    EXPECT_TRUE(grounded(a));
}

TEST(GroundDetector, ContactsSetAndClearTheTouchAndFindTheParentsDetector) {
    RagdollScene s;
    GroundDetector* gd = s.world.createObject("gd")->addComponent<GroundDetector>();
    GameObject* floor = s.ground();
    GameObject* car = s.world.createObject("car");
    auto* carPart = car->addComponent<GroundDetector>();
    GameObject* fender = s.world.createObject("fender", car);  // no detector of its own

    // The handlers are called directly with hand-made collisions, so no physics step can add
    // contacts of its own between the checks.
    Collision withFender;
    withFender.gameObject = fender;
    gd->onCollisionEnter(withFender);
    // The fender has no detector, so the one on its parent, the car, is taken.
    EXPECT_EQ(gd->colliding.get(), carPart);
    EXPECT_FALSE(gd->touchGround);

    Collision withFloor;
    withFloor.gameObject = floor;
    gd->onCollisionEnter(withFloor);
    EXPECT_TRUE(gd->touchGround);
    EXPECT_FALSE(gd->colliding) << "the floor has no detector";
    gd->onCollisionEnter(withFender);  // already on the ground: nothing changes
    EXPECT_FALSE(gd->colliding);
    // Only leaving an object that is Ground clears the touch; losing the fender must not lift the
    // part off the floor.
    gd->onCollisionExit(withFender);
    EXPECT_TRUE(gd->touchGround);
    gd->onCollisionExit(withFloor);
    EXPECT_FALSE(gd->touchGround);
}

TEST(GroundDust, HardHitsRaiseDustAndLastingContactsNeedMore) {
    struct Case {
        float relative, own;
        bool stay, dust;
    };
    // 65 by default; a lasting contact needs 81.25, so 82 once the sum is truncated.
    const Case cases[] = {
        {40, 25, false, true}, {40, 24.5f, false, false}, {50, 32, true, true}, {50, 31.9f, true, false}};
    // Dust depends on the relative speed plus the ball's own, cut to a whole number. 40 + 25
    // reaches 65, while 40 + 24.5 becomes 64 and fails. A lasting contact needs 65 × 1.25 = 81.25:
    // 50 + 32 passes, but 50 + 31.9 becomes 81 and fails.
    for (const Case& c : cases) {
        RagdollScene s;
        Ground* ground = s.ground()->getComponent<Ground>();
        GameObject* ball = s.world.createObject("ball");
        ball->transform().setPosition({0, 3, 0});
        auto* body = ball->addComponent<Rigidbody>();
        ball->addComponent<CircleCollider>();
        s.physics().setGravity({0, 0});
        body->setVelocity({0, -c.own, 0});
        Collision hit;
        hit.rigidbody = body;
        hit.gameObject = ball;
        hit.relativeVelocity = {0, c.relative, 0};
        // One contact is declared, and its point is where the dust must appear.
        hit.contactCount = 1;
        hit.points[0].point = {1, 2, 0};
        c.stay ? ground->onCollisionStay(hit) : ground->onCollisionEnter(hit);
        ASSERT_EQ(s.particles->instantiatedPaticles.size(), c.dust ? 1u : 0u)
            << c.relative << " + " << c.own << " body " << body->velocity().magnitude();
        if (c.dust) {
            EXPECT_EQ(s.particles->instantiatedPaticles[0]->transform().position(), Vec3(1, 2, 0));
        }
    }
}

TEST(GroundTunnellingGuard, AFastBodyIsPutBackInFrontOfThinGroundButAPlacedOneIsNot) {
    RagdollScene s;
    // A wall the ball does not collide with (another layer), so only the guard can stop it.
    GameObject* wall = s.world.createObject("wall");
    wall->setLayer(kGroundLayer);
    wall->transform().setPosition({10, 0, 0});
    wall->addComponent<BoxCollider>(Vec2{0.05f, 20});
    s.physics().ignoreLayerCollision(kGroundLayer, 5);
    s.physics().setGravity({0, 0});
    auto make = [&](float y) {
        GameObject* ball = s.world.createObject("ball");
        ball->setLayer(5);
        ball->transform().setPosition({9, y, 0});
        ball->addComponent<Rigidbody>();
        ball->addComponent<CircleCollider>(0.2f);
        auto* guard = ball->addComponent<DontGoThroughThings>();
        // The guard looks only for colliders on the ground layer, so the other ball cannot stop
        // it.
        guard->layerMask = Layers::bit(kGroundLayer);
        return ball;
    };
    GameObject* fast = make(0);
    GameObject* placed = make(3);
    // Gives each guard a frame at the starting place, so that it has an earlier position to
    // compare with.
    s.frames(1);
    fast->getComponent<Rigidbody>()->setVelocity({120, 0, 0});  // 2 units a step
    placed->getComponent<Rigidbody>()->setKinematic(true);
    // The move from x 9 to 11 crosses the same wall as the fast ball, but a kinematic body set
    // down by hand must stay where it was put.
    placed->transform().setPosition({11, 3, 0});
    s.frames(3);
    EXPECT_LT(fast->transform().position().x, 10.0f);
    // The near face of the wall is at 10 - 0.025, and the ball is put back by 0.9 of its radius of
    // 0.2, so it should stand at about 9.795.
    EXPECT_NEAR(fast->transform().position().x, 10 - 0.025f - 0.2f * 0.9f, 0.05f);
    EXPECT_EQ(placed->transform().position().x, 11.0f);
}

}  // namespace
}  // namespace ts::game
