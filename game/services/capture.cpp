/*
 * Turns a rendered image into PNG bytes and hands them to the data folder; the camera and screen
 * captures differ only in their image source, folder and channels.
 */
#include "game/services/capture.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/store/image.h"

namespace ts::game {

bool writePng(const Image& image, const DataFolder& folder, const std::string& file, Folder where,
              PngChannels channels) {
    const std::vector<uint8_t> png = encodePng(image, channels);
    // Checked before writing, so an empty encoding never replaces an earlier picture.
    if (png.empty()) {
        log::warn("screenshot: nothing to write for ", file, " (", image.width, " x ", image.height, ")");
        return false;
    }
    return folder.writeBytes(file, png, where);
}

bool captureCameraPng(Camera& camera, int width, int height, const DataFolder& folder,
                      const std::string& file) {
    return writePng(camera.renderToImage(width, height), folder, file);
}

// Call it once the frame is fully drawn, as CorvelBridge does by waiting for endOfFrame.
bool captureScreenPng(Renderer& renderer, const DataFolder& folder, const std::string& file, Folder where) {
    return writePng(renderer.captureScreen(), folder, file, where, PngChannels::Rgb);
}

}  // namespace ts::game
