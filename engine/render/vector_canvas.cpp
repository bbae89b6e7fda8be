/*
 * Turns shapes into anti-aliased pixels in a premultiplied float buffer. Each drawing call builds
 * polygons, maps them through the current transform into canvas pixels, and sizes a coverage mask
 * clipped to the canvas. Signed edge areas are then summed along the rows into that mask, and one
 * compositing pass blends the paint through it. The transform is read twice in a call, for the
 * points and again, inverted, for gradients, so it must not change in between. Converting to an
 * 8-bit image divides the alpha back out.
 */
#include "engine/render/vector_canvas.h"

#include <algorithm>
#include <cmath>

namespace ts {
namespace {

constexpr float kFlatness = 0.05f;  // pixels a flattened curve may stray from the true one

// Starts inside out, so the first point added sets all four sides. With no points x0 stays greater
// than x1, which makeMask takes as the sign of an empty shape.
struct BoxF {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void add(Vec2 p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
};

BoxF boundsOf(std::span<const std::vector<Vec2>> contours) {
    BoxF box;
    for (const auto& c : contours) {
        for (Vec2 p : c)
            box.add(p);
    }
    return box;
}

// Signed-area accumulation of one edge (after the font-rs rasteriser): each cell
// gets the area the edge sweeps in it, so a running sum along a row is the exact
// coverage of each pixel. `acc` has rows of `stride` = w + 2 cells; the edge is in
// local pixels with x already inside [0, w].
void accumulateClipped(std::vector<float>& acc, int stride, int h, Vec2 p0, Vec2 p1) {
    // A level edge sweeps no area, and the slope below would divide by nearly zero.
    if (std::fabs(p0.y - p1.y) <= 1e-9f)
        return;
    // Edges are walked downwards, and dir keeps the original direction as a sign. The two sides of
    // a shape thus add opposite amounts, and the row sum returns to zero past its far side.
    float dir = 1;
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1;
    }
    const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    float x = p0.x;
    int yStart = 0;
    if (p0.y < 0) {
        // The edge starts above the box, so x moves along it to row 0: from y = -2 with a slope of
        // 0.5, x grows by 1.
        x -= p0.y * dxdy;
    } else {
        yStart = static_cast<int>(p0.y);
    }
    // An edge wholly above the box gives an end of 0 or less, and one starting below it a start
    // past h; either way the loop does not run.
    const int yEnd = std::min(h, static_cast<int>(std::ceil(p1.y)));
    for (int y = yStart; y < yEnd; ++y) {
        float* row = acc.data() + static_cast<size_t>(y) * static_cast<size_t>(stride);
        // The height of the edge inside this row: from y = 0.25 to 2.5 the rows get 0.75, 1 and
        // 0.5.
        const float dy = std::min(static_cast<float>(y + 1), p1.y) - std::max(static_cast<float>(y), p0.y);
        const float xnext = x + dxdy * dy;
        const float d = dy * dir;
        const float xa = std::min(x, xnext), xb = std::max(x, xnext);
        const float xaFloor = std::floor(xa);
        const int xai = static_cast<int>(xaFloor);
        const float xbCeil = std::ceil(xb);
        const int xbi = static_cast<int>(xbCeil);
        // Within one pixel column the average x decides the split. With d = 1 and x going from 2.2
        // to 2.6, cell 2 gets 0.6 and cell 3 gets 0.4, so the running sum reads 0.6 and then 1.
        if (xbi <= xai + 1) {
            const float xmf = 0.5f * (x + xnext) - xaFloor;
            row[xai] += d - d * xmf;
            row[xai + 1] += d * xmf;
        } else {
            // The slice crosses several columns: a0 and am are the triangles at its two ends, and
            // s is the share of each full column between. From x = 0.5 to 2.5 with d = 1 the cells
            // get 0.0625, 0.4375, 0.4375 and 0.0625. The shares must add up to d, or the error
            // would run on along the rest of the row.
            const float s = 1.0f / (xb - xa);
            const float xaf = xa - xaFloor;
            const float a0 = 0.5f * s * (1 - xaf) * (1 - xaf);
            const float xbf = xb - xbCeil + 1;
            const float am = 0.5f * s * xbf * xbf;
            row[xai] += d * a0;
            if (xbi == xai + 2) {
                row[xai + 1] += d * (1 - a0 - am);
            } else {
                const float a1 = s * (1.5f - xaf);
                row[xai + 1] += d * (a1 - a0);
                for (int xi = xai + 2; xi < xbi - 1; ++xi)
                    row[xi] += d * s;
                const float a2 = a1 + static_cast<float>(xbi - xai - 3) * s;
                row[xbi - 1] += d * (1 - a2 - am);
            }
            row[xbi] += d * am;
        }
        x = xnext;
    }
}

// Splits the edge where it leaves [0, w] in x and lays the outside parts along the
// border: area left of the box still counts (the row sum starts there), area right
// of it is never read.
void accumulate(std::vector<float>& acc, int w, int h, Vec2 p0, Vec2 p1) {
    const int stride = w + 2;
    const float fw = static_cast<float>(w);
    // Positions along the edge where it is cut: the start, up to two border crossings, and the
    // end. An edge from x = -2 to 6 in a box 4 wide is cut at 0.25 and 0.75, giving three pieces.
    float cuts[4] = {0, 0, 0, 1};
    int n = 1;
    const float dx = p1.x - p0.x;
    // An upright edge crosses neither border, and dx would be a zero divisor.
    if (std::fabs(dx) > 1e-12f) {
        for (float edge : {0.0f, fw}) {
            const float t = (edge - p0.x) / dx;
            if (t > 0 && t < 1)
                cuts[n++] = t;
        }
    }
    // An edge running right to left meets the right border first, so its crossings were found in
    // reverse.
    if (n == 3 && cuts[2] < cuts[1])
        std::swap(cuts[1], cuts[2]);
    cuts[n] = 1;
    for (int i = 0; i < n; ++i) {
        Vec2 a = p0 + (p1 - p0) * cuts[i];
        Vec2 b = p0 + (p1 - p0) * cuts[i + 1];
        // The true end points are used instead of interpolated ones, so neighbouring edges share
        // exactly the same corner and rounding leaves no gap in height between them.
        if (i == 0)
            a = p0;
        if (i == n - 1)
            b = p1;
        // Flattens the outside pieces onto the border and removes rounding overshoot at the cuts.
        // accumulateClipped turns x straight into a cell index, so it must not leave [0, w].
        a.x = std::clamp(a.x, 0.0f, fw);
        b.x = std::clamp(b.x, 0.0f, fw);
        accumulateClipped(acc, stride, h, a, b);
    }
}

}  // namespace

// --- Paint -----------------------------------------------------------------------------

Paint Paint::linear(Vec2 from, Vec2 to, Color a, Color b) {
    return linear(from, to, {{0, a}, {1, b}});
}

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.from = from;
    p.to = to;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::radial(Vec2 center, float radius, Color inner, Color outer) {
    return radial(center, radius, {{0, inner}, {1, outer}});
}

Paint Paint::radial(Vec2 center, float radius, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    p.center = center;
    p.radius = radius;
    p.stops = std::move(stops);
    return p;
}

// A gradient without stops falls back to the plain colour, which is white unless set; composite
// makes the same test.
Color Paint::at(float t) const {
    if (kind == Kind::Solid || stops.empty())
        return color;
    return evaluate(stops, clamp01(t));
}

// --- transform -------------------------------------------------------------------------

VectorCanvas::Xform VectorCanvas::Xform::then(const Xform& inner) const {
    // Maps directions only, without this transform's offset. The offset is added once, to the
    // inner offset, so the result equals applying inner first and then this.
    auto lin = [this](Vec2 v) { return a * v.x + b * v.y; };
    return {lin(inner.a), lin(inner.b), lin(inner.c) + c};
}

VectorCanvas::Xform VectorCanvas::Xform::inverse() const {
    // A transform that flattens everything, such as a scale by 0, has no inverse; the identity is
    // returned rather than dividing by zero. For a scale of 2 with an offset of 10 in x, the
    // inverse has a scale of 0.5 and an offset of -5, so 30 goes back to 10.
    const float det = a.x * b.y - b.x * a.y;
    if (std::fabs(det) < 1e-12f)
        return {};
    Xform inv;
    inv.a = Vec2{b.y, -a.y} / det;
    inv.b = Vec2{-b.x, a.x} / det;
    inv.c = -(inv.a * c.x + inv.b * c.y);
    return inv;
}

// The square root of the area scale: factors 4 and 1 give 2. The absolute value lets mirrored
// transforms through.
float VectorCanvas::Xform::scaleFactor() const {
    return std::sqrt(std::fabs(a.x * b.y - b.x * a.y));
}

// Negative sizes become 0. The buffer size is computed from width_ and height_, so those must stay
// declared before pixels_.
VectorCanvas::VectorCanvas(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0.0f) {}

void VectorCanvas::clear(Color color) {
    // Stored premultiplied, like all of the buffer: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25,
    // 0, 0.5).
    const float a = clamp01(color.a);
    const float px[4] = {clamp01(color.r) * a, clamp01(color.g) * a, clamp01(color.b) * a, a};
    for (size_t i = 0; i < pixels_.size(); i += 4)
        std::copy(px, px + 4, pixels_.begin() + static_cast<long>(i));
}

void VectorCanvas::translate(Vec2 offset) {
    // The new step goes on the inner side. After translate by (10, 0) and scale by 2, the point
    // (1, 0) is first scaled to 2 and then moved to 12.
    xform_ = xform_.then({{1, 0}, {0, 1}, offset});
}

void VectorCanvas::rotate(float degrees) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    // At 90 degrees the x axis maps to (0, 1), which points down the picture, hence clockwise.
    xform_ = xform_.then({{c, s}, {-s, c}, {0, 0}});
}

void VectorCanvas::scale(Vec2 factor) {
    xform_ = xform_.then({{factor.x, 0}, {0, factor.y}, {0, 0}});
}

void VectorCanvas::save() {
    saved_.push_back(xform_);
}

void VectorCanvas::restore() {
    if (saved_.empty())
        return;
    xform_ = saved_.back();
    saved_.pop_back();
}

void VectorCanvas::resetTransform() {
    xform_ = {};
}

std::vector<Vec2> VectorCanvas::transformed(std::span<const Vec2> points) const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points)
        out.push_back(xform_.apply(p));
    return out;
}

int VectorCanvas::segmentsFor(float radiusPixels) const {
    // For very small radii the arc cosine below would leave its domain, so they take the minimum
    // count.
    if (radiusPixels <= kFlatness)
        return 8;
    // Half the angle a chord may span while staying within kFlatness of the curve, so a full
    // circle needs pi / step chords. A radius of 10 pixels gives a step of about 0.1 and 32
    // segments.
    const float step = std::acos(1 - kFlatness / radiusPixels);
    return std::clamp(static_cast<int>(std::ceil(kPi / step)), 8, 720);
}

std::vector<Vec2> VectorCanvas::ellipseContour(Vec2 center, Vec2 radii) const {
    const int n = segmentsFor(std::max(std::fabs(radii.x), std::fabs(radii.y)) * xform_.scaleFactor());
    // The polygon's corners sit a little outside the curve, so that its area is the
    // ellipse's: an inscribed one would come out up to a pixel-width ring too small.
    const float half = kPi / static_cast<float>(n);
    // With 8 corners the radii grow by about 5.4 percent, with 32 by about 0.3.
    radii *= std::sqrt(half / (std::sin(half) * std::cos(half)));
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back(xform_.apply({center.x + radii.x * std::cos(t), center.y + radii.y * std::sin(t)}));
    }
    return out;
}

// --- masks and compositing ---------------------------------------------------------------

VectorCanvas::Mask VectorCanvas::makeMask(std::span<const std::vector<Vec2>> contours) const {
    const BoxF box = boundsOf(contours);
    Mask mask;
    // No points: the mask keeps zero width and height, which addToMask and composite treat as
    // nothing to do.
    if (box.x0 > box.x1)
        return mask;
    mask.x0 = std::max(0, static_cast<int>(std::floor(box.x0)));
    mask.y0 = std::max(0, static_cast<int>(std::floor(box.y0)));
    // The end is exclusive and one column wider than the shape, then cut to the canvas. Because
    // the box lies inside the canvas, composite can index pixels without checking bounds.
    const int x1 = std::min(width_, static_cast<int>(std::ceil(box.x1)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(box.y1)) + 1);
    if (x1 <= mask.x0 || y1 <= mask.y0)
        return mask;
    mask.w = x1 - mask.x0;
    mask.h = y1 - mask.y0;
    mask.coverage.assign(static_cast<size_t>(mask.w) * static_cast<size_t>(mask.h), 0.0f);
    return mask;
}

// Contours passed in one call are summed with their signs, so a reversed one cuts a hole. Separate
// calls merge by the larger coverage and can never cut into what the mask already holds.
void VectorCanvas::addToMask(Mask& mask, std::span<const std::vector<Vec2>> contours) {
    if (mask.w == 0)
        return;
    // Only the rows and columns this piece touches, inside the mask.
    const BoxF box = boundsOf(contours);
    const int bx0 = std::max(mask.x0, static_cast<int>(std::floor(box.x0)));
    const int by0 = std::max(mask.y0, static_cast<int>(std::floor(box.y0)));
    const int bx1 = std::min(mask.x0 + mask.w, static_cast<int>(std::ceil(box.x1)) + 1);
    const int by1 = std::min(mask.y0 + mask.h, static_cast<int>(std::ceil(box.y1)) + 1);
    if (bx1 <= bx0 || by1 <= by0)
        return;
    // Two spare cells per row: an edge lying on the right border, at x = w, still writes to cells
    // w and w + 1.
    const int w = bx1 - bx0, h = by1 - by0, stride = w + 2;
    std::vector<float> acc(static_cast<size_t>(stride) * static_cast<size_t>(h), 0.0f);
    const Vec2 origin{static_cast<float>(bx0), static_cast<float>(by0)};
    for (const auto& c : contours) {
        for (size_t i = 0; i < c.size(); ++i) {
            accumulate(acc, w, h, c[i] - origin, c[(i + 1) % c.size()] - origin);
        }
    }
    for (int y = 0; y < h; ++y) {
        const float* row = acc.data() + static_cast<size_t>(y) * static_cast<size_t>(stride);
        float* out = mask.coverage.data() +
                     static_cast<size_t>(y + by0 - mask.y0) * static_cast<size_t>(mask.w) + (bx0 - mask.x0);
        // The sum starts again on each row. Its absolute value makes either winding fill; two
        // contours wound alike sum to 2 and are capped at 1, while opposite ones cancel to 0.
        float sum = 0;
        for (int x = 0; x < w; ++x) {
            sum += row[x];
            const float cov = std::min(1.0f, std::fabs(sum));
            if (cov > out[x])
                out[x] = cov;
        }
    }
}

void VectorCanvas::composite(const Mask& mask, const Paint& paint) {
    const bool solid = paint.kind == Paint::Kind::Solid || paint.stops.empty();
    const Xform inv = xform_.inverse();
    const Vec2 axis = paint.to - paint.from;
    // The floor keeps a gradient whose ends coincide from dividing by zero; its offset is then 0
    // everywhere, which gives the first colour. The radius below is guarded likewise.
    const float axisLen2 = std::max(1e-12f, axis.sqrLength());
    const float radius = std::max(1e-6f, paint.radius);
    for (int y = 0; y < mask.h; ++y) {
        for (int x = 0; x < mask.w; ++x) {
            const float cov =
                mask.coverage[static_cast<size_t>(y) * static_cast<size_t>(mask.w) + static_cast<size_t>(x)];
            if (cov <= 1e-4f)
                continue;
            const int px = x + mask.x0, py = y + mask.y0;
            Color c = paint.color;
            if (!solid) {
                // Gradient points are given in the shape's own coordinates, so the pixel centre is
                // taken back through the inverse transform before measuring.
                const Vec2 local = inv.apply({static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f});
                // Linear offsets project the point onto the axis: with ends at x = 0 and 10, a
                // point at x = 2.5 gives 25 / 100 = 0.25.
                const float t = paint.kind == Paint::Kind::Linear ? dot(local - paint.from, axis) / axisLen2
                                                                  : (local - paint.center).length() / radius;
                c = paint.at(t);
            }
            const float a = clamp01(c.a) * cov;
            if (a <= 0)
                continue;
            float* d = pixels_.data() +
                       (static_cast<size_t>(py) * static_cast<size_t>(width_) + static_cast<size_t>(px)) * 4;
            // Source over in premultiplied form: half-covered white over opaque black leaves 0.5
            // in the colours and 1 in alpha.
            const float keep = 1 - a;
            d[0] = clamp01(c.r) * a + d[0] * keep;
            d[1] = clamp01(c.g) * a + d[1] * keep;
            d[2] = clamp01(c.b) * a + d[2] * keep;
            d[3] = a + d[3] * keep;
        }
    }
}

// Expects points already in canvas pixels and does not transform them again. All contours go into
// one addToMask call, so that holes work.
void VectorCanvas::fillContours(std::span<const std::vector<Vec2>> canvasContours, const Paint& paint) {
    Mask mask = makeMask(canvasContours);
    addToMask(mask, canvasContours);
    composite(mask, paint);
}

// --- fills -------------------------------------------------------------------------------

void VectorCanvas::fillRect(float x, float y, float w, float h, const Paint& paint) {
    const Vec2 pts[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    fillPolygon(pts, paint);
}

void VectorCanvas::fillRoundedRect(float x, float y, float w, float h, float radius, const Paint& paint) {
    const auto pts = roundedRect(x, y, w, h, radius);
    fillPolygon(pts, paint);
}

void VectorCanvas::fillCircle(Vec2 center, float radius, const Paint& paint) {
    fillEllipse(center, {radius, radius}, paint);
}

void VectorCanvas::fillEllipse(Vec2 center, Vec2 radii, const Paint& paint) {
    const std::vector<Vec2> contours[1] = {ellipseContour(center, radii)};
    fillContours(contours, paint);
}

void VectorCanvas::fillPolygon(std::span<const Vec2> points, const Paint& paint) {
    // Fewer than three points enclose no area.
    if (points.size() < 3)
        return;
    const std::vector<Vec2> contours[1] = {transformed(points)};
    fillContours(contours, paint);
}

void VectorCanvas::fillPath(std::span<const std::vector<Vec2>> contours, const Paint& paint) {
    std::vector<std::vector<Vec2>> canvas;
    canvas.reserve(contours.size());
    // Point order is kept, as it decides what is a hole. A mirroring transform flips every contour
    // alike, so holes stay holes.
    for (const auto& c : contours) {
        if (c.size() >= 3)
            canvas.push_back(transformed(c));
    }
    fillContours(canvas, paint);
}

// --- strokes -----------------------------------------------------------------------------

void VectorCanvas::strokeLine(Vec2 a, Vec2 b, float width, const Paint& paint) {
    const Vec2 pts[2] = {a, b};
    strokePolyline(pts, width, paint, false);
}

void VectorCanvas::strokePolyline(std::span<const Vec2> points, float width, const Paint& paint,
                                  bool closed) {
    if (points.empty() || width <= 0)
        return;
    const float r = width * 0.5f;
    // One capsule per segment, each a convex contour: the segment's two sides joined
    // by half circles. Capsules merge by max coverage, which gives round joins and
    // caps with no seams and no doubled-up alpha where they overlap.
    const int halfSegs = std::max(4, segmentsFor(r * xform_.scaleFactor()) / 2);
    std::vector<std::vector<Vec2>> pieces;
    const size_t n = points.size();
    // A closed line gets an extra segment from the last point to the first, except with two
    // points, where it would only retrace the first. A single point gives 0 segments and is drawn
    // as a dot.
    const size_t segments = closed && n > 2 ? n : n - 1;
    auto capsule = [&](Vec2 p, Vec2 q) {
        Vec2 dir = (q - p).normalized();
        // Coinciding points have no direction; any will do, since the two half circles then form a
        // full one.
        if (dir.sqrLength() == 0)
            dir = {1, 0};
        const float base = std::atan2(dir.y, dir.x);
        std::vector<Vec2> c;
        c.reserve(static_cast<size_t>(halfSegs) * 2 + 2);
        for (int i = 0; i <= halfSegs; ++i) {  // around q, from one side to the other
            const float t = base - kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(halfSegs);
            // Offset first and transformed afterwards, so the stroke's width scales and stretches
            // with the shape.
            c.push_back(xform_.apply(q + Vec2{std::cos(t), std::sin(t)} * r));
        }
        for (int i = 0; i <= halfSegs; ++i) {  // and back around p
            const float t = base + kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(halfSegs);
            c.push_back(xform_.apply(p + Vec2{std::cos(t), std::sin(t)} * r));
        }
        pieces.push_back(std::move(c));
    };
    if (segments == 0) {
        capsule(points[0], points[0]);
    } else {
        for (size_t i = 0; i < segments; ++i)
            capsule(points[i], points[(i + 1) % n]);
    }
    Mask mask = makeMask(pieces);
    // Added one by one so they merge by maximum. In a single call the overlaps would add up, and
    // two edges of 0.5 coverage would turn solid.
    for (const auto& piece : pieces)
        addToMask(mask, std::span(&piece, 1));
    composite(mask, paint);
}

void VectorCanvas::strokeCircle(Vec2 center, float radius, float width, const Paint& paint) {
    if (width <= 0)
        return;
    // The ring is an outer contour with a reversed inner one as its hole. When the stroke reaches
    // past the centre there is no hole: radius 3 and width 8 give a full disc of radius 7.
    const float outer = radius + width * 0.5f, inner = radius - width * 0.5f;
    std::vector<std::vector<Vec2>> ring;
    ring.push_back(ellipseContour(center, {outer, outer}));
    if (inner > 0)
        ring.push_back(reversed(ellipseContour(center, {inner, inner})));
    fillContours(ring, paint);
}

void VectorCanvas::strokeRoundedRect(float x, float y, float w, float h, float radius, float width,
                                     const Paint& paint) {
    // The stroke is centred on the outline, so half its width lies outside the rectangle.
    const auto pts = roundedRect(x, y, w, h, radius);
    strokePolyline(pts, width, paint, true);
}

// --- path helpers --------------------------------------------------------------------------

std::vector<Vec2> VectorCanvas::arc(Vec2 center, Vec2 radii, float fromDeg, float toDeg, int segments) {
    if (segments <= 0) {
        const float r = std::max(std::fabs(radii.x), std::fabs(radii.y));
        // The full angle per chord, from the same flatness rule as segmentsFor but with the radii
        // as given, since no transform is known here. A quarter circle of radius 10 gets 8
        // segments; a shape to be scaled up a lot may want an explicit count.
        const float step = r > kFlatness ? std::acos(1 - kFlatness / r) * 2 : kPi / 4;
        segments =
            std::clamp(static_cast<int>(std::ceil(std::fabs(toDeg - fromDeg) * kDegToRad / step)), 2, 720);
    }
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const float t =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments)) * kDegToRad;
        out.push_back({center.x + radii.x * std::cos(t), center.y + radii.y * std::sin(t)});
    }
    return out;
}

void VectorCanvas::appendCubic(std::vector<Vec2>& path, Vec2 c1, Vec2 c2, Vec2 end, int segments) {
    // Without a last point there is no curve to start, so only the end is added.
    if (path.empty()) {
        path.push_back(end);
        return;
    }
    // A copy, since adding points changes what back() refers to.
    const Vec2 start = path.back();
    // Starts at 1 because the path already holds the start. At t = 0.5 the four points weigh
    // 0.125, 0.375, 0.375 and 0.125.
    for (int i = 1; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments), u = 1 - t;
        path.push_back(start * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + end * (t * t * t));
    }
}

std::vector<Vec2> VectorCanvas::roundedRect(float x, float y, float w, float h, float radius) {
    // A 40 by 10 rectangle asked for radius 8 gets 5, so opposite corners meet without
    // overlapping.
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (radius <= 0)
        return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    std::vector<Vec2> pts;
    const Vec2 r{radius, radius};
    auto corner = [&](Vec2 c, float from) {
        const auto a = arc(c, r, from, from + 90);
        pts.insert(pts.end(), a.begin(), a.end());
    };
    // Corners run clockwise from the top right. Each arc ends where a straight side begins, and
    // the jump to the next arc's first point draws that side.
    corner({x + w - radius, y + radius}, -90);
    corner({x + w - radius, y + h - radius}, 0);
    corner({x + radius, y + h - radius}, 90);
    corner({x + radius, y + radius}, 180);
    return pts;
}

std::vector<Vec2> VectorCanvas::reversed(std::vector<Vec2> points) {
    std::reverse(points.begin(), points.end());
    return points;
}

Image VectorCanvas::toImage() const {
    Image image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        const float a = pixels_[i + 3];
        // Undoes the premultiplication: (0.5, 0.25, 0, 0.5) becomes 255, 128, 0, 128. Almost clear
        // pixels come out black instead of being divided by nearly zero.
        const float un = a > 1e-6f ? 1.0f / a : 0.0f;
        for (int k = 0; k < 3; ++k) {
            image.rgba[i + static_cast<size_t>(k)] =
                static_cast<uint8_t>(std::lround(clamp01(pixels_[i + static_cast<size_t>(k)] * un) * 255.0f));
        }
        image.rgba[i + 3] = static_cast<uint8_t>(std::lround(clamp01(a) * 255.0f));
    }
    return image;
}

}  // namespace ts
