/*
 * Carries a blade from launch to blast. shoot() starts the flight, and attach() either blows it up
 * at once on a collider without a body, or sticks it, pushes the body and starts fuse(), which
 * ends in BlowUp().
 */
#include "game/props/exploding_blade.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/data/sound_setting.h"
#include "game/props/launcher.h"
#include "game/run/game_time_manager.h"

namespace ts::game {

void ExplodingBlade::shoot() {
    takeOff(*this);
    if (AudioSource* audio = explodeAudio.get(); audio && flyClip && soundOn())
        audio->playOneShot(flyClip);
}

void ExplodingBlade::attach(Collider& c) {
    if (!canAttach || c.isTrigger())
        return;
    // Both end here, so a second contact during the fuse cannot stick it again or start another
    // fuse.
    canAttach = flying = false;
    Rigidbody* body = c.attachedRigidbody();
    if (!body) {
        BlowUp();
        return;
    }
    Collider* own = collider ? collider.get() : getComponent<Collider>();
    if (!own)
        return;
    joint_ = launch::stick(*own, c);
    launch::hurtDollPart(*own, c, speed);
    body->addForce(shootVector * kImpulse, ForceMode::Impulse);
    startRoutine(fuse());
}

Routine ExplodingBlade::fuse() {
    co_await seconds(kFuse);
    const FixedJoint* joint = joint_.get();
    // The joint may have broken or lost its body during the wait; then the blast comes without
    // slow motion.
    const bool held = joint && !joint->broken() && joint->connectedBody();
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    if (GameTimeManager* time = GameTimeManager::instance(); held && player && player->Slow() && time)
        time->slowTime(kSlow);
    BlowUp();
}

}  // namespace ts::game
