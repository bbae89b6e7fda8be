// Joints: hinge springs, limits and motors; breaking by force and by torque; joints made
// right after game code moved their bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/engine/physics/physics_scene.h"

namespace ts {
namespace {

using test::bodyOf;
using test::PhysicsScene;
using test::pos;

constexpr float kG = 9.81f;

TEST(JointSpring, HingeSpringSettlesOnItsTarget) {
    struct Case {
        float target;    // degrees
        bool connected;  // hinged to another free body rather than to the world
        float start;     // degrees the body is turned when the joint is made
    };
    const Case cases[] = {{30, false, 0}, {-60, false, 0}, {90, false, 0},
                          {0, false, 40}, {45, true, 0},   {-30, true, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << (c.connected ? " connected" : " world"));
        PhysicsScene s;
        GameObject* base = nullptr;
        if (c.connected) {
            base = s.box({0, 5}, {2, 0.5f}, 2);
            bodyOf(base).setUseGravity(false);
        }
        GameObject* arm = s.box({0, 5}, {1.5f, 0.3f}, 1);  // turns about its centre: gravity gives no torque
        arm->transform().setEulerAngles({0, 0, c.start});
        if (c.connected)
            bodyOf(arm).setUseGravity(false);
        auto* hinge = arm->addComponent<HingeJoint>();
        if (base)
            hinge->setConnectedBody(&bodyOf(base));
        // The joint is made where the pose already is: 0 degrees is the starting pose.
        hinge->setSpring({40, 4, c.target});
        hinge->setUseSpring(true);
        s.frames(600);
        EXPECT_NEAR(hinge->angle(), c.target, 0.5f);
        EXPECT_NEAR(hinge->velocity(), 0, 1.0f);
        const float relative = bodyOf(arm).rotation() - (base ? bodyOf(base).rotation() : 0.0f);
        EXPECT_NEAR(relative, c.start + c.target, 0.5f);
        if (!c.connected) {
            EXPECT_NEAR(pos(arm).y, 5.0f, 0.01f) << "the pin held";
        }
    }
}

TEST(JointSpring, WithoutUseSpringTheHingeSwingsFree) {
    PhysicsScene s;
    GameObject* arm = s.box({0, 5}, {1.5f, 0.3f});
    auto* hinge = arm->addComponent<HingeJoint>();
    hinge->setSpring({40, 4, 60});
    bodyOf(arm).setAngularVelocity(1.0f);
    s.frames(60);
    EXPECT_GT(hinge->angle(), 50.0f);  // about 57 degrees after a second at 1 rad/s
    EXPECT_NEAR(hinge->velocity(), 57.3f * std::exp(-0.05f), 1.0f);
}

TEST(JointHinge, LimitsAndMotorsHoldTheirAngleAndSpeed) {
    // A 2-unit arm of mass 1 pinned at its left end, lying along +x: gravity swings it
    // down (negative angles).
    struct Case {
        const char* name;
        bool gravity;
        float startSpin;  // degrees per second
        JointLimits limits;
        JointMotor motor;
        float angle;  // expected after two seconds; NaN when it keeps turning
        float speed;  // expected degrees per second
    };
    const float turning = std::nanf("");
    const JointLimits none{};
    const JointMotor off{};
    const Case cases[] = {
        {"limited below", true, 0, {-30, 30}, off, -30, 0},
        {"limits given the wrong way round", true, 0, {20, -45}, off, -45, 0},
        {"motor", false, 0, none, {90, 500, false}, turning, 90},
        {"motor brakes a faster spin", false, 360, none, {90, 500, false}, turning, 90},
        {"motor lifts the arm", true, 0, none, {90, 500, false}, turning, 90},
        {"motor stopped by a limit", false, 0, {-10, 45}, {90, 500, false}, 45, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject* arm = s.box({1, 5}, {2, 0.2f});
        Rigidbody& rb = bodyOf(arm);
        rb.setAngularDrag(0);
        rb.setUseGravity(c.gravity);
        auto* hinge = arm->addComponent<HingeJoint>();
        hinge->setAnchor({-1, 0});
        hinge->setLimits(c.limits);
        hinge->setUseLimits(c.limits.min != c.limits.max);
        hinge->setMotor(c.motor);
        hinge->setUseMotor(c.motor.force > 0);
        rb.setAngularVelocity(c.startSpin * kDegToRad);
        rb.setVelocity({0, c.startSpin * kDegToRad, 0});  // the centre goes round the pin
        s.frames(120);
        if (!std::isnan(c.angle)) {
            EXPECT_NEAR(hinge->angle(), c.angle, 1.0f);
        }
        EXPECT_NEAR(hinge->velocity(), c.speed, 1.0f);
    }
}

TEST(JointHinge, FreeSpinMotorDrivesUpToSpeedButNeverBrakes) {
    // Three arms pinned at their left ends, gravity off: one with no motor and one with a
    // free-spinning motor, both spun fast; and one with the motor starting from rest.
    PhysicsScene s;
    auto arm = [&](float y, bool motor, float spin) {
        GameObject* go = s.box({1, y}, {2, 0.2f});
        Rigidbody& rb = bodyOf(go);
        rb.setUseGravity(false);
        rb.setAngularDrag(0);
        auto* hinge = go->addComponent<HingeJoint>();
        hinge->setAnchor({-1, 0});
        hinge->setMotor({90, 500, true});
        hinge->setUseMotor(motor);
        rb.setAngularVelocity(spin * kDegToRad);
        rb.setVelocity({0, spin * kDegToRad, 0});  // the centre goes round the pin
        return hinge;
    };
    HingeJoint* coasting = arm(0, false, 360);
    HingeJoint* freeSpin = arm(10, true, 360);
    HingeJoint* fromRest = arm(20, true, 0);
    s.frames(60);
    EXPECT_GT(coasting->velocity(), 250.0f);
    EXPECT_NEAR(freeSpin->velocity(), coasting->velocity(), 0.5f) << "no braking above the target";
    s.frames(240);
    // The solver overshoots a little at first, and a free spin never pulls it back: it coasts down.
    EXPECT_NEAR(fromRest->velocity(), 90.0f, 1.5f);
}

// --- breaking ----------------------------------------------------------------------------------

// Notes the joint breaks its object hears of, and whether the joint was still there to see.
class BreakLog : public Component {
public:
    std::vector<float> forces;
    bool jointPresentInHandler = false;
    void onJointBreak(float force) override {
        forces.push_back(force);
        const Joint* j = getComponent<Joint>();
        jointPresentInHandler = j && j->broken();
    }
};

enum class Kind { Hinge, Fixed };

Joint* addJoint(GameObject* go, Kind kind) {
    if (kind == Kind::Hinge)
        return go->addComponent<HingeJoint>();
    return go->addComponent<FixedJoint>();
}

// A box of `mass` hanging from the world by a joint at the middle of its top face.
struct Hanging {
    PhysicsScene s;
    GameObject* box;
    Joint* joint;
    BreakLog* log;
    Hanging(Kind kind, float mass, Vec2 anchor = {0, 0.5f}) {
        box = s.box({0, 5}, {1, 1}, mass);
        log = box->addComponent<BreakLog>();
        joint = addJoint(box, kind);
        joint->setAnchor(anchor);
    }
};

TEST(JointBreak, StaticReactionOfAHangingMassIsItsWeight) {
    for (Kind kind : {Kind::Hinge, Kind::Fixed}) {
        for (float mass : {1.0f, 7.5f}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " mass " << mass);
            Hanging h(kind, mass);
            h.s.frames(30);
            EXPECT_NEAR(h.joint->currentForce(), mass * kG, 0.005f * mass * kG);
            EXPECT_NEAR(h.joint->currentTorque(), 0, 1e-3f * mass);
        }
    }
}

TEST(JointBreak, BreaksJustAboveItsThresholdAndHoldsJustBelow) {
    struct Case {
        Kind kind;
        float mass;
        bool byTorque;  // cantilevered from the side: the joint carries m·g·1 of torque
        float factor;   // threshold as a multiple of the static load
    };
    const Case cases[] = {
        {Kind::Hinge, 1, false, 1.03f}, {Kind::Hinge, 1, false, 0.97f}, {Kind::Fixed, 4, false, 1.03f},
        {Kind::Fixed, 4, false, 0.97f}, {Kind::Fixed, 2, true, 1.03f},  {Kind::Fixed, 2, true, 0.97f},
    };
    for (const Case& c : cases) {
        const bool breaks = c.factor < 1;
        SCOPED_TRACE(testing::Message() << (c.kind == Kind::Hinge ? "hinge" : "fixed")
                                        << (c.byTorque ? " torque" : " force") << " x" << c.factor);
        Hanging h(c.kind, c.mass, c.byTorque ? Vec2{-1, 0} : Vec2{0, 0.5f});
        const float weight = c.mass * kG;
        if (c.byTorque) {
            h.joint->setBreakTorque(c.factor * weight * 1.0f);
        } else {
            h.joint->setBreakForce(c.factor * weight);
        }
        Ref<Joint> joint = h.joint;
        h.s.frames(60);

        if (!breaks) {
            EXPECT_TRUE(h.log->forces.empty());
            ASSERT_TRUE(joint);
            EXPECT_FALSE(joint->broken());
            EXPECT_NEAR(pos(h.box).y, 5.0f, 0.01f);
            if (c.byTorque) {
                EXPECT_NEAR(joint->currentTorque(), weight, 0.01f * weight);
            }
            continue;
        }
        ASSERT_EQ(h.log->forces.size(), 1u);
        EXPECT_NEAR(h.log->forces[0], weight, 0.02f * weight);
        EXPECT_TRUE(h.log->jointPresentInHandler) << "the component goes at the end of the frame";
        EXPECT_FALSE(joint);
        EXPECT_EQ(h.box->getComponent<Joint>(), nullptr);
        EXPECT_LT(pos(h.box).y, 3.0f) << "it fell";
    }
}

TEST(JointBreak, JointToABodyBreaksOnceItsThresholdDropsBelowTheLoad) {
    PhysicsScene s;
    GameObject* hook = s.box({0, 5});
    bodyOf(hook).setKinematic(true);
    GameObject* load = s.box({0, 4}, {1, 1}, 2);
    auto* joint = load->addComponent<FixedJoint>();
    joint->setConnectedBody(&bodyOf(hook));
    joint->setBreakForce(2.1f * kG);
    auto* log = load->addComponent<BreakLog>();
    s.frames(60);  // long enough to fall asleep
    EXPECT_TRUE(log->forces.empty());
    EXPECT_NEAR(pos(load).y, 4.0f, 0.01f);

    joint->setBreakForce(1.9f * kG);
    s.frames(1);
    ASSERT_EQ(log->forces.size(), 1u);
    EXPECT_NEAR(log->forces[0], 2 * kG, 0.02f * kG);
    s.frames(30);
    EXPECT_LT(pos(load).y, 3.0f);
    EXPECT_NEAR(pos(hook).y, 5.0f, 0);
}

// On a break: destroys its own object's neighbour, and hangs a new box from the world.
class Rehang : public Component {
public:
    GameObject* victim = nullptr;
    Ref<GameObject> made;
    void onJointBreak(float) override {
        world().destroy(victim);
        GameObject* go = world().createObject("rehung");
        go->transform().setPosition({5, 5, 0});
        go->addComponent<Rigidbody>();
        go->addComponent<BoxCollider>();
        go->addComponent<HingeJoint>()->setAnchor({0, 0.5f});
        made = go;
    }
};

TEST(JointBreak, BreakHandlerMayCreateAndDestroy) {
    Hanging h(Kind::Hinge, 1);
    h.joint->setBreakForce(1);
    GameObject* victim = h.s.box({-5, 5});
    Ref<GameObject> victimRef = victim;
    auto* rehang = h.box->addComponent<Rehang>();
    rehang->victim = victim;
    h.s.frames(60);
    ASSERT_TRUE(rehang->made);
    EXPECT_NEAR(pos(rehang->made.get()).y, 5.0f, 0.01f);
    EXPECT_FALSE(victimRef);
    EXPECT_LT(pos(h.box).y, 3.0f);
}

TEST(JointPose, JointMadeRightAfterAMoveHoldsTheMovedPose) {
    // Game code places a body and pins it in the same frame, before any step has
    // carried the body to its new transform.
    for (Kind kind : {Kind::Hinge, Kind::Fixed}) {
        SCOPED_TRACE(static_cast<int>(kind));
        PhysicsScene s;
        GameObject* seat = s.box({0, 5});
        bodyOf(seat).setKinematic(true);
        GameObject* rider = s.box({0, 0});
        s.frames(1);
        seat->transform().setPositionAndEuler({4, 6, 0}, {0, 0, 30});
        rider->transform().setPosition({4, 7, 0});
        auto* joint = addJoint(rider, kind);
        joint->setConnectedBody(&bodyOf(seat));
        joint->setAnchor({0, -0.5f});
        s.frames(30);
        EXPECT_NEAR(bodyOf(seat).rotation(), 30.0f, 1.0f);
        // The pin stays at the rider's old anchor point on the seat, (4, 6.5).
        const Vec3 anchor = rider->transform().transformPoint({0, -0.5f, 0});
        EXPECT_NEAR(anchor.x, 4.0f, 0.02f);
        EXPECT_NEAR(anchor.y, 6.5f, 0.02f);
    }
}

}  // namespace
}  // namespace ts
