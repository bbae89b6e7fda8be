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
    if (AudioSource* a = missileSound.get())
        a->playOneShot(missileSizzleClip);
    if (GameObject* trail = trailRenderer.get())
        trail->setActive(true);
    const Time& time = world().time();
    float elapsed = 0;
    // Each physics step gets one push: the wait comes first, so a use from a button
    // between steps does not push twice in the step that follows.
    while (elapsed < launchDuration) {
        co_await nextFixedStep();
        if (Rigidbody* body = rigidbody.get())
            body->addForce(Vec3::up() * launchForce * time.timeScale());
        elapsed += time.deltaTime();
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
        if (GameObject* button = gc->useKitButton.get())
            button->setActive(false);
    }
    world().destroy(&gameObject());
}

}  // namespace ts::game
