#include "game/content/levels/level_mover.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"

namespace ts::game {

void LevelMover::start() {
    home_ = transform().position();
    startedAt_ = world().time().time();
    if (Rigidbody* body = getComponent<Rigidbody>()) {
        body->setAngularVelocity(spinDegreesPerSecond * std::numbers::pi_v<float> / 180);
    }
}

void LevelMover::fixedUpdate() {
    Rigidbody* body = getComponent<Rigidbody>();
    if (!body || (travel.x == 0 && travel.y == 0) || period <= 0)
        return;
    // The velocity that brings the part to where it should be at the end of this step, so
    // rounding never lets it drift off its path.
    const float dt = world().time().fixedDeltaTime();
    if (dt <= 0)
        return;
    const double t = world().time().time() - startedAt_ + dt;
    const float share = 0.5f - 0.5f * static_cast<float>(std::cos(2 * std::numbers::pi * t / period));
    const Vec3 target = home_ + Vec3{travel.x * share, travel.y * share, 0};
    body->setVelocity((target - transform().position()) / dt);
}

}  // namespace ts::game
