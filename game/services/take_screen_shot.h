#pragma once
// TakeScreenShot: the quick-equip pictures of the packs. TakeScreenShotStatic asks the scene's
// capturer for a width × height picture of its camera (the main camera when none is set); once
// that camera has drawn its next frame the picture is written as "/ScreenShot_" + id + ".png" in
// the data folder, replacing an earlier one.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts {
class Camera;
}

namespace ts::game {

class TakeScreenShot : public Component {
public:
    static TakeScreenShot* instance() { return instance_.get(); }

    Ref<Camera> cam;                         // the camera captured; the main camera when unset
    bool takeScreenShotOnNextFrame = false;  // a capture waits for the end of this frame
    std::string fileName;                    // the latest capture's file in the data folder

    // "/ScreenShot_" + id + ".png".
    static std::string FileFor(int id);

    // Captures through the scene's capturer; false (logged) when the scene has none or the size is
    // not a picture's.
    static bool TakeScreenShotStatic(int width, int height, int id);
    bool TakeScreenshot(int width, int height, int id);

    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Request {
        int width, height;
        std::string file;
    };
    Routine captureAtFrameEnd();

    std::vector<Request> pending_;  // asked this frame, in order (two packs saved in one frame)
    inline static SceneSingleton<TakeScreenShot> instance_;
};

}  // namespace ts::game
