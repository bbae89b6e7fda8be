#pragma once
// IngameCamera: the run's orthographic camera. In the prop view (the player placing
// hazards before the launch) it frames every prop placer of the level. Otherwise it
// chases the doll: each physics step it closes a limited distance on the doll's follow
// point, widens the view as the doll pulls away, and jitters while a shake lasts.
// IngameCameraEditorMode is the same camera for scenes that chase at one steady speed,
// whatever the doll's.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts {
class Camera;
}

namespace ts::game {

class GameController;

class IngameCamera : public Component {
public:
    Ref<GameController> gc;    // looked up when unset
    float time = 0.1f;         // smoothing time of the chase zoom, seconds (TimeZoom)
    float _zoom = 0.2f;        // zoom growth per unit between camera and doll
    Vec3 _newPosition;         // worked out in the current step
    float _originOrtho = 0;    // the camera's size when this was created
    float _newOrtho = 0;       // zoom target of the current step
    float _orthoVelocity = 0;  // the chase zoom's smoothing state
    float _shakeStrength = 0;  // jitter amplitude, units; 0: no shake
    bool propsView = false;
    Ref<Camera> cam;  // the camera driven; this object's when unset
    float CameraSmoothTime = 0.01f;
    std::vector<Ref<GameObject>> loadedPropPlacers;  // the level's placers, refilled per level
    float maxZoom = 40;
    Ref<GameObject> ropeTargetPoint, batManTargetPoint;  // what the grappling gadgets aim at
    float camOffset = 0.5f;                              // factor on the sums of the placer bounds
    float prefix = 3;                                    // margin around the placers, units
    float zoomVal = 0.7f;                                // factor on the chase zoom before the clamp
    float moveForwardVal = 5;                            // chase speed, units per second

    float TimeZoom() const { return time; }
    void setTimeZoom(float seconds) { time = seconds; }
    float OrthoSize() const;
    void setOrthoSize(float size);

    // Jitters the view with `strength` now, for `duration` seconds of game time (slow
    // motion lengthens it). The latest call sets the strength; the first shake to end
    // stops the jitter.
    void Shake(float duration, float strength);

    void awake() override;
    void fixedUpdate() override;

    // How far the camera may move toward the doll this step.
    virtual float chaseStep(float dollSpeed, float dt) const;
    // The chase's zoom target with the doll `distance` away in the plane.
    float chaseZoom(float distance) const;
    // Where the prop view puts the camera, and its size, for placers at these points
    // (two or more; one placer is framed by itself).
    struct Frame {
        Vec3 position;
        float size;
    };
    Frame framing(const std::vector<Vec3>& placers) const;

private:
    Routine shake(float duration);
    void framePlacers(Camera& camera, float dt);
    void chase(Camera& camera, float dt);
};

class IngameCameraEditorMode : public IngameCamera {
public:
    float chaseStep(float dollSpeed, float dt) const override;
};

}  // namespace ts::game
