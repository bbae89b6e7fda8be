#pragma once
// CameraOverview: the mini-map camera. Every physics step it frames the whole level —
// every one of the level's overview points — from 10 units back, sized to the larger
// of the points' spread across and up, shifted by `offset2`.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/bounds.h"
#include "game/camera/camera_picture.h"

namespace ts {
class Camera;
}

namespace ts::game {

class CameraOverview : public Component {
public:
    Ref<Camera> cam;                       // the camera framed; this object's when unset
    bool sceneView = false;                // framing on
    std::vector<Ref<GameObject>> targets;  // the points kept in view
    Vec3 offset2;                          // added to the framed centre, units
    float minZoom = 40;                    // field of view when the level is at least zoomLimiter wide
    float maxZoom = 10;                    // field of view of a level of no width
    float zoomLimiter = 50;                // level width, units, at which the view is widest
    Vec3 newPosition;                      // where the last step put the camera
    float targetX = 0, targetY = 0;        // the last framing's width and height / 1.5
    // Eased like a perspective camera's field of view; the orthographic picture goes by
    // its size alone, so this changes nothing drawn.
    float fieldOfView = 60;

    // targets = the current level's overview points.
    void GetTargets();

    // The smallest box holding every live target (empty when there is none).
    Bounds targetBounds() const;
    // The field of view the framing eases toward for a level `width` wide.
    float zoomFor(float width) const;
    // One framing step over `bounds`, easing the field of view by `dt` of the remaining gap.
    void frame(Camera& camera, const Bounds& bounds, float dt);

    void fixedUpdate() override;
};

// The run's mini-map: the overview camera drawn into the controller's `minimap` view
// while the player has the map shown.
class OverviewMinimap : public CameraPicture {
protected:
    UISprite* target() const override;
};

}  // namespace ts::game
