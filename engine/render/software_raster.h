#pragma once
// SoftwareRaster: draws triangles into a premultiplied ARGB8888 pixel buffer, for
// the offscreen device. SDL's own software renderer draws the same triangles, but
// it walks every pixel of a triangle's bounding box and, for triangles whose
// vertices differ in colour, blends through a temporary surface per triangle: a
// frame of 200 turned sprites and 50 feathered lines took ~27 ms there. This one
// walks only the covered span of each row, samples textures bilinearly (nearest
// when a texel lands exactly on a pixel), works four pixels at a time where it
// can, and shares the rows of a frame out to a few threads.
//
// Pixel centres are at (x + 0.5, y + 0.5). A pixel whose centre lies on an edge
// shared by two triangles is drawn by exactly one of them (left edges and top
// edges own it), so a quad made of two triangles blends once everywhere. A quad
// that is flat in all its attributes (a sprite) is drawn as one shape.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/render_device.h"

namespace ts {

// A picture ready to draw: premultiplied ARGB8888, rows top to bottom, inside a
// one-pixel transparent border so that sampling needs no clamping: a picture's
// outer edge fades out over half a pixel, as an anti-aliased edge would.
struct RasterTexture {
    int width = 0, height = 0;          // the picture's pixels
    int stride = 0;                     // width + 2
    std::vector<std::uint32_t> pixels;  // (width + 2) × (height + 2), border included

    // Texel (x, y) of the picture; x in −1..width, y in −1..height (the border).
    const std::uint32_t* row(int y) const {
        return pixels.data() + static_cast<ptrdiff_t>(y + 1) * stride + 1;
    }

    // From straight-alpha RGBA bytes.
    static RasterTexture fromImage(const Image& image);
};

class SoftwareRaster {
public:
    SoftwareRaster();
    ~SoftwareRaster();
    SoftwareRaster(const SoftwareRaster&) = delete;
    SoftwareRaster& operator=(const SoftwareRaster&) = delete;

    // The buffer drawn into; `pitch` in pixels. The raster does not own it.
    // Anything not yet drawn into the old buffer is dropped.
    void setTarget(std::uint32_t* pixels, int width, int height, int pitch);
    void setClip(const RectI* clip);  // nullptr: the whole target

    // Drawing is recorded, then done at flush() in bands of rows, several at once
    // (RasterWorkers): every row is worked out on its own, so the pixels are the
    // same whatever the number of bands. Textures must live until the flush.
    //
    // Replaces the pixels inside the clip (premultiplied ARGB).
    void fill(std::uint32_t premultiplied);
    void drawTriangles(const RasterTexture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    void flush();
    // Drops what is recorded and not yet drawn.
    void discard();
    // At most this many bands per flush (1: all on the calling thread).
    void setMaxBands(int bands) { maxBands_ = bands < 1 ? 1 : bands; }

    // Straight colour → premultiplied ARGB8888.
    static std::uint32_t premultiply(Color c);

private:
    struct Corner {
        float x, y;
        float u, v;  // texels
        float k[4];  // premultiplied tint a, r, g, b, 0..256
    };
    struct Setup;
    // Records a triangle, or a convex quad whose attributes are affine over it;
    // false when a quad is not (it is then drawn as its two triangles).
    bool polygon(const RasterTexture* texture, const Corner* corners, int count);
    void drawRows(int from, int to) const;
    template <int Sampling, int Tint>
    void rasterize(const Setup& setup, int from, int to) const;

    std::uint32_t* pixels_ = nullptr;
    int width_ = 0, height_ = 0, pitch_ = 0;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // half-open
    std::vector<Setup> recorded_;
    int maxBands_ = 8;
};

}  // namespace ts
