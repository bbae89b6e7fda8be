/*
 * Decides when an explosive goes off and carries out its blast. onEnable() fetches the body and
 * the shared sound source, onCollisionEnter() passes the speeds of a hit to setsOff(), and
 * BlowUp() pushes the bodies around it, shows the particle, shakes the camera, plays the sound and
 * destroys the object. Other code may call BlowUp() directly, so blown_ is what keeps the blast
 * single.
 */
#include "game/props/explosive.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/ingame_camera.h"
#include "game/data/sound_setting.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/doll_part.h"
#include "game/ragdoll/game_particles_manager.h"
#include "game/run/game_controller.h"

namespace ts::game {

void Explosive::onEnable() {
    rigidbody = getComponent<Rigidbody>();
    if (GameController* gc = GameController::instance())
        explodeAudio = gc->explodeAudio;
}

bool Explosive::setsOff(float relativeSpeed, float otherSpeed) const {
    // The sum is cut to a whole number before the strict comparison: with triggerForce 10, speeds
    // 6.5 + 4.4 = 10.9 become 10 and do nothing, while 7 + 4 = 11 sets it off.
    return triggerForce < static_cast<float>(static_cast<int>(relativeSpeed + otherSpeed));
}

void Explosive::onCollisionEnter(const Collision& collision) {
    // Static geometry (no body) never sets it off: a barrel may rest on the floor for ever.
    if (!collision.rigidbody)
        return;
    if (setsOff(collision.relativeVelocity.magnitude(), collision.rigidbody->velocity().magnitude()))
        BlowUp();
}

void Explosive::BlowUp() {
    // Two hits in one step would otherwise blow it up twice before it goes.
    if (blown_)
        return;
    blown_ = true;
    const Vec3 origin = transform().position();
    bool dollHandled = false;
    // The search is by collider, so a body with several colliders in range can be pushed once for
    // each.
    for (Collider* c : world().system<Physics>().overlapCircle(origin.xy(), blowRadius)) {
        GameObject& go = c->gameObject();
        if (&go == &gameObject())
            continue;
        Rigidbody* body = nullptr;
        Vec3 target;
        DollPart* part = go.getComponent<DollPart>();
        Doll* doll = part ? part->doll() : nullptr;
        DollPart* hip = doll ? doll->getPart("Hip") : nullptr;
        // dollHandled covers the whole blast, so with two dolls in range only the first one found
        // gets the hip throw.
        if (hip && hip->rigidbody && !dollHandled) {
            // The first part caught throws the whole doll from its hip; the parts found
            // after it get their own push below.
            doll->NoVelocity();
            body = hip->rigidbody.get();
            target = hip->transform().position();
            dollHandled = true;
        } else if (Rigidbody* own = c->attachedRigidbody()) {
            body = own;
            target = go.transform().position();
        } else if (Rigidbody* up = go.transform().parent()
                                       ? go.transform().parent()->getComponent<Rigidbody>()
                                       : nullptr) {
            // A collider with no body of its own passes the push to its parent's.
            body = up;
            target = up->position();
        } else {
            continue;
        }
        // Normalised, so the push is blowForce in strength whether the body is near or at the rim.
        body->addForce((target - origin).normalized() * blowForce, ForceMode::Impulse);
    }
    if (GameParticlesManager* fx = GameParticlesManager::instance()) {
        if (explodingIronManRocket) {
            fx->ShowExplodeIronManRocketParticle(origin);
        } else {
            fx->showExplodeParticle(origin);
        }
    }
    GameController* gc = GameController::instance();
    if (IngameCamera* camera = gc ? gc->iCamera.get() : nullptr)
        camera->Shake(shakeDuration, 0.5f);
    if (AudioSource* audio = explodeAudio.get(); audio && soundOn())
        audio->playOneShot(explosionClip);
    world().destroy(&gameObject());
}

}  // namespace ts::game
