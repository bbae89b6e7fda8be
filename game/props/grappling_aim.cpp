/*
 * Turns a camera marker into a point on the z = 0 plane and casts a 2D ray toward such a point.
 * Both helpers answer with an empty optional when there is nothing to aim at or hit.
 */
#include "game/props/grappling_aim.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/camera/ingame_camera.h"
#include "game/run/game_controller.h"

namespace ts::game {

std::optional<Vec3> aimPoint(AimMarker marker) {
    const GameController* gc = GameController::instance();
    const IngameCamera* cam = gc ? gc->iCamera.get() : nullptr;
    if (!cam)
        return std::nullopt;
    const GameObject* point =
        (marker == AimMarker::Rope ? cam->ropeTargetPoint : cam->batManTargetPoint).get();
    if (!point)
        return std::nullopt;
    const Vec3 p = point->transform().position();
    return Vec3{p.x, p.y, 0};
}

std::optional<RaycastHit> castToward(World& world, const Vec3& from, const Vec3& to, float maxDistance,
                                     LayerMask mask) {
    const Vec2 direction = (to - from).xy();
    // Coinciding points give no direction to normalise, so this counts as a miss.
    if (direction.length() < 1e-6f)
        return std::nullopt;
    // The ray runs on past `to`: with the target 5 units away and maxDistance 100, a collider at
    // 60 still counts.
    return world.system<Physics>().raycast(from.xy(), direction.normalized(), maxDistance, mask);
}

}  // namespace ts::game
