// Bodies and their colliders: fast launches, compound bodies, static geometry,
// kinematic moves and poses set from game code.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "tests/engine/physics/physics_scene.h"

namespace ts {
namespace {

using test::bodyOf;
using test::PhysicsScene;
using test::pos;

// What has to hold here is speed, distance and direction over a simulated second, for several step
// lengths. At 200 units a second a step of 0.05 s covers 10 units, so a cap on the travel per step
// would show up as a loss of speed or distance.
TEST(PhysicsLaunch, FastBodyKeepsItsSpeedWhateverTheStep) {
    struct Case {
        float fixedStep;
        float timeScale;
        Vec2 velocity;
    };
    // The diagonal case has 141.42 on each axis, which is again a speed of about 200. The 235 case
    // goes above that speed at the shortest step.
    const Case cases[] = {
        {1.0f / 60, 1.0f, {200, 0}}, {1.0f / 60, 1.0f, {-141.42f, 141.42f}},
        {1.0f / 60, 1.0f, {235, 0}}, {0.02f, 1.0f, {200, 0}},
        {1.0f / 30, 1.0f, {200, 0}}, {0.05f, 1.0f, {0, -200}},
        {0.02f, 0.25f, {200, 0}},  // slow motion with a long step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.fixedStep << " scale " << c.timeScale << " v "
                                        << c.velocity.x << "," << c.velocity.y);
        PhysicsScene s;
        s.world.time().setFixedDeltaTime(c.fixedStep);
        s.world.time().setTimeScale(c.timeScale);
        GameObject* ball = s.ball({0, 0}, 0.25f);
        Rigidbody& rb = bodyOf(ball);
        rb.setUseGravity(false);
        rb.setVelocity(Vec3(c.velocity));
        s.frames(60);  // one real second

        const float speed = c.velocity.length();
        const double t = s.world.time().fixedTime();
        // Simulated time advances in whole steps, so it may be up to one step away from the scaled
        // second. With scale 0.25 and step 0.02 the second holds 12.5 steps, which cannot come out
        // even.
        EXPECT_NEAR(t, c.timeScale, c.fixedStep);
        EXPECT_NEAR(rb.velocity().magnitude(), speed, speed * 1e-4f);
        const Vec2 travelled = pos(ball);
        // The distance is measured against the time really stepped, not against the frames run, so
        // a remainder shorter than a step does not count as an error.
        EXPECT_NEAR(travelled.length(), speed * t, speed * t * 1e-3);
        // The dot product of two unit vectors is 1 only when they point the same way, so this
        // catches a drift in direction that the length alone would hide.
        EXPECT_NEAR(dot(travelled.normalized(), c.velocity.normalized()), 1.0f, 1e-5f);
    }
}

// The ball covers about 3.3 units a frame and the wall is 0.1 thick, so checking only where the
// ball ends up after each move could miss the wall altogether. Without the wall it would be near x
// = 100 after these 30 frames.
TEST(PhysicsLaunch, FastBodyStopsAtAThinStaticWall) {
    PhysicsScene s;
    s.staticBox({20, 0}, {0.1f, 10});
    GameObject* ball = s.ball({0, 0}, 0.25f);
    bodyOf(ball).setUseGravity(false);
    bodyOf(ball).setVelocity({200, 0, 0});
    s.frames(30);
    EXPECT_LT(pos(ball).x, 20.0f);
}

TEST(PhysicsForce, ForceModesChangeVelocityByTheirOwnRule) {
    // A 1×1 box of mass 2 (inertia 1/3 about its centre), pushed once, gravity off.
    constexpr float kMass = 2, kInertia = kMass * 2 / 12;
    struct Case {
        const char* name;
        std::function<void(Rigidbody&)> push;
        Vec2 dv;   // expected change of velocity, `dt` being the fixed step …
        float dw;  // … and of angular velocity, as functions of it below
        bool perStep;
    };
    using M = ForceMode;
    const Vec3 f{10, 4, 0};
    const Vec2 byMass{10 / kMass, 4 / kMass};
    // Force and impulse are divided by the mass, so (10, 4) on mass 2 gives (5, 2), while the
    // other two linear modes ignore it. Turning works alike with the inertia: a torque of 3 over
    // 1/3 gives 9. Cases marked perStep are also multiplied by the step length, so the plain force
    // adds 5/60 in x at a step of 1/60.
    const Case cases[] = {
        {"force", [&](Rigidbody& rb) { rb.addForce(f); }, byMass, 0, true},
        {"impulse", [&](Rigidbody& rb) { rb.addForce(f, M::Impulse); }, byMass, 0, false},
        {"acceleration", [&](Rigidbody& rb) { rb.addForce(f, M::Acceleration); }, {10, 4}, 0, true},
        {"velocity change", [&](Rigidbody& rb) { rb.addForce(f, M::VelocityChange); }, {10, 4}, 0, false},
        {"torque", [](Rigidbody& rb) { rb.addTorque(3); }, {}, 3 / kInertia, true},
        {"angular impulse", [](Rigidbody& rb) { rb.addTorque(3, M::Impulse); }, {}, 3 / kInertia, false},
        {"angular acceleration", [](Rigidbody& rb) { rb.addTorque(3, M::Acceleration); }, {}, 3, true},
        {"angular velocity change", [](Rigidbody& rb) { rb.addTorque(3, M::VelocityChange); }, {}, 3, false},
        {"impulse off centre",
         [](Rigidbody& rb) {
             // The point is in world coordinates, half a unit to the right of the box's centre at
             // (0, 5). An upward impulse of 2 there gives a velocity of 2/2 = 1 and a spin of 0.5
             // · 2 / (1/3) = 3.
             rb.addForceAtPosition({0, 2, 0}, {0.5f, 5, 0}, M::Impulse);
         },
         {0, 2 / kMass},
         0.5f * 2 / kInertia,
         false},
    };
    for (float step : {1.0f / 60, 0.05f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " step " << step);
            PhysicsScene s;
            s.world.time().setFixedDeltaTime(step);
            GameObject* go = s.box({0, 5}, {1, 1}, kMass);
            Rigidbody& rb = bodyOf(go);
            rb.setUseGravity(false);
            // Drag would take a little off the spin in every step, and the exact comparisons below
            // would no longer hold.
            rb.setAngularDrag(0);
            c.push(rb);
            const std::uint64_t before = s.physics.stepCount();
            // A step of 0.05 s is longer than a frame, so one frame may pass without any step.
            // Waiting for the step counter makes sure the push has been applied before the
            // velocities are read.
            s.framesUntil([&] { return s.physics.stepCount() > before; });
            const float k = c.perStep ? step : 1.0f;
            EXPECT_NEAR(rb.velocity().x, c.dv.x * k, 1e-4f);
            EXPECT_NEAR(rb.velocity().y, c.dv.y * k, 1e-4f);
            EXPECT_NEAR(rb.angularVelocity(), c.dw * k, 1e-4f);
            s.frames(3);
            EXPECT_NEAR(rb.velocity().x, c.dv.x * k, 1e-4f) << "a push does not last past its step";
        }
    }
}

// --- compound bodies and static geometry -----------------------------------------------------

TEST(PhysicsCompound, ChildCollidersBecomeShapesOfTheBodyInAnyBuildOrder) {
    // The hierarchy is the same each time; only the moment at which the body and the colliders
    // meet differs. InBuildScope adds the body first as well, but with a build scope open around
    // the whole construction.
    enum class Order { BodyFirst, CollidersFirst, InBuildScope };
    for (Order order : {Order::BodyFirst, Order::CollidersFirst, Order::InBuildScope}) {
        SCOPED_TRACE(static_cast<int>(order));
        PhysicsScene s;
        s.ground();
        GameObject* root = s.world.createObject("root");
        Rigidbody* rb = nullptr;
        auto addBody = [&] {
            rb = root->addComponent<Rigidbody>();
            rb->setMass(3);
        };
        auto addShapes = [&] {
            GameObject* left = s.world.createObject("left", root);
            left->transform().setLocalPosition({-1, -1, 0});
            left->addComponent<BoxCollider>(Vec2{1, 1});
            GameObject* right = s.world.createObject("right", root);
            right->transform().setLocalPosition({1, 0, 0});
            right->addComponent<CircleCollider>(0.5f);
        };
        {
            // The optional keeps the scope alive to the end of this block, past the adding of the
            // last component. For the other two orders it stays empty and no scope is opened.
            std::optional<World::BuildScope> scope;
            if (order == Order::InBuildScope)
                scope.emplace(s.world);
            root->transform().setPosition({0, 5, 0});
            if (order == Order::CollidersFirst) {
                addShapes();
                addBody();
            } else {
                addBody();
                addShapes();
            }
        }
        // Both colliders sit on children and the body on the root, so the body has to find them
        // through the hierarchy. The count is asserted first because the checks below mean little
        // with a shape missing.
        ASSERT_EQ(rb->colliders().size(), 2u);
        for (Collider* c : root->getComponentsInChildren<Collider>())
            EXPECT_EQ(c->attachedRigidbody(), rb);

        // Mass is the body's, not the shapes'.
        rb->setUseGravity(false);
        // An impulse of 3 on mass 3 gives a velocity of 1. The velocity is read without a step in
        // between, so an impulse has to take effect at once.
        rb->addForce({3, 0, 0}, ForceMode::Impulse);
        EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
        // Back to rest before gravity returns, so that the sideways impulse does not carry over
        // into the fall.
        rb->setVelocity({});
        rb->setUseGravity(true);

        // It falls as one piece and comes to rest on the lower box, a little tilted.
        s.frames(240);
        const Vec2 left = pos(s.world.find("root/left"));
        const Vec2 right = pos(s.world.find("root/right"));
        // The children were placed at (-1, -1) and (1, 0), which are (2, 1) apart, a distance of
        // √5. The fall and the landing may turn the pair but must not change that distance.
        EXPECT_NEAR((right - left).length(), std::sqrt(5.0f), 1e-3f);
        EXPECT_LT(pos(root).y, 2.0f);
        // Both shapes reach 0.5 from their centres, so a centre well below that height would have
        // sunk into the ground.
        EXPECT_GT(std::fmin(left.y, right.y), 0.3f);
    }
}

TEST(PhysicsCompound, ColliderUnderNoBodyIsStaticGeometry) {
    PhysicsScene s;
    GameObject* shelf = s.staticBox({0, 2}, {2, 0.5f});
    EXPECT_EQ(shelf->getComponent<Collider>()->attachedRigidbody(), nullptr);
    GameObject* ball = s.ball({0, 5});
    s.frames(120);
    EXPECT_NEAR(pos(shelf).y, 2.0f, 0);
    // The shelf's top is half its height above its centre, at 2.25, and the ball's centre rests
    // one radius of 0.5 above that.
    EXPECT_NEAR(pos(ball).y, 2.25f + 0.5f, 0.05f);
}

TEST(PhysicsCompound, RemovingTheBodyLeavesItsCollidersAsStaticGeometryWhereTheyStand) {
    PhysicsScene s;
    GameObject* root = s.world.createObject("root");
    root->transform().setPosition({0, 4, 0});
    root->addComponent<BoxCollider>(Vec2{2, 0.5f});
    GameObject* arm = s.world.createObject("arm", root);
    arm->transform().setLocalPosition({3, 0, 0});
    arm->addComponent<BoxCollider>(Vec2{2, 0.5f});
    // The body is added last and takes in the root's own collider as well as the arm's, so
    // removing it later has two colliders to release.
    root->addComponent<Rigidbody>();
    s.frames(20);  // falling
    s.world.destroy(root->getComponent<Rigidbody>());
    s.frames(1);  // the body goes at the end of this frame
    const Vec2 where = pos(root);
    // Makes sure the body really fell first; otherwise colliders left at the starting height of 4
    // would pass the checks below just as well.
    ASSERT_LT(where.y, 3.9f);
    for (Collider* c : root->getComponentsInChildren<Collider>())
        EXPECT_EQ(c->attachedRigidbody(), nullptr);

    // One ball above each collider, since the arm's could be lost or left behind while the root's
    // is right. The arm is 3 units to the side and each box is 2 wide, so neither ball can land on
    // the other's box.
    GameObject* onRoot = s.ball({0, where.y + 3});
    GameObject* onArm = s.ball({3, where.y + 3});
    s.frames(120);
    EXPECT_NEAR(pos(root).y, where.y, 1e-4f) << "it stopped where it was";
    EXPECT_NEAR(pos(onRoot).y, where.y + 0.25f + 0.5f, 0.05f);
    EXPECT_NEAR(pos(onArm).y, where.y + 0.25f + 0.5f, 0.05f);
}

TEST(PhysicsCompound, NestedBodyKeepsItsOwnPoseWhenItsParentBodyMoves) {
    // A body under another body is simulated on its own: the parent's move must not
    // drag its transform away from where its own body is.
    PhysicsScene s;
    GameObject* parent = s.box({0, 10});
    GameObject* child = s.world.createObject("child", parent);
    child->transform().setLocalPosition({3, 0, 0});
    Rigidbody* rb = child->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    child->addComponent<CircleCollider>(0.5f);
    s.frames(30);
    EXPECT_LT(pos(parent).y, 9.0f);
    // The child started at world (3, 10) and has no gravity, so it has to stay there while the
    // parent falls. Its local position must therefore change to make up for the parent's move.
    EXPECT_NEAR(pos(child).x, 3.0f, 1e-4f);
    EXPECT_NEAR(pos(child).y, 10.0f, 1e-4f);
    EXPECT_NEAR(rb->position().y, pos(child).y, 1e-4f);
}

// --- kinematic bodies ------------------------------------------------------------------------

TEST(PhysicsKinematic, MovePositionArrivesInOneStepAndStops) {
    struct Case {
        float fixedStep;
        Vec2 target;
        float degrees;
    };
    for (const Case& c : {Case{1.0f / 60, {3, 4}, 90}, Case{0.05f, {-10, 2}, -45}}) {
        SCOPED_TRACE(c.fixedStep);
        PhysicsScene s;
        s.world.time().setFixedDeltaTime(c.fixedStep);
        GameObject* plank = s.box({0, 2}, {2, 0.2f});
        Rigidbody& rb = bodyOf(plank);
        rb.setKinematic(true);
        s.frames(5);
        EXPECT_NEAR(pos(plank).y, 2.0f, 0) << "no gravity on a kinematic body";

        rb.movePosition(Vec3(c.target));
        rb.moveRotation(c.degrees);
        const std::uint64_t before = s.physics.stepCount();
        // The move is carried out by a physics step, not by the call, and with the 0.05 s step
        // that may take several frames. The loop ends at the first step, so arriving gradually
        // over several steps would fail.
        s.framesUntil([&] { return s.physics.stepCount() > before; });
        EXPECT_NEAR(pos(plank).x, c.target.x, 1e-4f);
        EXPECT_NEAR(pos(plank).y, c.target.y, 1e-4f);
        EXPECT_NEAR(rb.rotation(), c.degrees, 1e-3f);
        // Further steps without a new target must leave the body where it is; one that kept the
        // speed of its move would run past the target here.
        s.frames(10);
        EXPECT_NEAR(pos(plank).x, c.target.x, 1e-4f);
        EXPECT_NEAR(pos(plank).y, c.target.y, 1e-4f);
    }
}

TEST(PhysicsKinematic, IsNotPushedButPushesWhatIsInTheWay) {
    PhysicsScene s;
    // The platform's mass is a hundred-thousandth of that of the boxes meeting it, so if its mass
    // counted for anything it would be thrown aside at once.
    GameObject* platform = s.box({0, 0}, {4, 0.5f}, 0.01f);
    bodyOf(platform).setKinematic(true);
    GameObject* heavy = s.box({0, 3}, {1, 1}, 1000);
    GameObject* rammer = s.box({-6, 0}, {1, 0.5f}, 1000);
    bodyOf(rammer).setUseGravity(false);
    bodyOf(rammer).setVelocity({5, 0, 0});
    s.frames(120);
    EXPECT_NEAR(pos(platform).x, 0.0f, 1e-5f);
    EXPECT_NEAR(pos(platform).y, 0.0f, 1e-5f);
    EXPECT_NEAR(pos(heavy).y, 0.25f + 0.5f, 0.05f) << "the heavy box rests on it";
    // The platform's side is at x = -2 and the rammer is half a unit wide on each side of its
    // centre, so they touch with the centre at -2.5. The bound leaves 0.1 for slack in the
    // contact.
    EXPECT_LT(pos(rammer).x, -2.4f) << "the rammer stopped against its side";

    // Lifting the platform carries the heavy box with it.
    for (int i = 1; i <= 60; ++i) {
        // Each target is an absolute position, not an increment: 0.05 more every frame, about 3
        // units a second, ending at 3. Jumping there in one move would not test carrying.
        bodyOf(platform).movePosition({0, 0.05f * static_cast<float>(i), 0});
        s.frames(1);
    }
    EXPECT_NEAR(pos(platform).y, 3.0f, 1e-4f);
    EXPECT_NEAR(pos(heavy).y, 3.0f + 0.75f, 0.1f);
}

// --- poses set from game code ------------------------------------------------------------------

TEST(PhysicsPose, MovedStaticCollidersAreRebuiltWhereTheyNowStand) {
    // Moving one static collider by itself, several at once, and one through its parent.
    PhysicsScene s;
    GameObject* a = s.staticBox({0, 0});
    GameObject* b = s.staticBox({2, 0});
    GameObject* c = s.staticBox({4, 0});
    GameObject* holder = s.world.createObject("holder");
    GameObject* d = s.staticBox({6, 0});
    // The holder still stands at the origin, so the box keeps its place at (6, 0) under it.
    d->transform().setParent(holder);
    s.frames(1);

    a->transform().setPosition({0, 10, 0});
    b->transform().setPosition({2, 10, 0});
    c->transform().setPosition({4, 10, 0});
    // Only the parent is written to here; the fourth box must notice that its world position
    // changed with it.
    holder->transform().setPosition({0, 10, 0});
    s.frames(1);
    for (float x : {0.0f, 2.0f, 4.0f, 6.0f}) {
        SCOPED_TRACE(x);
        // The ray comes down from above the new row and is long enough to reach the old one too. A
        // collider left behind would be hit at y = 0.5 instead of 10.5.
        auto hit = s.physics.raycast({x, 20}, {0, -1}, 40);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, 10.5f, 1e-3f);
        EXPECT_NEAR(hit->gameObject->transform().position().y, 10.0f, 0);
    }
    EXPECT_NEAR(a->getComponent<Collider>()->bounds().min.y, 9.5f, 0.05f);
}

TEST(PhysicsPose, TeleportingABodyThroughItsTransformMovesIt) {
    PhysicsScene s;
    s.ground();
    GameObject* ball = s.ball({0, 0.5f});
    Rigidbody& rb = bodyOf(ball);
    s.frames(120);
    // The body has to be asleep first, so that the teleport is also shown to wake it: a body still
    // asleep would hang at the new height.
    EXPECT_TRUE(rb.isSleeping());

    ball->transform().setPositionAndEuler({10, 5, 0}, {0, 0, 30});
    s.frames(1);
    EXPECT_NEAR(pos(ball).x, 10.0f, 1e-3f);
    EXPECT_NEAR(pos(ball).y, 5.0f, 0.01f);
    EXPECT_LT(pos(ball).y, 5.0f) << "and it falls from there";
    EXPECT_NEAR(rb.rotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(rb.position().x, 10.0f, 1e-3f);
    s.frames(120);
    EXPECT_NEAR(pos(ball).x, 10.0f, 1e-3f);
    EXPECT_NEAR(pos(ball).y, 0.5f, 0.05f);
}

TEST(PhysicsPose, BodyMovedWhileInactiveComesBackWhereItWasPut) {
    // A pooled object: put away, moved while steps run, then used again.
    PhysicsScene s;
    s.ground();
    GameObject* ball = s.ball({0, 0.5f});
    s.frames(5);
    ball->setActive(false);
    // Steps run both before and after the move while the ball is inactive, so a stale pose from
    // the body has a chance to overwrite the transform, which must not happen.
    s.frames(2);
    ball->transform().setPosition({10, 5, 0});
    s.frames(2);
    ball->setActive(true);
    s.frames(1);
    EXPECT_NEAR(pos(ball).x, 10.0f, 1e-3f);
    // The tolerance leaves room for the little the ball falls in the one frame after it is active
    // again.
    EXPECT_NEAR(pos(ball).y, 5.0f, 0.01f);
    EXPECT_NEAR(bodyOf(ball).position().y, pos(ball).y, 1e-4f);
}

TEST(PhysicsPose, MirroredBodyTurnsOnlyAsItsBodyDoes) {
    // A part mirrored by a half turn about y: its transform leaves the x–y plane, and only
    // the turn about z may come from the physics.
    PhysicsScene s;
    GameObject* part = s.box({0, 5}, {2, 0.5f});
    Rigidbody& rb = bodyOf(part);
    rb.setUseGravity(false);
    rb.setAngularDrag(0);
    part->transform().setEulerAngles({0, 180, 0});
    s.frames(2);
    auto turn = [&] {  // degrees of the part's x axis in the x–y plane
        const Vec3 r = part->transform().right();
        return wrapDegrees(std::atan2(r.y, r.x) * kRadToDeg);
    };
    EXPECT_NEAR(turn(), 180.0f, 1e-3f);

    part->transform().setPositionAndEuler({3, 5, 0}, {0, 180, 30});
    // Taken straight from the transform, before any step, so the frames that follow show whether
    // the physics reads the new pose and writes the same one back.
    const float before = turn();
    s.frames(3);
    EXPECT_NEAR(turn(), before, 1e-3f) << "a teleport is no turn";
    EXPECT_NEAR(wrapDegrees(rb.rotation()), before, 1e-3f);

    rb.setAngularVelocity(1.0f);
    s.frames(30);
    EXPECT_NEAR(turn(), wrapDegrees(rb.rotation()), 1e-2f);
    // At 1 radian a second, 30 frames add half a radian, about 28.6 degrees. Both sides are
    // wrapped because the angle may pass the half turn on the way.
    EXPECT_NEAR(turn(), wrapDegrees(before + 0.5f * kRadToDeg), 0.5f);
    // The half turn about y points the forward axis to -z. A pose rebuilt from the angle about z
    // alone would flip it back to +z.
    EXPECT_NEAR(part->transform().forward().z, -1.0f, 1e-5f) << "still mirrored";
}

}  // namespace
}  // namespace ts
