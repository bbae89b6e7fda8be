/*
 * Flies projectiles, sticks them in what they meet and runs the volleys that fire them. A doll
 * part entering a trigger reaches Launcher::triggered, which starts the volley routine of the
 * turret or shower; each shot goes through launch::fire, which spawns it and calls its shoot. In
 * flight, fly finds scenery by ray and touched takes trigger contacts, and both end in the
 * projectile's own attach.
 */
#include "game/props/launcher.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "game/props/arrow.h"
#include "game/props/exploding_blade.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/doll_part.h"
#include "game/ragdoll/hazard_contact.h"

namespace ts::game {
namespace launch {

Vec3 startFlight(Transform& t) {
    const Vec3 direction = t.right();
    t.setParent(nullptr, true);
    return direction;
}

// The move comes first and the ray starts from the new position. At speed 30 and 1/60 s a step is
// 0.5 units, within the ray's 1 unit. Colliders with a body are not returned; those are left to
// the trigger contact. `hit` keeps its old value when the ray meets nothing.
Collider* flyStep(Component& self, const Vec3& direction, float speed, RaycastHit& hit) {
    Transform& t = self.transform();
    t.setPosition(t.position() + direction * speed * self.world().time().deltaTime());
    const auto found = self.world().system<Physics>().raycast(t.position().xy(), direction.xy(), 1);
    if (!found)
        return nullptr;
    hit = *found;
    return hit.collider && !hit.collider->attachedRigidbody() ? hit.collider : nullptr;
}

FixedJoint* stick(Collider& own, Collider& c) {
    own.setTrigger(false);
    if (Rigidbody* body = own.attachedRigidbody()) {
        body->setKinematic(false);
        body->setUseGravity(true);
        body->setFreezeRotation(true);
        body->setVelocity({});
    }
    // Null for scenery, which ties the joint to the world instead of a body.
    Rigidbody* other = c.attachedRigidbody();
    FixedJoint* joint = own.gameObject().addComponent<FixedJoint>();
    joint->setConnectedBody(other);
    if (!other)
        own.world().system<Physics>().ignoreCollision(&own, &c);
    return joint;
}

void hurtDollPart(Collider& own, Collider& c, float speed) {
    DollPart* part = dollPartOf(c);
    Doll* doll = part ? part->doll() : nullptr;
    if (!part)
        return;
    if (doll)
        doll->IngnoreCollider(&own);
    // The cast drops the fraction: speed 30 with a multiplier of 0.55 gives 16.5, so 16 damage. A
    // part without a doll is still hurt.
    part->Damage(static_cast<int>(speed * part->partDamageMulti), c.transform().position());
    if (doll)
        doll->NoVelocity();
}

GameObject* fire(World& world, const std::string& prefab, const Vec3& position, const Vec3& euler,
                 GameObject* parent) {
    GameObject* shot = world.spawn(prefab, position, euler, parent);
    if (!shot)
        return nullptr;
    if (Arrow* arrow = shot->getComponent<Arrow>())
        arrow->shoot();
    if (ExplodingBlade* blade = shot->getComponent<ExplodingBlade>())
        blade->shoot();
    return shot;
}

}  // namespace launch

void Projectile::takeOff(Component& self) {
    collider = self.getComponent<Collider>();
    shootVector = launch::startFlight(self.transform());
    flying = true;
}

void Projectile::fly(Component& self) {
    if (!flying)
        return;
    if (Collider* scenery = launch::flyStep(self, shootVector, speed, hitR))
        attach(*scenery);
}

void Projectile::touched(Collider& other) {
    if (flying)
        attach(other);
}

void Launcher::triggered(Component& self, Collider& other) {
    DollPart* part = dollPartOf(other);
    if (!part || !canAttack)
        return;
    // Cleared before the volley starts, so other parts of the same doll entering the trigger do
    // not start a second one.
    canAttack = false;
    volley_ = self.startRoutine(volley(part));
}

void Launcher::stopVolley(Component& self) {
    self.stopRoutine(volley_);
}

// From (0, 0), a target at (3, 3) gives 45 and one at (-1, 0) gives 180; atan2 also copes with a
// target straight above.
float Turret::aimAngle(const Vec3& from, const Vec3& to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
}

void Turret::onTriggerEnter(Collider& other) {
    triggered(*this, other);
}

Routine Turret::volley(Ref<DollPart> target) {
    for (int i = 0; i < arrowCount; ++i) {
        // The part is followed from shot to shot; once it is gone there is nothing to aim at.
        DollPart* part = target.get();
        // An object already marked for destruction counts as gone, even if the reference still
        // resolves.
        if (!part || part->gameObject().destroying())
            co_return;
        GameObject* turn = aimer.get();
        GameObject* from = barrel.get();
        if (turn) {
            const float angle = aimAngle(turn->transform().position(), part->transform().position());
            turn->transform().setEulerAngles({0, 0, angle});
        }
        // Without an aimer the shots leave with zero angles.
        const Vec3 euler = turn ? turn->transform().eulerAngles() : Vec3{};
        launch::fire(world(), arrowPrefab, (from ? from : &gameObject())->transform().position(), euler,
                     &gameObject());
        // Waits after the last shot too, so 5 shots at 0.2 s keep the routine running for 1 s.
        co_await seconds(delayShoot);
    }
}

void Shower::onTriggerEnter(Collider& other) {
    triggered(*this, other);
}

Routine Shower::volley(Ref<DollPart>) {
    for (int i = 0; i < arrowCount; ++i) {
        shootOnce();
        co_await seconds(delayShoot);
    }
}

// An unturned shower at x = 5 with shootRange 2 gives points from x = 3 to 7, drawn afresh on each
// call.
Vec3 Shower::shotPosition() {
    return transform().position() + transform().right() * world().random().range(-shootRange, shootRange);
}

void Shower::shootPair() {
    const Vec3 euler = transform().eulerAngles() + Vec3{0, 0, 90};
    for (int i = 0; i < 2; ++i)
        launch::fire(world(), arrowPrefab, shotPosition(), euler, &gameObject());
}

}  // namespace ts::game
