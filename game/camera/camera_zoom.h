#pragma once
// CameraZoom: the map editor's zoom slider. While the slider is being dragged it sets the
// main camera's size (0 → 40, 1 → 200); otherwise it follows the camera.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts {
class Slider;
}

namespace ts::game {

class CameraZoom : public Component {
public:
    static CameraZoom* instance() { return instance_.get(); }

    Ref<Slider> zoom;     // 0–1
    float maxZoom = 200;  // the camera size the slider's end stands for

    // Slider value → orthographic size, and back.
    static float sizeFor(float value) { return value * 160 + 40; }
    float valueFor(float size) const { return (size - 40) / (maxZoom - 40); }

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    inline static SceneSingleton<CameraZoom> instance_;
};

}  // namespace ts::game
