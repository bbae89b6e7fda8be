#pragma once
// What the projectiles, turrets and showers share: the flight of a projectile, how it
// sticks in what it hits, and the armed → firing → spent cycle of a launcher that wakes
// when a doll part enters its trigger.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/props/prop.h"

namespace ts {
class FixedJoint;
class Transform;
}  // namespace ts

namespace ts::game {

class DollPart;

namespace launch {

// Component T on the collider's object, or else on the object of the body it is part of.
template <class T>
T* onColliderOrBody(const Collider& c) {
    if (T* t = c.gameObject().getComponent<T>())
        return t;
    const Rigidbody* body = c.attachedRigidbody();
    return body ? body->gameObject().getComponent<T>() : nullptr;
}

// A projectile's flight starts: its direction is its own right, and it leaves its parent
// where it stands. Returns the direction.
Vec3 startFlight(Transform& t);
// One frame of flight: moves `self` by direction × speed × frame time, then looks up to
// 1 unit ahead. Returns the fixed scenery (a collider with no body) the ray met, if any;
// `hit` keeps what the ray met.
Collider* flyStep(Component& self, const Vec3& direction, float speed, RaycastHit& hit);
// Sticks the projectile `own` in c: solid, dynamic with gravity and no turning, held by a
// fixed joint to c's body (or the world), and no longer touching c when c is scenery.
FixedJoint* stick(Collider& own, Collider& c);
// A projectile stuck in a doll part: the doll stops touching it, the part is hurt by
// truncate(speed × its multiplier) and the whole doll stops. Nothing when c is no part.
void hurtDollPart(Collider& own, Collider& c, float speed);
// Spawns a copy of `prefab` at the pose under `parent` (or at the root) and fires it.
GameObject* fire(World& world, const std::string& prefab, const Vec3& position, const Vec3& euler,
                 GameObject* parent);

}  // namespace launch

// The flight a projectile (Arrow, ExplodingBlade) shares: its state, and what it meets on
// the way handed to its own attach.
class Projectile {
public:
    bool canAttach = true;
    bool flying = false;
    float speed = 30;  // units per second
    Ref<Collider> collider;
    RaycastHit hitR;   // what the last ray met
    Vec3 shootVector;  // unit direction of flight

    virtual ~Projectile() = default;
    // What the projectile does to a collider it meets.
    virtual void attach(Collider& c) = 0;

protected:
    // Starts the flight from `self`'s pose (see launch::startFlight).
    void takeOff(Component& self);
    // A frame of flight: scenery the ray meets is attached to.
    void fly(Component& self);
    // A trigger contact: attached to while flying.
    void touched(Collider& other);
};

// A launcher that fires a volley when a doll part enters its trigger while it is armed.
// The volley runs to its end unless stopped; re-arming is up to each kind.
class Launcher {
public:
    std::string arrowPrefab;  // the template it fires
    bool canAttack = true;
    int arrowCount = 1;       // shots (turrets) or volleys (showers)
    float delayShoot = 0.2f;  // seconds between them

    virtual ~Launcher() = default;

protected:
    // Arms off and starts the volley when `other` is a doll part and it is armed.
    void triggered(Component& self, Collider& other);
    // The volley itself, at this part.
    virtual Routine volley(Ref<DollPart> target) = 0;
    void stopVolley(Component& self);

private:
    RoutineHandle volley_;
};

// A placeable turret that aims at the part that woke it and fires one projectile after
// another from its barrel, following the part. A part that is gone ends the volley.
class Turret : public Prop, public Launcher {
public:
    Ref<GameObject> aimer;   // turns toward the target
    Ref<GameObject> barrel;  // where the shots leave

    // Degrees about the view axis from `from` toward `to`.
    static float aimAngle(const Vec3& from, const Vec3& to);

    void onTriggerEnter(Collider& other) override;

protected:
    Routine volley(Ref<DollPart> target) override;
};

// A shower: volleys along its up direction, spread across its right, with no target.
class Shower : public Component, public Launcher {
public:
    float shootRange = 2;  // half-width of the line the shots leave from

    // Arms it again.
    void allowShoot() { canAttack = true; }
    void onTriggerEnter(Collider& other) override;

protected:
    Routine volley(Ref<DollPart> target) override;
    // One volley's shots.
    virtual void shootOnce() = 0;
    // Where a shot leaves: the shower's position + right × r, r drawn from ±shootRange.
    Vec3 shotPosition();
    // Two projectiles from two such points, turned a quarter further than the shower so
    // that they fly (along their right) along its up, under the shower.
    void shootPair();
};

}  // namespace ts::game
