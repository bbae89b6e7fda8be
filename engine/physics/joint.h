#pragma once
// Joints tie this object's Rigidbody to a connected one (or to the world).
// A joint with a finite break force or torque breaks after the step in which its
// reaction passes the threshold: the joint goes, and every component on its
// object gets onJointBreak(force). Forces in mass·units/s², torques in
// mass·units²/s².
#include <limits>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class b2Joint;
class b2Body;

namespace ts {

class Rigidbody;
class Physics;

class Joint : public Component {
public:
    ~Joint() override;

    // The other body; empty ties to the world. Takes effect when (re)enabled.
    Rigidbody* connectedBody() const { return connected_.get(); }
    void setConnectedBody(Rigidbody* body);
    // Anchor in this object's local units.
    const Vec2& anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    // Whether the two bodies still collide with each other. Default false.
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool enable);

    float breakForce() const { return breakForce_; }
    void setBreakForce(float force) { breakForce_ = force; }
    float breakTorque() const { return breakTorque_; }
    void setBreakTorque(float torque) { breakTorque_ = torque; }

    // Reaction of the last step (0 when the joint does not exist).
    float currentForce() const;
    float currentTorque() const;
    bool broken() const { return broken_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    Joint() = default;
    virtual b2Joint* create(Physics& physics, b2Body* own, b2Body* other) = 0;
    virtual void beforeStep(float /*dt*/) {}
    void rebuild();

    b2Joint* joint_ = nullptr;  // nullptr while disabled, broken or before the first enable

private:
    friend class Physics;
    friend struct PhysicsAccess;
    void build();
    void release();

    Ref<Rigidbody> connected_;
    Ref<Rigidbody> own_;
    Vec2 anchor_;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
    bool broken_ = false;
};

struct JointSpring {
    float spring = 0;          // torque per radian off target
    float damper = 0;          // torque per radian per second
    float targetPosition = 0;  // degrees
};

struct JointMotor {
    float targetVelocity = 0;  // degrees per second
    float force = 0;           // largest torque the motor applies
    bool freeSpin = false;     // only drives, never brakes
};

struct JointLimits {
    float min = 0;  // degrees
    float max = 0;  // degrees
};

// A pin about z through the anchor. Angles are of this body relative to the
// connected one, 0 at the pose the joint was made in.
class HingeJoint : public Joint {
public:
    bool useSpring() const { return useSpring_; }
    // A resting ragdoll sleeps; changing its spring wakes it.
    void setUseSpring(bool use);
    const JointSpring& spring() const { return spring_; }
    void setSpring(const JointSpring& spring);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool use);
    const JointMotor& motor() const { return motor_; }
    void setMotor(const JointMotor& motor);

    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool use);
    const JointLimits& limits() const { return limits_; }
    void setLimits(const JointLimits& limits);

    // Degrees, and degrees per second.
    float angle() const;
    float velocity() const;

protected:
    b2Joint* create(Physics& physics, b2Body* own, b2Body* other) override;
    void beforeStep(float dt) override;

private:
    void applyMotor();
    void applyLimits();
    void wake();

    JointSpring spring_;
    JointMotor motor_;
    JointLimits limits_;
    bool useSpring_ = false;
    bool useMotor_ = false;
    bool useLimits_ = false;
};

// Holds the two bodies in their relative pose at the time it was made.
class FixedJoint : public Joint {
protected:
    b2Joint* create(Physics& physics, b2Body* own, b2Body* other) override;
};

}  // namespace ts
