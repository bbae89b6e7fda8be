/*
 * Turns a list of points into one feathered triangle strip, rebuilt at each draw. draw() first
 * reduces the points to distinct device pixels with their running length, then sets four vertices
 * across the line at each point and joins them to the four before. Width and colour follow the
 * running length. The scratch vectors are cleared but keep their capacity for the next frame.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/render_device.h"

namespace ts {
namespace {

Vec2 perp(Vec2 d) {
    return {-d.y, d.x};
}

}  // namespace

Vec2 LineRenderer::worldPoint(const Vec3& p) const {
    return useWorldSpace ? p.xy() : transform().transformPoint(p).xy();
}

Bounds LineRenderer::bounds() const {
    Bounds b = Bounds::none();
    // Returns before the expand below, so a line without a segment keeps the empty box, which
    // intersects nothing.
    if (positions.size() < 2)
        return b;
    for (const Vec3& p : positions)
        b.encapsulate(worldPoint(p));
    // A mitred corner reaches out to the full width.
    b.expand(std::max(startWidth, endWidth));
    return b;
}

void LineRenderer::draw(RenderDevice& device, const CameraView& view) {
    // The points in device pixels, duplicates dropped; a loop repeats its first point at the end.
    points_.clear();
    along_.clear();
    float length = 0;
    auto push = [&](Vec2 world) {
        const Vec2 p = view.toDevice(world);
        if (!points_.empty()) {
            const float step = (p - points_.back()).length();
            // A step this short has no usable direction for the normals. It is measured from the
            // last kept point, so a run of tiny steps still adds a point once it has gone far
            // enough.
            if (step < 1e-3f)
                return;
            length += step;
        }
        points_.push_back(p);
        along_.push_back(length);
    };
    for (const Vec3& p : positions)
        push(worldPoint(p));
    const bool closed = loop && points_.size() > 2;
    if (closed) {
        if ((points_.back() - points_.front()).length() < 1e-3f) {
            points_.pop_back();
            along_.pop_back();
        }
        length += (points_.front() - points_.back()).length();
        points_.push_back(points_.front());
        along_.push_back(length);
    }
    const size_t n = points_.size();
    if (n < 2 || length <= 0)
        return;

    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i < n; ++i) {
        const float t = along_[i] / length;
        // The direction in and out of this point; a loop's ends look across the join.
        Vec2 in, out;
        if (i > 0)
            in = (points_[i] - points_[i - 1]).normalized();
        if (i + 1 < n)
            out = (points_[i + 1] - points_[i]).normalized();
        // The last point of a closed line is a copy of the first, so n - 2 is the point before the
        // join.
        if (closed && i == 0)
            in = (points_[0] - points_[n - 2]).normalized();
        if (closed && i + 1 == n)
            out = (points_[1] - points_[0]).normalized();
        if (i == 0 && !closed)
            in = out;
        if (i + 1 == n && !closed)
            out = in;
        Vec2 normal = (perp(in) + perp(out)).normalized();
        // Where the line doubles straight back, the two perpendiculars cancel out and the incoming
        // one stands in.
        if (normal.sqrLength() == 0)
            normal = perp(in);
        // Lengthens the offset so that the edges stay parallel through a corner: a 90° turn has a
        // dot of about 0.707, giving 1.41. The floor of 0.5 caps it at 2.
        const float miter = 1.0f / std::max(0.5f, dot(normal, perp(in)));

        const float half = lerp(startWidth, endWidth, t) * view.pixelsPerUnit * 0.5f;
        Color c = lerp(startColor, endColor, t);
        // A line thinner than a pixel fades instead of vanishing between pixels.
        if (half < 0.5f)
            c.a *= std::max(0.0f, half * 2);
        // The solid core ends half a pixel inside the edge and the fade half a pixel outside: a
        // half width of 3 on a straight run gives 2.5 and 3.5.
        const float inner = std::max(0.0f, half - 0.5f) * miter,
                    outer = (std::max(half, 0.5f) + 0.5f) * miter;
        const Color edge = c.withAlpha(0);
        const Vec2 p = points_[i];
        vertices_.push_back({p + normal * outer, edge, {}});
        vertices_.push_back({p + normal * inner, c, {}});
        vertices_.push_back({p - normal * inner, c, {}});
        vertices_.push_back({p - normal * outer, edge, {}});
        if (i == 0)
            continue;
        // Three quads join this point to the previous one: fade, core, fade. For i = 1, a is 0 and
        // b is 4, so the first quad is 0, 1, 5 and 0, 5, 4.
        const int b = static_cast<int>(i) * 4, a = b - 4;
        for (int k = 0; k < 3; ++k) {
            indices_.insert(indices_.end(), {a + k, a + k + 1, b + k + 1, a + k, b + k + 1, b + k});
        }
    }
    device.drawTriangles(nullptr, vertices_, indices_);
}

}  // namespace ts
