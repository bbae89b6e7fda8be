// The software device: an SDL surface drawn into by our own raster
// (software_raster.h). Offscreen it needs no display and no SDL_Init; on a window
// with no GPU renderer, each frame is copied to the window's surface at endFrame.
// The surface holds premultiplied pixels, and readPixels hands them back with
// straight alpha. Drawing is recorded and done at endFrame or readPixels,
// whichever comes first.
#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "engine/render/render_device.h"
#include "engine/render/software_raster.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"

namespace ts {
namespace {

constexpr std::uint64_t kTextureIdleFrames = 600;

SDL_Surface* newSurface(int w, int h) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (s)
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);  // shown on a window as it is
    return s;
}

class SurfaceDevice final : public RenderDevice {
public:
    // Draws into `surface` (owned); with a window, shows each frame there.
    SurfaceDevice(SDL_Surface* surface, SDL_Window* window) : surface_(surface), window_(window) { target(); }
    ~SurfaceDevice() override {
        raster_.discard();
        SDL_FreeSurface(surface_);
    }

    int width() const override { return surface_->w; }
    int height() const override { return surface_->h; }

    void resize(int w, int h) override {
        if (!window_)
            resizeSurface(w, h);  // a window device follows its window
    }

    void beginFrame(Color clear) override {
        if (window_) {
            if (SDL_Surface* shown = SDL_GetWindowSurface(window_))
                resizeSurface(shown->w, shown->h);
        }
        ++frame_;
        text_.beginFrame();
        raster_.setClip(nullptr);
        raster_.fill(SoftwareRaster::premultiply(clear));
        if (frame_ % 120 == 0)
            textures_.dropIdle(frame_, kTextureIdleFrames);
    }

    void endFrame() override {
        raster_.flush();
        if (!window_)
            return;
        SDL_Surface* shown = SDL_GetWindowSurface(window_);
        if (!shown || SDL_BlitSurface(surface_, nullptr, shown, nullptr) != 0 ||
            SDL_UpdateWindowSurface(window_) != 0) {
            log::error("render: showing the frame failed: ", SDL_GetError());
        }
    }

    void setClip(std::optional<RectI> clip) override { raster_.setClip(clip ? &*clip : nullptr); }

    void clear(Color color) override { raster_.fill(SoftwareRaster::premultiply(color)); }

    void drawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override {
        const RasterTexture* texture = nullptr;
        if (picture) {
            texture = textures_.get(*picture, frame_, [](const Picture& p, RasterTexture& out) {
                out = RasterTexture::fromImage(p.image);
                return true;
            });
            if (!texture)
                return;  // an empty picture draws nothing
        }
        raster_.drawTriangles(texture, vertices, indices);
    }

    const Picture* textPicture(const std::string& utf8, const TextStyle& style) override {
        return text_.picture(utf8, style);
    }
    Vec2 measureText(const std::string& utf8, const TextStyle& style) override {
        return text_.measure(utf8, style);
    }

    Image readPixels() override;

private:
    void resizeSurface(int w, int h) {
        w = std::max(1, w);
        h = std::max(1, h);
        if (w == surface_->w && h == surface_->h)
            return;
        SDL_Surface* s = newSurface(w, h);
        if (!s) {
            log::error("render: offscreen resize to ", w, "x", h, " failed: ", SDL_GetError());
            return;  // keeps drawing at the old size
        }
        SDL_FreeSurface(surface_);
        surface_ = s;
        target();
    }
    std::uint32_t* pixels() const { return static_cast<std::uint32_t*>(surface_->pixels); }
    int pitch() const { return surface_->pitch / 4; }
    void target() { raster_.setTarget(pixels(), surface_->w, surface_->h, pitch()); }

    SDL_Surface* surface_;
    SDL_Window* window_;  // not owned
    SoftwareRaster raster_;
    std::uint64_t frame_ = 0;
    // A texture about to be freed may still be drawn from by what the raster has
    // recorded: that is drawn first.
    struct FlushFirst {
        SoftwareRaster* raster;
        void operator()(RasterTexture&) const { raster->flush(); }
    };
    TextureCache<RasterTexture, FlushFirst> textures_{FlushFirst{&raster_}};
    TextCache text_{[this](const Picture* p) { textures_.forget(p); }};
};

Image SurfaceDevice::readPixels() {
    raster_.flush();
    Image image;
    image.width = surface_->w;
    image.height = surface_->h;
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    std::uint8_t* out = image.rgba.data();
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = pixels() + static_cast<ptrdiff_t>(y) * pitch();
        for (int x = 0; x < image.width; ++x, out += 4) {
            const std::uint32_t p = row[x], a = p >> 24;
            auto un = [a](std::uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
            out[0] = static_cast<std::uint8_t>(un((p >> 16) & 255));
            out[1] = static_cast<std::uint8_t>(un((p >> 8) & 255));
            out[2] = static_cast<std::uint8_t>(un(p & 255));
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::createOffscreen(int width, int height) {
    SDL_Surface* surface = newSurface(width, height);
    if (!surface) {
        log::error("render: no offscreen surface of ", width, "x", height, ": ", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SurfaceDevice>(surface, nullptr);
}

std::unique_ptr<RenderDevice> RenderDevice::createSoftwareForWindow(SDL_Window* window) {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    SDL_Surface* surface = shown ? newSurface(shown->w, shown->h) : nullptr;
    if (!surface) {
        log::error("render: no surface for the window: ", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SurfaceDevice>(surface, window);
}

}  // namespace ts
