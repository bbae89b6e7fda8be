#pragma once
// VectorCanvas: the small anti-aliased rasteriser our pictures are drawn with.
// Coordinates are picture pixels, origin top-left, y down; a pixel's centre is at
// (x + 0.5, y + 0.5). Each shape's coverage is its exact area per pixel, so edges
// come out soft by one pixel whatever the angle, and shapes blend over what is
// already there (source over, straight alpha in the final image).
//
// Everything is flattened to polygons first, so the current transform (translate,
// rotate, scale) applies to every shape, stroke width and gradient alike.
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/store/image.h"

namespace ts {

// What a shape is filled with: a solid colour, or a linear or radial gradient
// (in canvas coordinates, under the transform current when the shape is drawn).
// Outside its ends a gradient keeps its end colours.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color = Color::white();     // Solid
    Vec2 from, to;                    // Linear: offset 0 at `from`, 1 at `to`
    Vec2 center;                      // Radial: offset 0 at the centre …
    float radius = 1;                 // … and 1 at this distance
    std::vector<GradientStop> stops;  // sorted by offset; two or more

    Paint() = default;
    Paint(Color c) : color(c) {}  // NOLINT: a colour reads as the paint it is
    static Paint linear(Vec2 from, Vec2 to, Color a, Color b);
    static Paint linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
    static Paint radial(Vec2 center, float radius, Color inner, Color outer);
    static Paint radial(Vec2 center, float radius, std::vector<GradientStop> stops);

    // The colour at gradient offset t (clamped to 0..1); the solid colour for Solid.
    Color at(float t) const;
};

class VectorCanvas {
public:
    // A transparent canvas of width × height pixels.
    VectorCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Fills every pixel with `color`, replacing what was there.
    void clear(Color color);

    // --- transform -------------------------------------------------------------------
    // Applied to what is drawn after it: translate, rotate and scale compose onto
    // the current transform (the last one given acts on shapes first).
    void translate(Vec2 offset);
    void rotate(float degrees);  // clockwise on the picture (y is down)
    void scale(Vec2 factor);
    void save();     // pushes the current transform
    void restore();  // pops it (ignored when nothing was saved)
    void resetTransform();

    // --- fills -----------------------------------------------------------------------
    void fillRect(float x, float y, float w, float h, const Paint& paint);
    // Corners rounded with `radius` (clamped to half the shorter side).
    void fillRoundedRect(float x, float y, float w, float h, float radius, const Paint& paint);
    void fillCircle(Vec2 center, float radius, const Paint& paint);
    void fillEllipse(Vec2 center, Vec2 radii, const Paint& paint);
    // Any simple polygon, convex or not, in either winding order.
    void fillPolygon(std::span<const Vec2> points, const Paint& paint);
    // Several contours filled together by the non-zero rule: a contour wound
    // against the outer one cuts a hole (use reversed() for holes).
    void fillPath(std::span<const std::vector<Vec2>> contours, const Paint& paint);

    // --- strokes (round caps and joins) ------------------------------------------------
    void strokeLine(Vec2 a, Vec2 b, float width, const Paint& paint);
    void strokePolyline(std::span<const Vec2> points, float width, const Paint& paint, bool closed = false);
    void strokeCircle(Vec2 center, float radius, float width, const Paint& paint);
    void strokeRoundedRect(float x, float y, float w, float h, float radius, float width, const Paint& paint);

    // --- path helpers (untransformed points, to pass to the calls above) ----------------
    // Points along an arc of an ellipse from `fromDeg` to `toDeg` (0 along +x, growing
    // clockwise on the picture), ends included; `segments` 0 picks enough for a smooth curve.
    static std::vector<Vec2> arc(Vec2 center, Vec2 radii, float fromDeg, float toDeg, int segments = 0);
    // Appends a cubic Bézier from the path's last point through controls c1, c2 to `end`.
    static void appendCubic(std::vector<Vec2>& path, Vec2 c1, Vec2 c2, Vec2 end, int segments = 16);
    static std::vector<Vec2> roundedRect(float x, float y, float w, float h, float radius);
    static std::vector<Vec2> reversed(std::vector<Vec2> points);

    // The picture so far.
    Image toImage() const;

private:
    struct Xform {  // p' = a·p.x + b·p.y + c
        Vec2 a{1, 0}, b{0, 1}, c{0, 0};
        Vec2 apply(Vec2 p) const { return a * p.x + b * p.y + c; }
        Xform then(const Xform& inner) const;  // this ∘ inner
        Xform inverse() const;
        float scaleFactor() const;  // the geometric mean of the axis scales
    };
    // A coverage mask over a box of the canvas: each piece rasterised into it is
    // combined by max, so overlapping pieces of one stroke do not double up.
    struct Mask {
        int x0 = 0, y0 = 0, w = 0, h = 0;
        std::vector<float> coverage;
    };

    Mask makeMask(std::span<const std::vector<Vec2>> contours) const;
    static void addToMask(Mask& mask, std::span<const std::vector<Vec2>> contours);
    void composite(const Mask& mask, const Paint& paint);
    void fillContours(std::span<const std::vector<Vec2>> canvasContours, const Paint& paint);
    std::vector<Vec2> transformed(std::span<const Vec2> points) const;
    std::vector<Vec2> ellipseContour(Vec2 center, Vec2 radii) const;
    int segmentsFor(float radiusPixels) const;

    int width_, height_;
    std::vector<float> pixels_;  // premultiplied RGBA, 0..1
    Xform xform_;
    std::vector<Xform> saved_;
};

}  // namespace ts
