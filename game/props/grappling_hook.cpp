/*
 * Reels a body toward the point its line catches. StartSkill casts the ray and, on a hit, sets
 * allowMove; update then rewrites the velocity each frame and clears the flag once the body is
 * near enough.
 */
#include "game/props/grappling_hook.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"

namespace ts::game {

void GrapplingHook::awake() {
    if (LineRenderer* l = line.get())
        l->setEnabled(false);
    rb = getComponent<Rigidbody>();
}

void GrapplingHook::StartSkill() {
    const std::optional<Vec3> aim = aimPoint(AimMarker::BatMan);
    if (!aim)
        return;
    targetPosition = {aim->x, aim->y, 0};
    LineRenderer* l = line.get();
    // Placeholders: update needs two points and overwrites both.
    if (l)
        l->positions.assign(2, Vec3{});
    if (const auto hit = castToward(world(), transform().position(), targetPosition, kReach, layerMask)) {
        targetPosition = hit->point;
        if (l)
            l->setEnabled(true);
        allowMove = true;
    }
}

void GrapplingHook::update() {
    const Vec3 here = transform().position();
    if (LineRenderer* l = line.get(); l && l->positions.size() == 2) {
        l->positions[0] = here;
        l->positions[1] = targetPosition;
    }
    // At moveSpeed 3, a body 20 units away gets 60 units/s, and at 12 units 36. Once allowMove is
    // off, the body keeps the last velocity set here.
    if (Rigidbody* body = rb.get(); body && allowMove)
        body->setVelocity((targetPosition - here) * moveSpeed);
    distance = ts::distance(here, targetPosition);
    if (distance <= kNear) {
        allowMove = false;
        if (LineRenderer* l = line.get())
            l->setEnabled(false);
    }
}

}  // namespace ts::game
