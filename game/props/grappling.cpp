/*
 * Swings a body from the point its line catches. StartSkill turns the camera marker into an aim
 * and starts the swing routine, which casts the ray, builds the hinge, waits, then takes the hinge
 * down. In between, update redraws the line from the body to grapPoint.
 */
#include "game/props/grappling.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"

namespace ts::game {

void Grappling::awake() {
    if (LineRenderer* l = line.get())
        l->setEnabled(false);
}

void Grappling::StartSkill() {
    if (const std::optional<Vec3> aim = aimPoint(AimMarker::Rope))
        startRoutine(swing(*aim));
}

Routine Grappling::swing(Vec3 aim) {
    _targetPosition = {aim.x, aim.y, 0};
    if (LineRenderer* l = line.get())
        l->setEnabled(true);
    const auto hit = castToward(world(), transform().position(), _targetPosition, maxDistance, layerMask);
    if (hit && getComponent<Rigidbody>()) {
        grapPoint = hit->point;
        HingeJoint* pin = gameObject().addComponent<HingeJoint>();
        // The anchor is in the body's own space, so the world-space catch point is converted
        // first.
        pin->setAnchor(
            transform().inverseTransformPoint(grapPoint).xy());  // the other end is the world, there
        pin->setEnableCollision(false);
        joint = pin;
        // Two points are what update checks for before it draws; both start at the catch.
        if (LineRenderer* l = line.get())
            l->positions.assign(2, grapPoint);
    }
    co_await seconds(kSwingTime);
    if (LineRenderer* l = line.get()) {
        l->positions.clear();
        l->setEnabled(false);
    }
    // Disabled first so the body swings free at once, ahead of the component's removal.
    if (HingeJoint* pin = joint.get()) {
        pin->setEnabled(false);
        world().destroy(pin);
    }
    joint.reset();
}

void Grappling::update() {
    LineRenderer* l = line.get();
    if (!l || !joint || l->positions.size() != 2)
        return;
    l->positions[0] = transform().position();
    l->positions[1] = grapPoint;
}

}  // namespace ts::game
