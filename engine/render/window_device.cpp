// The window device: an accelerated SDL_Renderer on the window, triangles
// through SDL_RenderGeometry, pictures as SDL textures. A machine without one
// gets the software device on the window's surface instead (surface_device.cpp):
// SDL's own software renderer draws the same frames several times slower.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "engine/render/render_device.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"

namespace ts {
namespace {

// Counted from a texture's last draw. The sweep runs only every 120 frames, so a texture really
// goes 601 to 720 frames after it.
constexpr std::uint64_t kTextureIdleFrames = 600;

// Clamped before rounding, since a value outside 0..255 would wrap in the conversion; 0.5 becomes
// 128.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f));
}

// The cache's release step; it also nulls the caller's pointer, so a second call on it does
// nothing.
struct DestroyTexture {
    void operator()(SDL_Texture*& t) const {
        if (t)
            SDL_DestroyTexture(t);
        t = nullptr;
    }
};

// Owns the renderer and the textures made from it. A frame is beginFrame, then clips and draws,
// then endFrame to show it; frame_ stamps each texture used, so idle ones can be found.
class WindowDevice final : public RenderDevice {
public:
    explicit WindowDevice(SDL_Renderer* renderer) : renderer_(renderer) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~WindowDevice() override {
        // Members are destroyed only after this body has run, which would be too late for
        // textures_.
        textures_.clear();  // textures go before their renderer
        SDL_DestroyRenderer(renderer_);
    }

    int width() const override { return outputSize().first; }
    int height() const override { return outputSize().second; }
    void resize(int, int) override {}  // follows its window

    void beginFrame(Color clear) override {
        // Advanced before anything is drawn, so no texture carries a stamp later than the frame
        // dropIdle compares it with; that difference is unsigned and would wrap.
        ++frame_;
        text_.beginFrame();
        // A clip left from the last frame would otherwise cut this one's draws.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b),
                               channel(clear.a));
        SDL_RenderClear(renderer_);
        if (frame_ % 120 == 0)
            textures_.dropIdle(frame_, kTextureIdleFrames);
    }

    void endFrame() override { SDL_RenderPresent(renderer_); }

    void setClip(std::optional<RectI> clip) override {
        if (!clip) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        // SDL reads an empty rectangle as "no clip"; an empty clip must hide everything.
        SDL_Rect r{clip->x, clip->y, std::max(0, clip->w), std::max(0, clip->h)};
        // This pixel lies outside the output, so nothing drawn can show. Negative sizes, raised to
        // 0 above, end up here too.
        if (r.w == 0 || r.h == 0)
            r = {-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &r);
    }

    void clear(Color color) override {
        // With blending on, a translucent colour would mix with what is there instead of replacing
        // it. The mode is put back afterwards because later draws rely on it.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b),
                               channel(color.a));
        SDL_RenderFillRect(renderer_, nullptr);  // the clip applies, unlike SDL_RenderClear
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    void drawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override {
        if (vertices.empty())
            return;
        SDL_Texture* texture = nullptr;
        if (picture) {
            // The upload runs only when the cache has no texture for the picture's current serial
            // and version.
            SDL_Texture** t = textures_.get(*picture, frame_, [this](const Picture& p, SDL_Texture*& out) {
                out = upload(p);
                return out != nullptr;
            });
            // The picture is empty or its upload failed. Drawing on without a texture would show
            // plain coloured triangles.
            if (!t)
                return;
            texture = *t;
        }
        // Kept between calls, so memory grows only when a draw has more vertices than any before.
        scratch_.resize(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Vertex& v = vertices[i];
            scratch_[i].position = {v.position.x, v.position.y};
            scratch_[i].color = {channel(v.color.r), channel(v.color.g), channel(v.color.b),
                                 channel(v.color.a)};
            scratch_[i].tex_coord = {v.uv.x, v.uv.y};
        }
        // Without indices SDL takes the vertices in order, three to a triangle.
        SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()),
                           indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    }

    const Picture* textPicture(const std::string& utf8, const TextStyle& style) override {
        return text_.picture(utf8, style);
    }
    Vec2 measureText(const std::string& utf8, const TextStyle& style) override {
        return text_.measure(utf8, style);
    }

    Image readPixels() override {
        Image image;
        const auto [w, h] = outputSize();
        image.width = w;
        image.height = h;
        // Filled with zeros, so a failed read still returns an image of the right size, clear and
        // black.
        image.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        if (w > 0 && h > 0 &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) {
            log::error("render: reading pixels failed: ", SDL_GetError());
        }
        return image;
    }

private:
    std::pair<int, int> outputSize() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return {w, h};
    }

    // Hands a new texture to the cache, which releases it later. On failure nothing is stored, so
    // the next draw of the picture tries again.
    SDL_Texture* upload(const Picture& picture) {
        const Image& image = picture.image;
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
        if (!t) {
            log::error("render: no texture for picture '", picture.name, "': ", SDL_GetError());
            return nullptr;
        }
        const int w = image.width, h = image.height;
        // A staging buffer reused by all uploads; its contents matter only until SDL_UpdateTexture
        // has copied them.
        upload_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        const std::uint8_t* rgba = image.rgba.data();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p = rgba + (static_cast<size_t>(y) * w + x) * 4;
                // The GPU filters straight alpha: a clear texel keeps the colour of its most
                // opaque neighbour, or its black would seep into every edge as a dark seam.
                const std::uint8_t* c = p;
                if (p[3] == 0) {
                    // Neighbours are read from the source image, not from converted texels, so
                    // colour spreads by one texel only. On equal alpha the earlier one in the list
                    // wins, and with all four clear the texel keeps its own colour.
                    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                            continue;
                        const std::uint8_t* n = rgba + (static_cast<size_t>(ny) * w + nx) * 4;
                        if (n[3] > c[3])
                            c = n;
                    }
                }
                // Alpha comes from the texel itself and colour from the chosen one: a clear texel
                // beside opaque red becomes 0x00FF0000, still invisible.
                upload_[static_cast<size_t>(y) * w + x] =
                    (Uint32{p[3]} << 24) | (Uint32{c[0]} << 16) | (Uint32{c[1]} << 8) | Uint32{c[2]};
            }
        }
        SDL_UpdateTexture(t, nullptr, upload_.data(), image.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return t;
    }

    SDL_Renderer* renderer_;
    std::uint64_t frame_ = 0;
    TextureCache<SDL_Texture*, DestroyTexture> textures_{DestroyTexture{}};
    // Lets the text cache have a picture's texture released at once rather than at the idle sweep.
    // Declared after textures_, so it is destroyed first and the callback never reaches a dead
    // cache.
    TextCache text_{[this](const Picture* p) { textures_.forget(p); }};
    std::vector<SDL_Vertex> scratch_;
    std::vector<Uint32> upload_;
};

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::createForWindow(SDL_Window* window) {
    // The index -1 takes the first driver that supports the flags. With vsync, endFrame may wait
    // for the display.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        log::info("render: no accelerated renderer (", SDL_GetError(), "), drawing in software");
        return createSoftwareForWindow(window);
    }
    return std::make_unique<WindowDevice>(renderer);
}

}  // namespace ts
