/*
 * Launches the arrow and settles what each hit does. shoot() hands the flight to takeOff, and
 * attach() then tests a collider in order: explosive, bomb, trigger area, anything else. Only the
 * last case sticks, and it ends the flight; the first two destroy the arrow.
 */
#include "game/props/arrow.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/data/sound_setting.h"
#include "game/props/bomb.h"
#include "game/props/explosive.h"
#include "game/props/launcher.h"

namespace ts::game {

void Arrow::awake() {
    AudioSource* audio = gameObject().addComponent<AudioSource>();
    audio->setPlayOnAwake(false);
    audio->setVolume(0.1f);
    arrowAudio = audio;
}

void Arrow::shoot() {
    takeOff(*this);
    play(shootClip);
}

void Arrow::attach(Collider& c) {
    if (!canAttach)
        return;
    // A barrel or a bomb goes off, and the arrow goes with it.
    if (Explosive* e = launch::onColliderOrBody<Explosive>(c)) {
        e->BlowUp();
        world().destroy(&gameObject());
        return;
    }
    if (Bomb* bomb = launch::onColliderOrBody<Bomb>(c)) {
        bomb->BlowUp();
        world().destroy(&gameObject());
        return;
    }
    // Tested after the explosives, so a barrel whose collider is a trigger still goes off.
    if (c.isTrigger())
        return;
    Collider* own = collider ? collider.get() : getComponent<Collider>();
    if (!own)
        return;
    // Cleared before sticking, so later contacts return at the top of attach().
    canAttach = flying = false;
    launch::stick(*own, c);
    launch::hurtDollPart(*own, c, speed);
    play(hitClip);
    if (Rigidbody* body = c.attachedRigidbody())
        body->addForce(shootVector * kImpulse, ForceMode::Impulse);
}

void Arrow::play(const std::shared_ptr<const AudioClip>& clip) {
    if (AudioSource* audio = arrowAudio.get(); audio && clip && soundOn())
        audio->playOneShot(clip);
}

}  // namespace ts::game
