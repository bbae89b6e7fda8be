#include "game/camera/camera_zoom.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_pointer.h"

namespace ts::game {

void CameraZoom::awake() {
    instance_.takeOver(this);
}

void CameraZoom::onDestroy() {
    instance_.release(this);
}

void CameraZoom::update() {
    Slider* slider = zoom.get();
    Camera* cam = Camera::main(world());
    if (!slider || !cam)
        return;
    // Only a drag of the slider itself sets the zoom: a button held anywhere else (a pan, an
    // object being moved) leaves the wheel's and the pinch's zoom as it is.
    UiPointer& pointer = world().system<UiPointer>();
    pointer.process();
    if (pointer.pressed() == slider || pointer.dragging() == slider) {
        cam->orthographicSize = sizeFor(slider->value());
    } else {
        slider->setValue(valueFor(cam->orthographicSize));
    }
}

}  // namespace ts::game
