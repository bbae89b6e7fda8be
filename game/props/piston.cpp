#include "game/props/piston.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"

namespace ts::game {

void Piston::start() {
    if (random) {
        time = world().random().range(0.3f, 0.65f);
        delay = world().random().range(0.0f, 0.12f);
    }
    speed = amount / time;
    stopAllRoutines();
    startRoutine(stroke());
}

float Piston::step(float direction) {
    Rigidbody* ram = mover.get();
    if (!ram)
        return 0;
    const float dt = world().time().fixedDeltaTime();
    // From where the last move sent it: a move asked for before the physics has stepped
    // (the first, made when the piston starts) is not lost.
    target_ = target_ + ram->transform().up() * (direction * speed * dt);
    ram->movePosition(target_);
    return std::fabs(speed * dt);
}

Routine Piston::stroke() {
    if (Rigidbody* ram = mover.get()) {
        ram->transform().setLocalPosition({});
        target_ = ram->transform().position();
    }
    for (;;) {
        float travelled = 0;
        while (travelled < amount) {
            travelled += step(-1);
            co_await nextFixedStep();
        }
        co_await seconds(delay);
        co_await nextFixedStep();
        travelled = 0;
        while (travelled < amount) {
            travelled += step(+1);
            co_await nextFixedStep();
        }
    }
}

}  // namespace ts::game
