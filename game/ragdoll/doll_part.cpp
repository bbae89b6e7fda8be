/*
 * Carries one body part from contact to consequences. A collision becomes whole-number damage from
 * its speed, and Damage is the gate that collisions, fire and laser share before colour, sound,
 * events and perhaps the bone follow. awake gathers the sprites and the joint, start retries the
 * neighbour, and setPart has to supply the owner before damage has any effect. update polls
 * instead of being told: it notices that the joint is gone and runs the colour fade. The bone and
 * the trail are switched off by timed routines.
 */
#include "game/ragdoll/doll_part.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/storage.h"
#include "game/data/sound_setting.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/game_particles_manager.h"
#include "game/run/game_controller.h"
#include "game/run/game_time_manager.h"
#include "game/settings/settings.h"

namespace ts::game {
namespace {

bool listed(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// These names get slow motion and the sting when they break; other parts only show the bone and
// play the crack.
bool isVital(const std::string& name) {
    return name == "Head" || name == "Hip" || name == "Spine" || name == "Chest";
}

// Sprites that keep their own colour and drawing order: costume pieces and the like.
bool keepsOwnLook(const SpriteRenderer& sprite) {
    const GameObject& go = sprite.gameObject();
    return go.name() == "rrr" || go.compareTag("SpecialPart");
}

}  // namespace

Doll* DollPart::doll() const {
    return doll_.get();
}

int DollPart::minDamage() const {
    const Doll* d = doll();
    return d ? d->minDamage : 0;
}

void DollPart::awake() {
    for (GameObject* child : transform().children()) {
        SpriteRenderer* sprite = child->getComponent<SpriteRenderer>();
        if (!sprite)
            continue;
        // The match is on a substring, and a later match replaces an earlier one. Keeping the bone
        // out of listSprite means that setColor and the drawing order set in setPart do not touch
        // it.
        if (child->name().find("bone") != std::string::npos) {
            boneSpite = child;
        } else {
            listSprite.emplace_back(sprite);
        }
    }
    rigidbody = getComponent<Rigidbody>();
    partHingeJoint = getComponent<HingeJoint>();
    if (HingeJoint* joint = partHingeJoint.get()) {
        teared = false;
        if (Rigidbody* other = joint->connectedBody())
            connected = other->getComponent<DollPart>();
    } else {
        // A part made without a hinge joint counts as torn from the beginning, so update does not
        // raise OnTear for a joint that was never there.
        teared = true;
    }
}

void DollPart::start() {
    GroundDetector::start();
    // The neighbour may have got its part after this one.
    if (!connected) {
        if (HingeJoint* joint = partHingeJoint.get(); joint && joint->connectedBody()) {
            connected = joint->connectedBody()->getComponent<DollPart>();
        }
    }
}

void DollPart::setAudioComponent(GameObject* audioComponent) {
    if (!audioComponent)
        return;
    const Transform& t = audioComponent->transform();
    if (GameObject* hit = t.child(0))
        hitAudio = hit->getComponent<AudioSource>();
    if (GameObject* crack = t.child(1))
        boneBreakAudio = crack->getComponent<AudioSource>();
}

void DollPart::setPart(Doll* owner, float damageMulti, Color base, int orderInLayer, int jointBreakForce,
                       bool red, bool oldDoll) {
    doll_ = owner;
    partDamageMulti = damageMulti;
    baseColor = base;
    redDoll = red;
    if (HingeJoint* joint = partHingeJoint.get()) {
        joint->setBreakForce(static_cast<float>(jointBreakForce));
        joint->setBreakTorque(static_cast<float>(jointBreakForce));
    }
    for (const Ref<SpriteRenderer>& ref : listSprite) {
        SpriteRenderer* sprite = ref.get();
        if (sprite && !keepsOwnLook(*sprite))
            sprite->sortingOrder = orderInLayer;
    }
    // Any other doll keeps its sprites' own colours until its first counted hit; the fade after
    // that ends on baseColor.
    if (oldDoll)
        setColor(baseColor);
}

void DollPart::setColor(Color c) {
    for (const Ref<SpriteRenderer>& ref : listSprite) {
        SpriteRenderer* sprite = ref.get();
        if (sprite && !keepsOwnLook(*sprite))
            sprite->color = c;
    }
}

void DollPart::update() {
    // The reference reads empty once the joint is gone, and teared makes the tear reported a
    // single time.
    if (!partHingeJoint && !teared) {
        teared = true;
        OnTear.raise(this);
        // The part left behind bleeds where this one was.
        GameParticlesManager* particles = GameParticlesManager::instance();
        Doll* d = doll();
        if (particles && d && connected)
            particles->showTearParticle(d->bloodTearPrefab, connected.get());
    }
    if (lerping > 0) {
        lerping -= world().time().deltaTime();
        // The last step can take lerping below zero; the clamp turns that into weight 0, so the
        // fade ends exactly on baseColor. With hitTime 2 and 0.5 seconds left the weight is 0.25,
        // a quarter of the way from baseColor to the hit colour.
        const float weight = clamp01(lerping / hitTime);
        color = lerp(baseColor, redDoll ? hitColor2 : hitColor, weight);
        setColor(color);
    }
}

void DollPart::onCollisionEnter(const Collision& collision) {
    GroundDetector::onCollisionEnter(collision);
    if (!doll())
        return;
    // The cast drops the fraction: a relative speed of 7.9 with multiplier 1.25 gives 9.875, which
    // counts as 9.
    const int damage = static_cast<int>(collision.relativeVelocity.magnitude() * partDamageMulti);
    Damage(damage, collision.contactCount > 0 ? collision.contact(0).point : transform().position());
}

void DollPart::Damage(int damage, const Vec3& position) {
    Doll* d = doll();
    if (!d || listed(d->listTearedPart, gameObject().name()) || damage <= d->minDamage)
        return;
    // A new hit during a fade starts it again at full length.
    lerping = hitTime;
    setColor(hitColor);
    if (soundOn() && d->allowSound) {
        if (AudioSource* a = hitAudio.get())
            a->play();
    }
    OnHit.raise(damage, this);
    if (GameParticlesManager* particles = GameParticlesManager::instance()) {
        particles->ShowHeroBloodParticle(position, d->id);
    }
    // The bone is shown before the event goes out because showBone reads listBreakPart. A listener
    // that recorded the part there first would make this break look like a repeat and cost it the
    // slow motion.
    if (damage > d->partBreakForce) {
        showBone();
        OnBoneBreak.raise(damage, this);
    }
}

// The blood here is drawn ahead of the checks in Damage, so a torn-off part still bleeds in fire,
// and a burn that counts asks for blood twice. The 1000 passes as a hit while minDamage is below
// it, and breaks the bone while partBreakForce is below it.
void DollPart::DamageFire(const Vec3& position) {
    if (GameParticlesManager* particles = GameParticlesManager::instance(); particles && doll()) {
        particles->ShowHeroBloodParticle(position, doll()->id);
    }
    Damage(1000, position);
}

void DollPart::DamageLaser(const Vec3& position) {
    DamageFire(position);
}

void DollPart::showBone() {
    Doll* d = doll();
    const std::string& name = gameObject().name();
    if (isVital(name) && d && !listed(d->listBreakPart, name)) {
        if (GameTimeManager* time = GameTimeManager::instance())
            time->slowTime(boneShowTime);
        GameController* gc = GameController::instance();
        AudioSource* sting = gc ? gc->gameActive.get() : nullptr;
        // A sting that is still sounding is left to finish, so several vital breaks close together
        // do not stack it.
        if (sting && !sting->isPlaying() && soundOn())
            sting->playOneShot(gc->gameActiveClip);
    }
    startRoutine(boneRoutine());
    if (soundOn() && d && d->allowSound) {
        if (AudioSource* a = boneBreakAudio.get())
            a->play();
    }
}

Routine DollPart::boneRoutine() {
    // An earlier break's routine keeps running: the first to end hides the bone.
    // With the gore setting off the bone stays hidden; the break itself is the same.
    GameObject* shown = boneSpite.get();
    if (shown && settings::goreShown(world().system<Storage>().prefs()))
        shown->setActive(true);
    co_await seconds(boneShowTime);
    // The reference is read again after the wait, since the bone object may have gone in the
    // meantime.
    if (GameObject* bone = boneSpite.get())
        bone->setActive(false);
}

void DollPart::SetSpring(float springForce, float damper, float angle) {
    HingeJoint* joint = partHingeJoint.get();
    if (!joint)
        return;
    joint->setSpring({springForce, damper, angle});
    joint->setUseSpring(true);
}

void DollPart::SetSpring(float springForce, float damper) {
    if (HingeJoint* joint = partHingeJoint.get())
        SetSpring(springForce, damper, joint->angle());
}

void DollPart::ChangePitch(float pitch) {
    if (AudioSource* a = hitAudio.get())
        a->setPitch(pitch);
    if (AudioSource* a = boneBreakAudio.get())
        a->setPitch(pitch);
}

void DollPart::IgnoreCollider(Collider* c) {
    if (Doll* d = doll())
        d->IngnoreCollider(c);
}

void DollPart::SuckedIntoTornado(const Vec3& point, float force) {
    const Vec3 from = transform().position();
    // The weight is a share of the distance still left, so the pull weakens as the part gets
    // close: force 2 over a step of 0.02 seconds covers 4% of the way.
    const float weight = world().time().deltaTime() * force;
    const Vec3 to = lerp(from, point, weight);
    // Depth is set to 0 whatever the target's z, which keeps the part in the flat world's plane.
    transform().setPosition({to.x, to.y, 0});
}

void DollPart::PushIntoTornado(float force) {
    Rigidbody* rb = rigidbody.get();
    if (!rb)
        return;
    const Vec3 p = transform().position();
    // Only the vertical share is scaled by force: a part at (3, 5) with force 10 gets (3, 40), and
    // one below y = 1 is pushed down when force is positive.
    rb->addForce({p.x, (p.y - 1) * force, 0}, ForceMode::Force);
}

GameObject* DollPart::trail() const {
    const GameObject* holder = transform().child(3);
    return holder ? holder->transform().child(0) : nullptr;
}

void DollPart::TrailsON() {
    // A trail lit again before it went out burns on.
    stopRoutine(trailsOff_);
    if (GameObject* t = trail())
        t->setActive(true);
}

void DollPart::TrailsOFF() {
    // Cancelling the earlier countdown makes the 5 seconds run from the latest call. Without it
    // the old routine would run on with its handle overwritten, out of reach of TrailsON.
    stopRoutine(trailsOff_);
    trailsOff_ = startRoutine(trailsOffLater());
}

Routine DollPart::trailsOffLater() {
    co_await seconds(5);
    if (GameObject* t = trail())
        t->setActive(false);
}

}  // namespace ts::game
