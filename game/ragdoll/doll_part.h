#pragma once
// DollPart: one body part of a doll. It turns contacts into damage, flashes and
// sounds on a hit, shows its bone and slows time when a vital bone first breaks,
// and notices when its hinge joint has torn off. It tells its doll through OnHit,
// OnBoneBreak and OnTear; the doll turns them into score. As a GroundDetector it
// also keeps the doll's grounding bookkeeping.
//
// Children the doll template gives every part, by index: 0 the part's sprite, 1 the
// bone sprite, 2 the bleeding point, 3 the trail holder (its child 0 is the burning
// trail). The sound holder the doll spawns comes after them.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "game/ragdoll/ground_detector.h"

namespace ts {
class AudioSource;
class Collider;
class HingeJoint;
class Rigidbody;
class SpriteRenderer;
}  // namespace ts

namespace ts::game {

class Doll;

class DollPart : public GroundDetector {
public:
    float partDamageMulti = 1;                    // damage multiplier, set by the doll (1.25, 1 or 0.75)
    std::vector<Ref<SpriteRenderer>> listSprite;  // sprites of the direct children, bone excepted
    Ref<GameObject> boneSpite;                    // the child sprite named with "bone"
    Ref<HingeJoint> partHingeJoint;               // the joint to the neighbour; empty once torn
    Ref<AudioSource> hitAudio, boneBreakAudio;    // from the doll's sound holder
    Ref<Doll> doll_;                              // the owner, set by setPart
    Ref<Rigidbody> rigidbody;
    float boneShowTime = 0.5f;  // seconds the bone shows and the slow motion lasts
    float hitTime = 2;          // seconds of the hit-colour fade
    Color hitColor = Color(171 / 255.0f, 34 / 255.0f, 39 / 255.0f, 1);
    Color hitColor2 = Color::white();  // a red doll's hit colour
    Color baseColor = Color::white();
    Color color = Color::white();  // shown during a fade
    float lerping = 0;             // seconds of fade left
    bool redDoll = false;
    bool teared = true;       // the joint is gone (true until the part finds its hinge joint)
    Ref<DollPart> connected;  // the part the hinge joint holds on to

    Event<int, DollPart*> OnHit;        // (damage, part): a hit counted
    Event<int, DollPart*> OnBoneBreak;  // (damage, part): a bone broke
    Event<DollPart*> OnTear;            // the joint tore off

    Doll* doll() const;
    // The owner doll's minDamage (0 outside a doll).
    int minDamage() const;

    // The doll's spawned sound holder: child 0 plays hits, child 1 bone breaks.
    void setAudioComponent(GameObject* audioComponent);
    void setPart(Doll* owner, float damageMulti, Color base, int orderInLayer, int jointBreakForce, bool red,
                 bool oldDoll);
    // The one way to hurt a part. Damage at or below the doll's minDamage, or on a
    // torn-off part, changes nothing.
    void Damage(int damage, const Vec3& position);
    void DamageFire(const Vec3& position);
    void DamageLaser(const Vec3& position);
    // The hinge joint's spring (torque per radian, damper, target in degrees), switched
    // on; the second form holds the joint's current angle. Nothing without a joint.
    void SetSpring(float springForce, float damper, float angle);
    void SetSpring(float springForce, float damper);
    void ChangePitch(float pitch);
    void IgnoreCollider(Collider* c);
    // Tornado pull: moves the part toward `point` by a step's share of `force`.
    void SuckedIntoTornado(const Vec3& point, float force);
    // The tornado's first touch: a continuous force (x, (y − 1) × force) from the part's position.
    void PushIntoTornado(float force);
    // The burning trail: on at once; off 5 seconds after TrailsOFF.
    void TrailsON();
    void TrailsOFF();
    void setColor(Color c);

    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void showBone();
    Routine boneRoutine();
    Routine trailsOffLater();
    GameObject* trail() const;

    RoutineHandle trailsOff_;
};

}  // namespace ts::game
