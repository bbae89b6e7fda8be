/*
 * Renders a rectangle of the world to a PNG thumbnail for a custom map. ScreenShot() saves the
 * camera's position and size in members, frames the rectangle using orthographicSizeFor(),
 * captures, then restores the camera.
 */
#include "game/services/screenshot_handle.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/store/storage.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/services/capture.h"

namespace ts::game {

void ScreenshotHandle::awake() {
    instance_.takeOver(this);
}

void ScreenshotHandle::onDestroy() {
    instance_.release(this);
}

float ScreenshotHandle::orthographicSizeFor(int width, int height, float boundXmin, float boundXmax,
                                            float boundYmin, float boundYmax) {
    const float w = boundXmax - boundXmin;
    const float h = boundYmax - boundYmin;
    const float picture = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
    // For a 200 x 100 picture, a 4 x 4 rectangle is limited by its height and gives 2; a 10 x 2
    // one is limited by its width and gives 10 * 100 / 200 / 2 = 2.5.
    if (h > 0 && w / h <= picture)
        return h / 2;
    return w * static_cast<float>(height) / static_cast<float>(width > 0 ? width : 1) / 2;
}

bool ScreenshotHandle::ScreenShot(int width, int height, int level, float boundXmin, float boundXmax,
                                  float boundYmin, float boundYmax) {
    Camera* cam = myCamera ? myCamera.get() : Camera::main(world());
    if (!cam) {
        log::warn("screenshot: no camera for the thumbnail of map ", level);
        return false;
    }
    GameObject* ui = canvas.get();
    // Remembered so that an interface already hidden before the capture is not switched on
    // afterwards.
    const bool uiShown = ui && ui->activeSelf();
    if (ui)
        ui->setActive(false);
    levelCurrent = level;
    othorGraphicCurrent = cam->orthographicSize;
    oldPosCam = cam->transform().position();

    // The camera keeps its own z and moves only across the plane of the map.
    const Vec3 centre{(boundXmin + boundXmax) / 2, (boundYmin + boundYmax) / 2, oldPosCam.z};
    cam->transform().setPosition(centre);
    cam->orthographicSize = orthographicSizeFor(width, height, boundXmin, boundXmax, boundYmin, boundYmax);
    const bool written = captureCameraPng(*cam, width, height, world().system<Storage>().data(),
                                          GameDataEditorMode::ScreenshotFile(level));

    // Restored whether or not the file was written, so a failed capture does not leave the view
    // moved.
    cam->orthographicSize = othorGraphicCurrent;
    cam->transform().setPosition(oldPosCam);
    if (GameObject* back = bg.get())
        back->setActive(false);
    if (ui && uiShown)
        ui->setActive(true);
    return written;
}

}  // namespace ts::game
