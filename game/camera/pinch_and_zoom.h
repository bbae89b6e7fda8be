#pragma once
// PinchAndZoom: the map editor's camera hand. A drag pans the view (unless it began on an
// editor object or handle), two fingers pinch the zoom, the mouse wheel zooms too; the
// view stays inside the background sprite that bounds the map.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts {
class Camera;
class SpriteRenderer;
}  // namespace ts

namespace ts::game {

class PinchAndZoom : public Component {
public:
    static PinchAndZoom* instance() { return instance_.get(); }

    Ref<SpriteRenderer> bg;  // the map's background: its bounds limit the pan
    Ref<Camera> cameraMain;  // the camera moved; the main camera when unset
    Vec3 touchStart;         // world point where the drag began
    float zoomOutMin = 1;    // smallest orthographic size
    float zoomOutMax = 200;  // largest orthographic size
    bool isZoom = true;      // input enabled; movers and editor screens switch it off
    Ref<GameObject> panelGridLevel, panelMapName, panelName;   // block the input while shown
    bool isDrag = false;                                       // the drag began on an editor object: no pan
    float minXmap = 0, maxXmap = 0, minYmap = 0, maxYmap = 0;  // pan limits, units

    // Orthographic size = clamp(size − k, zoomOutMin, zoomOutMax).
    void zoom(float k);
    // A camera position held inside the pan limits for a view of size s and aspect a;
    // where a limit pair crosses, the lower one wins.
    Vec3 clampCamera(const Vec3& position, float s, float aspect) const;

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    Camera* camera() const;
    bool blocked() const;
    // Whether a press at this world point lands on an editor object or handle.
    bool pressesEditorObject(const Vec3& point) const;

    inline static SceneSingleton<PinchAndZoom> instance_;
};

}  // namespace ts::game
