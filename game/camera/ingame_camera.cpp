#include "game/camera/ingame_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_controller.h"

namespace ts::game {

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec2 change = current - target;
    const Vec2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * exp;
    return target + (change + temp) * exp;
}

void IngameCamera::lateUpdate() {
    GameController* gc = GameController::instance();
    Doll* doll = gc ? gc->currentDoll.get() : nullptr;
    if (!doll) return;
    const GameObject* follow = doll->transformToFollow();
    if (!follow) return;
    const Vec3 at = follow->transform().position();
    if (GameObject* point = gc->camFollow.get()) point->transform().setPosition({at.x, at.y, 0});
    const float dt = world().time().deltaTime();
    if (dt <= 0) return;
    Transform& t = transform();
    const Vec3 now = t.position();
    const Vec2 next = smoothDamp(now.xy(), at.xy() + offset, velocity_, smoothTime, dt);
    t.setPosition({next.x, next.y, now.z});
}

}  // namespace ts::game
