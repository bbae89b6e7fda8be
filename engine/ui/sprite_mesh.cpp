/*
 * Builds indexed triangles for a sprite's rect. Texture coordinates follow a point's place in the
 * whole rect, so a partial fill reveals part of the picture instead of squeezing it. Quads share
 * one index layout, six indices with the top-left corner first and the bottom-right third.
 * clipQuads reads its input by that layout, so it takes simple or sliced meshes but not the radial
 * fan.
 */
#include "engine/ui/sprite_mesh.h"

#include <algorithm>
#include <cmath>

namespace ts {
namespace {

// A vertex at a point of the rect, its uv following the point.
Vertex at(const UiRect& r, Vec2 p) {
    // A rect without width or height gets 0 here instead of a division by zero.
    const float u = r.w > 0 ? (p.x - r.x) / r.w : 0, v = r.h > 0 ? (p.y - r.y) / r.h : 0;
    return {p, Color::white(), {u, v}};
}

void addQuad(SpriteMesh& m, Vertex a, Vertex b, Vertex c, Vertex d) {
    const int base = static_cast<int>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c, d});
    // Indices are offset by the vertices already present: a second quad gets 4, 5, 6, 4, 6, 7.
    // clipQuads depends on this order.
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void addRect(SpriteMesh& m, const UiRect& whole, const UiRect& part) {
    addQuad(m, at(whole, {part.left(), part.top()}), at(whole, {part.right(), part.top()}),
            at(whole, {part.right(), part.bottom()}), at(whole, {part.left(), part.bottom()}));
}

// A point on the outline of the square [-1, 1]², in the direction `degrees`
// (0 along +x, growing clockwise on screen since y points down).
Vec2 onSquare(float degrees) {
    const float rad = degrees * kDegToRad;
    const Vec2 d{std::cos(rad), std::sin(rad)};
    // Dividing by the larger component pushes a point of the unit circle out to the square's side:
    // 30° goes from (0.87, 0.5) to (1, 0.58).
    const float m = std::max(std::fabs(d.x), std::fabs(d.y));
    Vec2 p = d / m;
    // Snap rounding noise so that the quarter points land exactly on the edges' middles.
    for (float* c : {&p.x, &p.y}) {
        if (std::fabs(*c) < 1e-5f)
            *c = 0;
        if (std::fabs(std::fabs(*c) - 1) < 1e-5f)
            *c = *c > 0 ? 1.0f : -1.0f;
    }
    return p;
}

SpriteMesh radialMesh(const UiRect& r, FillOrigin origin, bool clockwise, float amount) {
    float start = -90;  // top
    if (origin == FillOrigin::Right)
        start = 0;
    if (origin == FillOrigin::Bottom)
        start = 90;
    if (origin == FillOrigin::Left)
        start = 180;
    // From the top, a quarter turn runs from -90 to 0 clockwise, or from -90 to -180 the other
    // way.
    const float sweep = 360 * amount * (clockwise ? 1.0f : -1.0f);
    const float end = start + sweep;
    const Vec2 c = r.center(), half{r.w * 0.5f, r.h * 0.5f};
    const auto point = [&](Vec2 n) { return at(r, {c.x + n.x * half.x, c.y + n.y * half.y}); };

    SpriteMesh m;
    m.vertices.push_back(point({0, 0}));
    m.vertices.push_back(point(onSquare(start)));
    // The corners (45° + k·90°) strictly inside the sweep, in sweep order.
    if (clockwise) {
        // Starts at the first corner past start: from -90, k is -1 and the corner is -45. Without
        // the corners the fan's straight edges would cut across them. One equal to end is left
        // out, because the end point is added below anyway.
        for (float k = std::floor((start - 45) / 90) + 1;; ++k) {
            const float corner = 45 + 90 * k;
            if (corner >= end)
                break;
            if (corner > start)
                m.vertices.push_back(point(onSquare(corner)));
        }
    } else {
        // The mirror of the loop above: from -90, k starts at -2 and the first corner is -135.
        for (float k = std::ceil((start - 45) / 90) - 1;; --k) {
            const float corner = 45 + 90 * k;
            if (corner <= end)
                break;
            if (corner < start)
                m.vertices.push_back(point(onSquare(corner)));
        }
    }
    m.vertices.push_back(point(onSquare(end)));
    for (int i = 1; i + 1 < static_cast<int>(m.vertices.size()); ++i)
        m.indices.insert(m.indices.end(), {0, i, i + 1});
    return m;
}

}  // namespace

SpriteMesh simpleMesh(const UiRect& rect) {
    SpriteMesh m;
    addRect(m, rect, rect);
    return m;
}

SpriteMesh slicedMesh(const UiRect& rect, Edges b, Edges uv) {
    const auto fit = [](float& lo, float& hi, float room) {
        if (lo + hi > room && lo + hi > 0) {
            // Borders of 30 and 10 in a room of 20 are halved to 15 and 5. The uv borders stay as
            // they are, so the border art is squeezed, not cropped.
            const float k = std::max(0.0f, room) / (lo + hi);
            lo *= k;
            hi *= k;
        }
    };
    fit(b.left, b.right, rect.w);
    fit(b.top, b.bottom, rect.h);
    const float xs[4] = {rect.left(), rect.left() + b.left, rect.right() - b.right, rect.right()};
    const float ys[4] = {rect.top(), rect.top() + b.top, rect.bottom() - b.bottom, rect.bottom()};
    const float us[4] = {0, uv.left, 1 - uv.right, 1};
    const float vs[4] = {0, uv.top, 1 - uv.bottom, 1};
    SpriteMesh m;
    // Sixteen vertices, row by row, so column i of row j has index j * 4 + i.
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i)
            m.vertices.push_back({{xs[i], ys[j]}, Color::white(), {us[i], vs[j]}});
    }
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j])
                continue;  // a border squeezed to nothing
            const int a = j * 4 + i;
            // a is the cell's top-left corner and a + 5 its bottom-right, in the same order as
            // addQuad, as clipQuads needs.
            m.indices.insert(m.indices.end(), {a, a + 1, a + 5, a, a + 5, a + 4});
        }
    }
    return m;
}

UiRect fillRect(const UiRect& r, FillMethod method, FillOrigin origin, float amount) {
    amount = clamp01(amount);
    if (method == FillMethod::Vertical) {
        const float h = r.h * amount;
        // Any origin but Top fills from the bottom, which is how Auto gets its default; below, any
        // but Right fills from the left.
        return origin == FillOrigin::Top ? UiRect{r.x, r.y, r.w, h} : UiRect{r.x, r.bottom() - h, r.w, h};
    }
    const float w = r.w * amount;
    return origin == FillOrigin::Right ? UiRect{r.right() - w, r.y, w, r.h} : UiRect{r.x, r.y, w, r.h};
}

SpriteMesh filledMesh(const UiRect& r, FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    if (amount <= 0 || r.empty())
        return {};
    // A full fill is a plain quad, so radialMesh never gets a full turn, where its start and end
    // would coincide.
    if (amount >= 1)
        return simpleMesh(r);
    if (method == FillMethod::Radial360)
        return radialMesh(r, origin, clockwise, amount);
    SpriteMesh m;
    addRect(m, r, fillRect(r, method, origin, amount));
    return m;
}

SpriteMesh clipQuads(const SpriteMesh& quads, const UiRect& keep) {
    SpriteMesh out;
    // Each quad is two triangles (a, b, c), (a, c, d) over corners a (top-left) and c (bottom-right).
    for (size_t i = 0; i + 5 < quads.indices.size(); i += 6) {
        const Vertex& a = quads.vertices[static_cast<size_t>(quads.indices[i])];
        const Vertex& c = quads.vertices[static_cast<size_t>(quads.indices[i + 2])];
        const UiRect q = UiRect::fromEdges(a.position.x, a.position.y, c.position.x, c.position.y);
        const UiRect cut = UiRect::intersection(q, keep);
        // Quads wholly outside keep add neither vertices nor indices.
        if (cut.empty())
            continue;
        const auto uvAt = [&](Vec2 p) {
            const float tx = q.w > 0 ? (p.x - q.x) / q.w : 0, ty = q.h > 0 ? (p.y - q.y) / q.h : 0;
            // Interpolates over the uncut quad: if x 0..40 carries u 0..0.5, a cut at x = 10 gets
            // u = 0.125.
            return Vec2{lerp(a.uv.x, c.uv.x, tx), lerp(a.uv.y, c.uv.y, ty)};
        };
        const auto corner = [&](Vec2 p) { return Vertex{p, Color::white(), uvAt(p)}; };
        addQuad(out, corner({cut.left(), cut.top()}), corner({cut.right(), cut.top()}),
                corner({cut.right(), cut.bottom()}), corner({cut.left(), cut.bottom()}));
    }
    return out;
}

}  // namespace ts
