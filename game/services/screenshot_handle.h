#pragma once
// ScreenshotHandle: the custom maps' thumbnails. ScreenShot frames a rectangle of the world with
// the main camera (the whole rectangle fits the picture), renders it off screen with the
// interface hidden, and writes the PNG "/ScreenShotLevel" + id + ".png" into the data folder;
// the camera is put back as it was, all within the call.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts {
class Camera;
}  // namespace ts

namespace ts::game {

class ScreenshotHandle : public Component {
public:
    static ScreenshotHandle* instance() { return instance_.get(); }

    Ref<GameObject> canvas;  // the interface, hidden while capturing
    Ref<GameObject> bg;      // the backdrop, hidden after capturing
    Ref<Camera> myCamera;    // the camera captured; the main camera when unset
    bool takeScreenshotNextFrame = false;
    float othorGraphicCurrent = 0;  // the camera's size before the capture
    int levelCurrent = 0;           // map id of the capture
    Vec3 oldPosCam;                 // the camera's position before the capture

    // The orthographic size that fits the rectangle into a width × height picture: half its
    // height when it is no wider than the picture, else half its width × height ÷ width.
    static float orthographicSizeFor(int width, int height, float boundXmin, float boundXmax, float boundYmin,
                                     float boundYmax);

    // The thumbnail of map `level`: the world rectangle from (boundXmin, boundYmin) to
    // (boundXmax, boundYmax), width × height pixels. False (logged) when it was not written.
    bool ScreenShot(int width, int height, int level, float boundXmin, float boundXmax, float boundYmin,
                    float boundYmax);

    void awake() override;
    void onDestroy() override;

private:
    inline static SceneSingleton<ScreenshotHandle> instance_;
};

}  // namespace ts::game
