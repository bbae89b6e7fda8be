/*
 * Keeps a Box2D body in step with a component's settings and transform. Settings such as drag and
 * gravity are stored in fields and pushed to the body if there is one, so ensureBody can build it
 * later from the fields and the current pose. applyMass then puts the chosen mass in place of the
 * one Box2D derives from the shapes. Forces and velocities go straight to the body and are dropped
 * without one, while kinematic moves are only recorded as targets.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_impl.h"

namespace ts {

Rigidbody::~Rigidbody() = default;

Physics& Rigidbody::physics() const {
    return world().system<Physics>();
}

b2Body* Rigidbody::ensureBody() {
    if (body_)
        return body_;
    PhysicsAccess& p = physics().impl();
    b2BodyDef def;
    const b2Transform pose = poseOf(transform());
    def.position = pose.p;
    def.angle = pose.q.GetAngle();
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = useGravity_ ? 1.0f : 0.0f;
    def.fixedRotation = freezeRotation_;
    def.bullet = bullet_;
    def.type = kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = p.world.CreateBody(&def);
    // Body and transform agree at this moment, so the pose and version recorded here are the
    // baseline for later syncing.
    lastPosition_ = {pose.p.x, pose.p.y};
    lastAngle_ = def.angle;
    syncedVersion_ = transform().version();
    p.bodies.push_back(this);
    p.bodiesSorted = false;
    applyMass();
    return body_;
}

void Rigidbody::destroyBody() {
    if (!body_)
        return;
    PhysicsAccess& p = physics().impl();
    // The fixtures and joints go with the body; the destruction listener tells their components.
    for (Collider* c : colliders_)
        c->forgetFixtures();
    colliders_.clear();
    p.world.DestroyBody(body_);
    body_ = nullptr;
    std::erase(p.bodies, this);
}

// Lets the shapes decide the centre of mass and how the mass is spread, then swaps their total for
// mass_. Kinematic bodies carry no mass in Box2D, so they are left alone until updateType makes
// them dynamic.
void Rigidbody::applyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody)
        return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    const float c2 = b2Dot(md.center, md.center);
    if (md.mass > 0 && body_->GetFixtureList()) {
        const float k = mass_ / md.mass;
        // Box2D gives inertia about the body's origin, so only the part about the centre scales by
        // k, and the offset part is added back with the new mass. Shapes of mass 2, inertia 3 and
        // c2 = 1 with mass_ = 4 give k = 2 and (3 - 2) * 2 + 4 = 6.
        md.I = (md.I - md.mass * c2) * k + mass_ * c2;
    } else {
        // With no shape to measure, the mass sits at the origin with a small non-zero inertia, so
        // torque can still turn the body: mass 2 gives 0.1.
        md.center = b2Vec2_zero;
        md.I = mass_ * 0.05f;
    }
    md.mass = mass_;
    body_->SetMassData(&md);
}

void Rigidbody::updateType() {
    if (!body_)
        return;
    body_->SetType(kinematic_ ? b2_kinematicBody : b2_dynamicBody);
    // SetType recomputes the mass from the shapes, which would lose mass_ without this call.
    applyMass();
    body_->SetAwake(true);
}

void Rigidbody::awake() {
    ensureBody();
}

void Rigidbody::onEnable() {
    ensureBody()->SetEnabled(true);
    // Colliders below that were static until now (no body above them) move onto this body.
    for (Collider* c : gameObject().getComponentsInChildren<Collider>()) {
        // The nearest-body test leaves colliders under a nested Rigidbody with that body.
        if (c->attached_ && c->body_ != this && c->gameObject().getComponentInParent<Rigidbody>() == this) {
            c->detach();
            c->attach();
        }
    }
}

void Rigidbody::onDisable() {
    if (body_)
        body_->SetEnabled(false);
}

void Rigidbody::onDestroy() {
    // Goes first, because the loop takes only colliders that are no longer attached.
    destroyBody();
    // Colliders that stay behind become static geometry (or join a body further up).
    for (Collider* c : gameObject().getComponentsInChildren<Collider>()) {
        if (c->isActiveAndEnabled() && !c->attached_ && !c->gameObject().destroying())
            c->attach();
    }
}

void Rigidbody::onParentChanged() {
    physics().impl().bodiesSorted = false;
}

void Rigidbody::setMass(float mass) {
    // Zero, negative and NaN masses all become 1e-6, which keeps the inverse mass finite.
    mass_ = mass > 1e-6f ? mass : 1e-6f;
    applyMass();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic)
        return;
    kinematic_ = kinematic;
    updateType();
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    if (body_)
        body_->SetGravityScale(use ? 1.0f : 0.0f);
}

void Rigidbody::setDrag(float drag) {
    drag_ = drag;
    if (body_)
        body_->SetLinearDamping(drag);
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_)
        body_->SetAngularDamping(drag);
}

void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_)
        body_->SetFixedRotation(freeze);
}

void Rigidbody::setBullet(bool bullet) {
    bullet_ = bullet;
    if (body_)
        body_->SetBullet(bullet);
}

Vec3 Rigidbody::velocity() const {
    return body_ ? Vec3(fromB2(body_->GetLinearVelocity())) : Vec3{};
}

// Velocity has no field behind it, so a value set before the body exists is dropped, unlike drag
// or gravity.
void Rigidbody::setVelocity(const Vec3& v) {
    if (body_)
        body_->SetLinearVelocity(toB2(v));
}

float Rigidbody::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() : 0.0f;
}

void Rigidbody::setAngularVelocity(float w) {
    if (body_)
        body_->SetAngularVelocity(w);
}

Vec3 Rigidbody::getPointVelocity(const Vec3& p) const {
    return body_ ? Vec3(fromB2(body_->GetLinearVelocityFromWorldPoint(toB2(p)))) : Vec3{};
}

Vec3 Rigidbody::position() const {
    if (!body_)
        return transform().position();
    const Transform& t = transform();
    return Vec3(fromB2(body_->GetPosition()), t.version() == writtenVersion_ ? writtenZ_ : t.position().z);
}

// Box2D does not wrap the angle: two full counter-clockwise turns from zero read 720.
float Rigidbody::rotation() const {
    return body_ ? body_->GetAngle() * kRadToDeg : transform().eulerAngles().z;
}

Vec3 Rigidbody::worldCenterOfMass() const {
    return body_ ? Vec3(fromB2(body_->GetWorldCenter()), transform().position().z) : transform().position();
}

namespace {

// A force mode as an impulse for one fixed step, or a force, in Box2D units.
struct Push {
    b2Vec2 value;
    bool impulse;
};

Push toPush(const b2Body* body, const Vec3& f, ForceMode mode) {
    const b2Vec2 v = toB2(f);  // scaled like a force
    switch (mode) {
        case ForceMode::Force:
            return {v, false};
        case ForceMode::Impulse:
            return {v, true};
        case ForceMode::Acceleration:
            // Box2D divides by the mass again, so it cancels: a value of 2 on mass 3 becomes force
            // 6 and acceleration 2.
            return {body->GetMass() * v, false};
        case ForceMode::VelocityChange:
            return {body->GetMass() * v, true};
    }
    return {v, false};
}

}  // namespace

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (!body_ || body_->GetType() != b2_dynamicBody)
        return;
    const Push p = toPush(body_, force, mode);
    if (p.impulse) {
        body_->ApplyLinearImpulseToCenter(p.value, true);
    } else {
        body_->ApplyForceToCenter(p.value, true);
    }
}

// A push off the centre of mass also spins the body. The mass factor in toPush cancels only for
// the straight motion; the spin still depends on inertia.
void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode) {
    if (!body_ || body_->GetType() != b2_dynamicBody)
        return;
    const Push p = toPush(body_, force, mode);
    if (p.impulse) {
        body_->ApplyLinearImpulse(p.value, toB2(point), true);
    } else {
        body_->ApplyForce(p.value, toB2(point), true);
    }
}

void Rigidbody::addTorque(float torque, ForceMode mode) {
    if (!body_ || body_->GetType() != b2_dynamicBody)
        return;
    float t = torque * kTorqueToB2;
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Inertia about the centre of mass (Box2D reports it about the origin).
        const float c2 = b2Dot(body_->GetLocalCenter(), body_->GetLocalCenter());
        // Angular acceleration has no length in it, so this replaces the kTorqueToB2 value instead
        // of scaling it. With inertia 1.5, mass 2 and c2 = 0.25, a torque of 4 becomes 4 * (1.5 -
        // 0.5) = 4.
        t = torque * (body_->GetInertia() - body_->GetMass() * c2);
    }
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) {
        body_->ApplyAngularImpulse(t, true);
    } else {
        body_->ApplyTorque(t, true);
    }
}

void Rigidbody::movePosition(const Vec3& p) {
    moveTarget_ = true;
    targetPosition_ = p.xy();
}

void Rigidbody::moveRotation(float degrees) {
    rotateTarget_ = true;
    targetAngle_ = degrees * kDegToRad;
}

bool Rigidbody::isSleeping() const {
    return body_ && !body_->IsAwake();
}

void Rigidbody::wakeUp() {
    if (body_)
        body_->SetAwake(true);
}

// Box2D also zeroes the velocities and pending forces of a body put to sleep.
void Rigidbody::sleep() {
    if (body_)
        body_->SetAwake(false);
}

}  // namespace ts
