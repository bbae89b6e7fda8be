/*
 * Launches the doll by an impulse on its hip along the hip's own up direction; the sound does not
 * depend on there being a hip to push.
 */
#include "game/props/canon.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/data/sound_setting.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/doll_part.h"

namespace ts::game {

void Canon::startEngine(float amount, Doll* d) {
    // The cannon itself does not move: only the doll flies.
    DollPart* hip = d ? d->getPart("Hip") : nullptr;
    Rigidbody* body = hip ? hip->rigidbody.get() : nullptr;
    if (body) {
        const Vec3 up = hip->transform().up();
        // With shootForce 300, amount 0 gives 300 and amount 1 gives 450.
        body->addForce(up * (shootForce + shootForce * amount * 0.5f), ForceMode::Impulse);
    }
    if (soundOn() && allowSound) {
        if (AudioSource* a = shootAudio.get())
            a->play();
    }
}

}  // namespace ts::game
