#pragma once
// RenderDevice: draws triangles, pictures and text into a window or into an
// offscreen software surface (no display needed). Coordinates are output pixels,
// origin top-left, y down. Everything above (cameras, sprites, UI) turns its own
// coordinates into these.
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/store/image.h"

struct SDL_Window;

namespace ts {

struct Picture;

struct Vertex {
    Vec2 position;  // output pixels
    Color color = Color::white();
    Vec2 uv;  // 0..1 across the picture, origin top-left
};

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float size = 32;  // pixel height of the font
    bool bold = false;
    TextAlign align = TextAlign::Left;
    float wrapWidth = 0;  // pixels; 0: no wrapping (explicit "\n" still breaks lines)
    // A word wider than wrapWidth is broken between its letters; without, it runs past the width.
    bool breakWords = true;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // An offscreen device of w×h pixels over a software surface.
    static std::unique_ptr<RenderDevice> createOffscreen(int width, int height);
    // A device drawing into a window (accelerated where possible, else software).
    static std::unique_ptr<RenderDevice> createForWindow(SDL_Window* window);
    // Our software raster on the window's surface, whatever the machine has
    // (createForWindow's fallback). The window must have no SDL_Renderer.
    static std::unique_ptr<RenderDevice> createSoftwareForWindow(SDL_Window* window);

    virtual int width() const = 0;  // output pixels
    virtual int height() const = 0;
    // Offscreen devices only: a new output size (contents are lost).
    virtual void resize(int width, int height) = 0;

    virtual void beginFrame(Color clear) = 0;
    virtual void endFrame() = 0;  // presents a window device

    // Drawing is clipped to `clip` until changed; nullopt draws everywhere.
    virtual void setClip(std::optional<RectI> clip) = 0;
    // Replaces every pixel inside the clip with `color`, alpha included (no blending).
    virtual void clear(Color color);
    // Triangles with a picture (nullptr: solid colour), vertex colours multiply it.
    virtual void drawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    void fillRect(float x, float y, float w, float h, Color color);
    // The picture stretched over the quad a-b-c-d (top-left, top-right, bottom-right, bottom-left).
    void drawQuad(const Picture* picture, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color);

    // The picture of a text: rendered once per (text, style) and cached. Its glyphs
    // are white (alpha is coverage): tint them with the vertex colour. The pointer
    // stays valid at least until the end of the next frame; ask again each frame.
    // Lines break at "\n" and, with a wrap width, between words (and between
    // Chinese characters). Fonts: DejaVu Sans, with WenQuanYi Micro Hei for Chinese.
    virtual const Picture* textPicture(const std::string& utf8, const TextStyle& style) = 0;
    // Size in pixels that textPicture would have.
    virtual Vec2 measureText(const std::string& utf8, const TextStyle& style) = 0;

    // What has been drawn so far this frame, as an image.
    virtual Image readPixels() = 0;
};

}  // namespace ts
