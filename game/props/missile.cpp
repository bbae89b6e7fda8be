#include "game/props/missile.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/run/game_controller.h"

namespace ts::game {

int Missile::useKit() {
    --useCount;
    startRoutine(launch());
    return useCount;
}

Routine Missile::launch() {
    if (AudioSource* a = missileSound.get()) a->playOneShot(missileSizzleClip);
    if (GameObject* trail = trailRenderer.get()) trail->setActive(true);
    const Time& time = world().time();
    float elapsed = 0;
    while (elapsed < launchDuration) {
        if (Rigidbody* body = rigidbody.get()) body->addForce(Vec3::up() * launchForce * time.timeScale());
        elapsed += time.deltaTime();
        co_await nextFixedStep();
    }
    Detach();
    blowUp();
}

void Missile::blowUp() {
    if (AudioSource* a = missileSound.get()) {
        a->playOneShot(missileExplosionClip);
        if (missileExplosionClip) {
            a->transform().setParent(nullptr, true);
            world().destroy(&a->gameObject(), missileExplosionClip->length() + 0.1f);
        }
    }
    explode(blowRadius, blowForce, shakeDuration);
    if (const GameController* gc = GameController::instance()) {
        if (GameObject* button = gc->useKitButton.get()) button->setActive(false);
    }
    world().destroy(&gameObject());
}

}  // namespace ts::game
