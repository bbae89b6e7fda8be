#pragma once
// Pictures: named images the game draws (sprites, UI panels, icons). Our art is
// vector drawing code registered by name and rasterised once, on first use, into
// an RGBA image; a render device uploads it as a texture when it first draws it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/store/image.h"

namespace ts {

class VectorCanvas;

namespace detail {
std::uint64_t nextPictureSerial();
}

struct Picture {
    std::string name;
    Image image;  // RGBA, rows top to bottom
    // Nine-slice borders in pixels (left, bottom, right, top); all 0 for a plain picture.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float pixelsPerUnit = 100;  // world size of a sprite = pixels / pixelsPerUnit
    std::uint64_t version = 1;  // bumped when the image changes (render targets, text)
    // Unique to each Picture made: devices key their textures by it, so a picture
    // made where a freed one lived never shows the old one's texture.
    std::uint64_t serial = detail::nextPictureSerial();

    int width() const { return image.width; }
    int height() const { return image.height; }
};

// The registry of named pictures.
class Pictures {
public:
    struct Drawing {
        int width = 64, height = 64;  // pixels
        float pixelsPerUnit = 100;
        float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
        std::function<void(VectorCanvas&)> draw;
    };
    static void add(const std::string& name, Drawing drawing);
    // Adds a drawing of `width` × `height` pixels under `name` unless that name is taken already
    // (the art of a screen registers itself each time the screen is built); false when it was.
    static bool addOnce(const std::string& name, int width, int height,
                        std::function<void(VectorCanvas&)> draw);
    // Adds a ready image (a rendered thumbnail, a level picture …), replacing one of the same name.
    static Picture* addImage(const std::string& name, Image image, float pixelsPerUnit = 100);
    // Makes `alias` a second name of the picture `target` (one image, one texture). A drawing or
    // an image later added under `alias` gives it a picture of its own again. False (and
    // nothing added) when `target` is unknown.
    static bool addAlias(const std::string& alias, const std::string& target);
    // The picture, rasterised on first use; nullptr (and one log line per name) when unknown.
    static Picture* find(const std::string& name);
    static bool contains(const std::string& name);
};

// A VectorCanvas drawing rasterised at once (pictures that are not registered by name).
Image rasterize(int width, int height, const std::function<void(VectorCanvas&)>& draw);

}  // namespace ts
