/*
 * Hauls a body to the right for a fixed time after its line catches. StartSkill starts the rope
 * routine, which casts the ray and opens and closes the allowMove window; update does the hauling
 * and the drawing while that window lasts.
 */
#include "game/props/grapplingg.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"

namespace ts::game {

void Grapplingg::awake() {
    if (LineRenderer* l = line.get())
        l->setEnabled(false);
    rb = getComponent<Rigidbody>();
}

void Grapplingg::StartSkill() {
    if (const std::optional<Vec3> aim = aimPoint(AimMarker::Rope))
        startRoutine(rope(*aim));
}

Routine Grapplingg::rope(Vec3 aim) {
    targetPosition = {aim.x, aim.y, 0};
    LineRenderer* l = line.get();
    if (l)
        l->positions.assign(2, Vec3{});
    if (const auto hit = castToward(world(), transform().position(), targetPosition, kReach, layerMask)) {
        targetPosition = hit->point;
        if (l)
            l->setEnabled(true);
        allowMove = true;
    }
    co_await seconds(kPullTime);
    allowMove = false;
    // Looked up again because the renderer may have gone during the wait, which would leave `l`
    // dangling.
    if (LineRenderer* still = line.get())
        still->setEnabled(false);
}

void Grapplingg::update() {
    if (LineRenderer* l = line.get(); l && l->positions.size() == 2) {
        const GameObject* from = startPoint.get();
        l->positions[0] = from ? from->transform().position() : transform().position();
        l->positions[1] = targetPosition;
    }
    // The pull ignores where the line caught; rewriting the velocity each frame holds the speed
    // against gravity and drag.
    if (Rigidbody* body = rb.get(); body && allowMove)
        body->setVelocity(Vec3::right() * moveSpeed);
}

}  // namespace ts::game
