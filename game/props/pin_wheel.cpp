#include "game/props/pin_wheel.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"

namespace ts::game {

int PinWheel::useKit() {
    if (useCount > 0) {
        stopRoutine(push_);
        push_ = startRoutine(launch());
        --useCount;
    }
    return useCount;
}

bool PinWheel::pushing() const {
    return world().scheduler().isRunning(push_);
}

Routine PinWheel::launch() {
    if (AudioSource* a = pinWheelSound.get())
        a->playOneShot(pinWheelClip);
    if (GameObject* f = fan.get())
        f->setActive(true);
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
    if (GameObject* f = fan.get())
        f->setActive(false);
}

}  // namespace ts::game
