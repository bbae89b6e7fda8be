/*
 * Ties a Rigidbody to another body, or to the world, through a Box2D joint that exists while the
 * component is enabled. Enabling runs build(), which readies both bodies, brings them to the pose
 * of their transforms and has the subclass's create() make the joint; disabling releases it.
 * Changing the connected body, the anchor or the collision flag rebuilds a live joint, while hinge
 * motor and limit settings are applied to it in place. The hinge's spring is no Box2D feature
 * here: the physics step calls beforeStep() ahead of each sub-step, and the torque is worked out
 * there.
 */
#include "engine/physics/joint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics_impl.h"

namespace ts {

Joint::~Joint() = default;

void Joint::setConnectedBody(Rigidbody* body) {
    connected_ = body;
    rebuild();
}

void Joint::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    rebuild();
}

void Joint::setEnableCollision(bool enable) {
    enableCollision_ = enable;
    rebuild();
}

// With no live joint the setters only store their value, and the next build() picks it up. A
// rebuild takes the current pose as the new reference, so a hinge's angle starts again from 0.
void Joint::rebuild() {
    if (!joint_)
        return;
    release();
    build();
}

void Joint::build() {
    // A broken joint stays broken: disabling and enabling it again does not bring it back.
    if (joint_ || broken_)
        return;
    Rigidbody* own = gameObject().getComponent<Rigidbody>();
    if (!own) {
        log::warn("joint on '", gameObject().name(), "' needs a Rigidbody on the same object");
        return;
    }
    PhysicsAccess& p = world().system<Physics>().impl();
    Rigidbody* other = connected_.get();
    // Without a connected body the joint hangs on groundBody, the fixed body that stands for the
    // world.
    b2Body* otherBody = other ? other->ensureBody() : p.groundBody;
    b2Body* ownBody = own->ensureBody();
    // The joint is made in the pose the transforms show, even if game code moved them
    // since the last step and the bodies have not followed yet.
    PhysicsAccess::syncPose(*own);
    if (other)
        PhysicsAccess::syncPose(*other);
    own_ = own;
    joint_ = create(world().system<Physics>(), ownBody, otherBody);
    if (!joint_)
        return;
    // SayGoodbye() reads this pointer to clear joint_ when Box2D destroys the joint along with one
    // of its bodies.
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // release() leaves the entry in the list, so a re-enabled joint is already there; a second
    // entry would run beforeStep() twice per sub-step.
    if (std::find(p.joints.begin(), p.joints.end(), this) == p.joints.end())
        p.joints.push_back(this);
}

void Joint::release() {
    if (!joint_)
        return;
    // Box2D sends no SayGoodbye for a joint destroyed explicitly, so joint_ has to be cleared by
    // hand.
    world().system<Physics>().impl().world.DestroyJoint(joint_);
    joint_ = nullptr;
}

void Joint::onEnable() {
    build();
}

void Joint::onDisable() {
    release();
}

void Joint::onDestroy() {
    release();
    // The step walks this list of raw pointers, so the entry must go before the component does.
    std::erase(world().system<Physics>().impl().joints, this);
}

float Joint::currentForce() const {
    if (!joint_)
        return 0;
    // Box2D keeps the impulse of its last solver run, which covers one sub-step, so it is divided
    // by that length: a 0.02 s step runs as two of 0.01 s, and invDt is 100.
    const float invDt = 1.0f / world().system<Physics>().impl().lastStep;
    return joint_->GetReactionForce(invDt).Length() / kForceToB2;
}

float Joint::currentTorque() const {
    if (!joint_)
        return 0;
    const float invDt = 1.0f / world().system<Physics>().impl().lastStep;
    return std::fabs(joint_->GetReactionTorque(invDt)) / kTorqueToB2;
}

// --- HingeJoint -----------------------------------------------------------------------------

b2Joint* HingeJoint::create(Physics& physics, b2Body* own, b2Body* other) {
    b2RevoluteJointDef def;
    // The connected body goes in as A and this one as B, because Box2D measures the joint angle as
    // B relative to A.
    def.Initialize(other, own, toB2(transform().transformPoint(Vec3(anchor(), 0))));
    def.collideConnected = enableCollision();
    b2Joint* j = physics.impl().world.CreateJoint(&def);
    joint_ = j;  // so the setters below reach it
    applyLimits();
    applyMotor();
    return j;
}

void HingeJoint::setUseSpring(bool use) {
    if (useSpring_ == use)
        return;
    useSpring_ = use;
    wake();
}

void HingeJoint::setSpring(const JointSpring& spring) {
    // An unchanged spring returns early, so setting it each frame does not keep resting bodies
    // awake.
    if (spring.spring == spring_.spring && spring.damper == spring_.damper &&
        spring.targetPosition == spring_.targetPosition) {
        return;
    }
    spring_ = spring;
    if (useSpring_)
        wake();
}

void HingeJoint::wake() {
    if (!joint_)
        return;
    joint_->GetBodyA()->SetAwake(true);
    joint_->GetBodyB()->SetAwake(true);
}

void HingeJoint::setUseMotor(bool use) {
    useMotor_ = use;
    applyMotor();
}

void HingeJoint::setMotor(const JointMotor& motor) {
    motor_ = motor;
    applyMotor();
}

void HingeJoint::setUseLimits(bool use) {
    useLimits_ = use;
    applyLimits();
}

void HingeJoint::setLimits(const JointLimits& limits) {
    limits_ = limits;
    applyLimits();
}

void HingeJoint::applyMotor() {
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    if (!j)
        return;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.targetVelocity * kDegToRad);
    // A negative force counts as 0. With freeSpin on, beforeStep() overwrites this torque before
    // each sub-step.
    j->SetMaxMotorTorque(std::max(0.0f, motor_.force) * kTorqueToB2);
    j->GetBodyB()->SetAwake(true);
}

void HingeJoint::applyLimits() {
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    if (!j)
        return;
    // Box2D requires lower <= upper, so limits given as 30 and -10 become -10 to 30.
    const float lo = std::min(limits_.min, limits_.max) * kDegToRad;
    const float hi = std::max(limits_.min, limits_.max) * kDegToRad;
    j->SetLimits(lo, hi);
    j->EnableLimit(useLimits_);
}

float HingeJoint::angle() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    return j ? j->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint::velocity() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    return j ? j->GetJointSpeed() * kRadToDeg : 0.0f;
}

namespace {

// Inverse of the rotational inertia about the centre of mass (0 for bodies that do not turn).
float inverseInertia(const b2Body* b) {
    if (b->GetType() != b2_dynamicBody || b->IsFixedRotation())
        return 0;
    // GetInertia() is about the body's origin, so the parallel-axis term comes off: inertia 5,
    // mass 2 and a centre 1 away give 5 - 2 = 3.
    const float i = b->GetInertia() - b->GetMass() * b2Dot(b->GetLocalCenter(), b->GetLocalCenter());
    return i > 0 ? 1.0f / i : 0.0f;
}

}  // namespace

void HingeJoint::beforeStep(float dt) {
    // Not checked for null: the step calls this only while joint_ is set.
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    if (useMotor_ && motor_.freeSpin) {
        // Free spin: drive up to the target speed, never brake above it.
        const float w = j->GetJointSpeed(), target = motor_.targetVelocity * kDegToRad;
        // With a target of 90 degrees per second, a speed of 120 is past it and gets no torque;
        // for a target of -90, so is -120.
        const bool past = target >= 0 ? w >= target : w <= target;
        j->SetMaxMotorTorque(past ? 0.0f : std::max(0.0f, motor_.force) * kTorqueToB2);
    }
    if (!useSpring_)
        return;
    b2Body* a = j->GetBodyA();
    b2Body* b = j->GetBodyB();
    const float invSum = inverseInertia(a) + inverseInertia(b);
    // Neither body can turn, and the division below would be by zero.
    if (invSum <= 0)
        return;
    // The inertia the spring feels between both bodies: 3 and 6 give 1 / (1/3 + 1/6) = 2. At dt
    // 0.01 that caps k at 20000 and c at 200.
    const float inertia = 1.0f / invSum;
    // τ = k·(target − angle) − c·ω, applied as an impulse over the step. An explicit
    // spring stiffer than the step can follow would blow up, so stiffness and
    // damping are held to what is stable at this step length.
    const float k = std::min(spring_.spring * kTorqueToB2, inertia / (dt * dt));
    const float c = std::min(spring_.damper * kTorqueToB2, inertia / dt);
    const float torque =
        k * (spring_.targetPosition * kDegToRad - j->GetJointAngle()) - c * j->GetJointSpeed();
    // Not waking: a spring at rest lets its bodies sleep (its setters wake them).
    b->ApplyAngularImpulse(torque * dt, false);
    // The opposite impulse on the other body keeps the pair's total angular momentum unchanged.
    a->ApplyAngularImpulse(-torque * dt, false);
}

// --- FixedJoint -----------------------------------------------------------------------------

b2Joint* FixedJoint::create(Physics& physics, b2Body* own, b2Body* other) {
    b2WeldJointDef def;
    // Initialize() records the bodies' present relative angle, which is the pose held from then
    // on; that is why build() syncs both poses first.
    def.Initialize(other, own, toB2(transform().transformPoint(Vec3(anchor(), 0))));
    def.collideConnected = enableCollision();
    def.stiffness = 0;  // rigid
    def.damping = 0;
    return physics.impl().world.CreateJoint(&def);
}

}  // namespace ts
