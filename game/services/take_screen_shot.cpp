#include "game/services/take_screen_shot.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/store/storage.h"
#include "game/services/capture.h"

namespace ts::game {
namespace {

// A picture larger than this a side is no thumbnail (and an encoder would refuse it anyway).
constexpr int kMaxSide = 4096;

}  // namespace

void TakeScreenShot::awake() {
    instance_.takeOver(this);
}

void TakeScreenShot::onDisable() {
    // Its routine ends with it: what it was to capture is dropped, and the next request starts
    // a fresh one.
    pending_.clear();
    takeScreenShotOnNextFrame = false;
}

void TakeScreenShot::onDestroy() {
    instance_.release(this);
}

std::string TakeScreenShot::FileFor(int id) {
    return "/ScreenShot_" + std::to_string(id) + ".png";
}

bool TakeScreenShot::TakeScreenShotStatic(int width, int height, int id) {
    TakeScreenShot* shot = instance();
    if (!shot) {
        log::warn("screenshot: no capturer in this scene; pack ", id, " keeps its old picture");
        return false;
    }
    return shot->TakeScreenshot(width, height, id);
}

bool TakeScreenShot::TakeScreenshot(int width, int height, int id) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        log::warn("screenshot: a picture of ", width, " x ", height, " for pack ", id,
                  " is refused; it keeps its old picture");
        return false;
    }
    fileName = FileFor(id);
    const bool waiting = !pending_.empty();  // a capture already waits for this frame's end
    pending_.push_back({width, height, fileName});
    takeScreenShotOnNextFrame = true;
    if (!waiting)
        startRoutine(captureAtFrameEnd());
    return true;
}

Routine TakeScreenShot::captureAtFrameEnd() {
    co_await endOfFrame();
    takeScreenShotOnNextFrame = false;
    const std::vector<Request> requests = std::exchange(pending_, {});
    Camera* camera = cam ? cam.get() : Camera::main(world());
    if (!camera) {
        log::warn("screenshot: no camera to capture; ", requests.size(), " pack picture(s) not taken");
        co_return;
    }
    const DataFolder& folder = world().system<Storage>().data();
    for (const Request& r : requests)
        captureCameraPng(*camera, r.width, r.height, folder, r.file);
}

}  // namespace ts::game
