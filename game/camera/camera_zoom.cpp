#include "game/camera/camera_zoom.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"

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
    if (world().system<Input>().getMouseButton(0)) {
        // Only a slider the player moved sets the size: a press elsewhere (on the map, an object,
        // a button) leaves a camera zoomed past the slider's ends where it is.
        if (slider->value() != followed_)
            cam->orthographicSize = sizeFor(slider->value());
    } else {
        slider->setValue(valueFor(cam->orthographicSize));
    }
    followed_ = slider->value();
}

}  // namespace ts::game
