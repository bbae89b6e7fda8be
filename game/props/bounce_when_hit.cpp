/*
 * Turns a doll part's touch into an impulse on that part and a sound; a touch without a DollPart,
 * a body or a contact point is ignored.
 */
#include "game/props/bounce_when_hit.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/data/sound_setting.h"
#include "game/ragdoll/doll_part.h"

namespace ts::game {

void BounceWhenHit::awake() {
    AudioSource* audio = gameObject().addComponent<AudioSource>();
    audio->setPlayOnAwake(false);
    ballAudio = audio;
}

void BounceWhenHit::onCollisionEnter(const Collision& collision) {
    DollPart* part = collision.gameObject ? collision.gameObject->getComponent<DollPart>() : nullptr;
    Rigidbody* body = part ? part->rigidbody.get() : nullptr;
    if (!body || collision.contactCount < 1)
        return;
    // Only the direction comes from the positions: contact at (0, 0) and body at (3, 4) give (0.6,
    // 0.8), so force 40 pushes by (24, 32).
    body->addForce((body->position() - collision.contact(0).point).normalized() * force, ForceMode::Impulse);
    if (AudioSource* audio = ballAudio.get(); audio && soundOn())
        audio->playOneShot(bounceClip);
}

}  // namespace ts::game
