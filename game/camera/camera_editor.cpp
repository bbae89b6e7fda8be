#include "game/camera/camera_editor.h"

#include "engine/core/game_object.h"

namespace ts::game {

void CameraEditor::awake() {
    instance_ = this;
}

void CameraEditor::onDestroy() {
    if (instance_.get() == this)
        instance_.reset();
}

void CameraEditor::SetCam(bool flag) {
    for (const Ref<GameObject>* cam : {&cam1, &cam2, &cam3}) {
        if (GameObject* go = cam->get())
            go->setActive(flag);
    }
}

}  // namespace ts::game
