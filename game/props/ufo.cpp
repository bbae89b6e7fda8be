/*
 * Replaces the wheel drive with a timed push: the parts are released, then fly() pushes one of
 * them on physics steps until flyTime has elapsed.
 */
#include "game/props/ufo.h"

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/props/vehicle_part.h"

namespace ts::game {

void UFO::startEngine(float, Doll*) {
    releaseParts();
    // A repeated launch starts the push over instead of adding a second one.
    stopAllRoutines();
    startRoutine(fly());
}

Routine UFO::fly() {
    float elapsed = 0;
    while (elapsed < flyTime) {
        co_await nextFixedStep();
        const float dt = world().time().fixedDeltaTime();
        if (Rigidbody* body = PartToPush()->rigidbody.get())
            body->addForce((Vec3{0, 1, 0} + Vec3{1, 0, 0}) * (flyForce * dt));
        elapsed += dt;
    }
}

}  // namespace ts::game
