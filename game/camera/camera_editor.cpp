/*
 * Registers itself as the shared instance on awake, gives that up on destroy, and switches
 * whichever of its three camera objects still exist.
 */
#include "game/camera/camera_editor.h"

#include "engine/core/game_object.h"

namespace ts::game {

void CameraEditor::awake() {
    instance_.takeOver(this);
}

void CameraEditor::onDestroy() {
    instance_.release(this);
}

void CameraEditor::SetCam(bool flag) {
    for (const Ref<GameObject>* cam : {&cam1, &cam2, &cam3}) {
        if (GameObject* go = cam->get())
            go->setActive(flag);
    }
}

}  // namespace ts::game
