/*
 * Tests the target's collider box against the camera every frame and leaves the answer in
 * isVisible for others to read.
 */
#include "game/ragdoll/is_visible_by_cam.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace ts::game {

void IsVisibleByCam::start() {
    // The follow camera is the scene's main camera.
    if (!cam)
        cam = Camera::main(world());
}

void IsVisibleByCam::update() {
    Camera* camera = cam.get();
    // Without a camera isVisible keeps its last value; without a target or collider it turns
    // false.
    if (!camera)
        return;
    const GameObject* target = go.get();
    const Collider* collider = target ? target->getComponent<Collider>() : nullptr;
    if (!collider) {
        isVisible = false;
        return;
    }
    const Collider::Bounds b = collider->bounds();
    isVisible = camera->sees(Bounds{b.min, b.max});
}

}  // namespace ts::game
