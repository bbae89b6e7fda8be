/*
 * With sceneView on, fixedUpdate boxes the live targets through targetBounds and hands the box to
 * frame, which moves and sizes the camera. GetTargets copies the current level's points, so the
 * list does not follow a later level change by itself. OverviewMinimap only chooses the sprite.
 */
#include "game/camera/camera_overview.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_sprite.h"
#include "game/run/game_controller.h"
#include "game/run/level.h"

namespace ts::game {

void CameraOverview::GetTargets() {
    const GameController* gc = GameController::instance();
    const Level* level = gc ? gc->currentLevel.get() : nullptr;
    targets = level ? level->points : std::vector<Ref<GameObject>>{};
}

Bounds CameraOverview::targetBounds() const {
    Bounds b = Bounds::none();
    for (const Ref<GameObject>& t : targets) {
        if (const GameObject* go = t.get())
            b.encapsulate(go->transform().position().xy());
    }
    return b;
}

float CameraOverview::zoomFor(float width) const {
    // With the defaults, width 25 gives 25 / 50 = 0.5 and so 25; past 50 the clamp holds it at 40.
    return lerp(maxZoom, minZoom, clamp01(width / zoomLimiter));
}

void CameraOverview::frame(Camera& camera, const Bounds& bounds, float dt) {
    const Vec2 centre = bounds.center();
    newPosition = Vec3{centre.x, centre.y, 0} + offset2;
    // Overwrites the z brought in by offset2, so only its x and y shift the camera.
    newPosition.z = -10;
    camera.transform().setPosition(newPosition);
    const Vec2 size = bounds.size();
    targetX = size.x / 1.5f;
    targetY = size.y / 1.5f;
    camera.orthographicSize = std::max(targetX, targetY);
    fieldOfView = lerp(fieldOfView, zoomFor(size.x), dt);
}

void CameraOverview::fixedUpdate() {
    if (!sceneView || targets.empty())
        return;
    Camera* camera = cam.get() ? cam.get() : gameObject().getComponent<Camera>();
    const Bounds bounds = targetBounds();
    // The list can hold entries whose objects are all gone; the camera then keeps its last
    // framing.
    if (!camera || bounds.empty())
        return;
    frame(*camera, bounds, world().time().deltaTime());
}

UISprite* OverviewMinimap::target() const {
    const GameController* gc = GameController::instance();
    const GameObject* shown = gc ? gc->minimap.get() : nullptr;
    return shown ? shown->getComponent<UISprite>() : nullptr;
}

}  // namespace ts::game
