#include "game/props/bomb.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/data/sound_setting.h"
#include "game/ragdoll/ground.h"
#include "game/run/game_controller.h"

namespace ts::game {

void Bomb::start() {
    if (const GameController* gc = GameController::instance())
        explodeAudio = gc->explodeAudio;
}

int Bomb::useKit() {
    --useCount;
    BlowUp();
    return useCount;
}

bool Bomb::triggeredBy(float speed) const {
    // nearbyint rounds in the current mode, which is to nearest with halves to even.
    return triggerForce < std::nearbyint(speed);
}

void Bomb::onCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->getComponent<Ground>())
        return;
    // Against moving ground both speeds count. Against fixed ground the relative
    // velocity is the bomb's own as it struck (taken before the solver stopped it).
    const float speed = collision.rigidbody ? collision.relativeVelocity.magnitude() +
                                                  collision.rigidbody->velocity().magnitude()
                                            : collision.relativeVelocity.magnitude();
    if (triggeredBy(speed))
        BlowUp();
}

void Bomb::BlowUp() {
    if (blown_)
        return;
    blown_ = true;
    explode(blowRadius, blowForce * 1.5f, shakeDuration);
    if (AudioSource* a = explodeAudio.get(); a && soundOn())
        a->playOneShot(explosionClip);
    world().destroy(&gameObject());
}

}  // namespace ts::game
