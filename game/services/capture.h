#pragma once
// The game's one way of saving a picture it draws: render it off screen, encode it as a PNG and
// write it whole into the data or cache folder (atomically, replacing an earlier file). The map
// thumbnails, the quick-equip pictures and the shared screenshot all go through here.
#include <string>

#include "engine/store/data_folder.h"
#include "engine/store/png.h"

namespace ts {
class Camera;
class Renderer;
struct Image;
}  // namespace ts

namespace ts::game {

// Writes `image` as the PNG file `file` of `where`. False (logged) when there was nothing to
// encode or the file could not be written.
bool writePng(const Image& image, const DataFolder& folder, const std::string& file,
              Folder where = Folder::Data, PngChannels channels = PngChannels::Rgba);

// What `camera` alone shows, rendered at width × height, as the PNG file `file` of the data folder.
bool captureCameraPng(Camera& camera, int width, int height, const DataFolder& folder,
                      const std::string& file);

// The whole screen as it shows this frame, at the screen's size, as an RGB PNG file `file` of
// `where`.
bool captureScreenPng(Renderer& renderer, const DataFolder& folder, const std::string& file, Folder where);

}  // namespace ts::game
