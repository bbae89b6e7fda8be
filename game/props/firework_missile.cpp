/*
 * Drives the launch as a routine: each physics step pushes the part from PartToPush() until
 * launchDuration has passed, then explo bursts.
 */
#include "game/props/firework_missile.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/props/explosive.h"
#include "game/props/vehicle_part.h"

namespace ts::game {

void FireworkMissile::startEngine(float amount, Doll*) {
    releaseParts();
    // A second launch replaces the running thrust instead of adding to it.
    stopAllRoutines();
    startRoutine(thrust(amount));
}

Routine FireworkMissile::thrust(float amount) {
    float elapsed = 0;
    while (elapsed < launchDuration) {
        co_await nextFixedStep();
        const Time& time = world().time();
        Rigidbody* body = PartToPush()->rigidbody.get();
        const GameObject* from = startpush.get();
        const GameObject* to = endpush.get();
        if (body && from && to) {
            // Left unnormalised: points 0.5 apart with launchForce 1000 and amount 1 give a force
            // of 500 at time scale 1.
            const Vec3 along = from->transform().position() - to->transform().position();
            body->addForce(along * (launchForce * amount * time.timeScale()));
        }
        elapsed += time.fixedDeltaTime();
    }
    if (Explosive* e = explo.get())
        e->BlowUp();
}

}  // namespace ts::game
