#pragma once
// Rectangles and 2-D affine maps in canvas units (origin top-left, y down), the
// vocabulary every widget is placed, drawn and hit-tested with.
#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace ts {

struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size, canvas units

    constexpr float left() const { return x; }
    constexpr float top() const { return y; }
    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    // Edges included, so a point on the border of two touching rects hits both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr UiRect expanded(float l, float t, float r, float b) const {
        return {x - l, y - t, w + l + r, h + t + b};
    }
    constexpr bool operator==(const UiRect&) const = default;

    static constexpr UiRect fromEdges(float l, float t, float r, float b) { return {l, t, r - l, b - t}; }
    // The overlap of two rects; empty (zero size) when they do not meet.
    static UiRect intersection(const UiRect& a, const UiRect& b) {
        const float l = std::max(a.left(), b.left()), t = std::max(a.top(), b.top());
        const float r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
        return r > l && btm > t ? fromEdges(l, t, r, btm) : UiRect{l, t, 0, 0};
    }
    // The smallest rect holding both; an empty rect adds nothing.
    static UiRect united(const UiRect& a, const UiRect& b) {
        if (a.empty())
            return b;
        if (b.empty())
            return a;
        return fromEdges(std::min(a.left(), b.left()), std::min(a.top(), b.top()),
                         std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()));
    }
};

// p' = ax·p.x + ay·p.y + t: a widget's local frame (its pivot at the origin) in
// canvas units.
struct UiMatrix {
    Vec2 ax{1, 0}, ay{0, 1}, t{0, 0};

    constexpr Vec2 apply(Vec2 p) const { return ax * p.x + ay * p.y + t; }
    constexpr Vec2 applyVector(Vec2 v) const { return ax * v.x + ay * v.y; }
    // this ∘ inner: `inner` acts first.
    constexpr UiMatrix operator*(const UiMatrix& inner) const {
        return {applyVector(inner.ax), applyVector(inner.ay), apply(inner.t)};
    }
    constexpr float determinant() const { return cross(ax, ay); }
    UiMatrix inverse() const {
        const float d = determinant();
        if (std::fabs(d) < 1e-12f)
            return {{0, 0}, {0, 0}, {0, 0}};  // collapsed: maps everything to 0
        const Vec2 ix{ay.y / d, -ax.y / d}, iy{-ay.x / d, ax.x / d};
        UiMatrix inv{ix, iy, {0, 0}};
        inv.t = -inv.applyVector(t);
        return inv;
    }
    // The bounding box of `r` once mapped.
    UiRect mapRect(const UiRect& r) const {
        const Vec2 a = apply({r.left(), r.top()}), b = apply({r.right(), r.top()});
        const Vec2 c = apply({r.right(), r.bottom()}), d = apply({r.left(), r.bottom()});
        return UiRect::fromEdges(std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
                                 std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y}));
    }

    static constexpr UiMatrix translation(Vec2 t) { return {{1, 0}, {0, 1}, t}; }
    // Translate, then rotate by `degrees` (counter-clockwise as seen on screen), then scale:
    // the frame a Transform's local position, z angle and scale describe.
    static UiMatrix trs(Vec2 t, float degrees, Vec2 s) {
        const float rad = degrees * kDegToRad, c = std::cos(rad), sn = std::sin(rad);
        // y points down, so a visually counter-clockwise turn takes +x towards -y.
        return {Vec2{c, -sn} * s.x, Vec2{sn, c} * s.y, t};
    }
};

}  // namespace ts
