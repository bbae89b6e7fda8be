/*
 * Checks the geometry that the sprite mesh functions build, without a world or a renderer. The
 * fill tests compare vertex positions in order, then confirm that the uvs match and, for the
 * radial fill, that the triangles cover the right area. The sliced tests look at the four by four
 * vertex grid and at what clipping leaves of it. Coordinates have y growing downwards, so the top
 * edge of a rect is its smallest y.
 */
#include "engine/ui/sprite_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ts {
namespace {

// Twice as wide as it is high, so that a mix-up of the axes shows, and so does a radial sweep that
// measures true angles.
constexpr UiRect kRect{0, 0, 200, 100};

std::vector<Vec2> positions(const SpriteMesh& m) {
    std::vector<Vec2> out;
    for (const Vertex& v : m.vertices)
        out.push_back(v.position);
    return out;
}

// Adds up the triangles without regard to their winding. Overlapping triangles count twice, so a
// total equal to the expected area also speaks against overlaps. Writing the bound as i + 2 < size
// keeps an empty mesh at 0, where size - 2 would wrap round.
float area(const SpriteMesh& m) {
    float a = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec2 p = m.vertices[static_cast<size_t>(m.indices[i])].position;
        const Vec2 q = m.vertices[static_cast<size_t>(m.indices[i + 1])].position;
        const Vec2 r = m.vertices[static_cast<size_t>(m.indices[i + 2])].position;
        a += std::fabs(cross(q - p, r - p)) * 0.5f;
    }
    return a;
}

// Every vertex's uv follows its place in the rect, so the picture is cut, not squeezed.
void expectUvFollowsPosition(const SpriteMesh& m) {
    // Holds only for meshes built on kRect with the whole picture across it: x = 50 gives u = 50 /
    // 200 = 0.25. A mesh with no vertices passes.
    for (const Vertex& v : m.vertices) {
        EXPECT_NEAR(v.uv.x, (v.position.x - kRect.x) / kRect.w, 1e-5f);
        EXPECT_NEAR(v.uv.y, (v.position.y - kRect.y) / kRect.h, 1e-5f);
    }
}

TEST(UiSpriteMesh, LinearFillsCutTheRectFromTheirOrigin) {
    using P = std::vector<Vec2>;
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        P quad;  // top-left, top-right, bottom-right, bottom-left; empty: nothing drawn
    };
    // Auto means Left for a horizontal fill and Bottom for a vertical one: a quarter of the height
    // 100 is the strip from y 75 to 100.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Auto, 0, {}},
        {FillMethod::Horizontal, FillOrigin::Auto, 0.25f, {{0, 0}, {50, 0}, {50, 100}, {0, 100}}},
        {FillMethod::Horizontal, FillOrigin::Left, 0.5f, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
        {FillMethod::Horizontal, FillOrigin::Right, 0.25f, {{150, 0}, {200, 0}, {200, 100}, {150, 100}}},
        {FillMethod::Horizontal, FillOrigin::Right, 1, {{0, 0}, {200, 0}, {200, 100}, {0, 100}}},
        {FillMethod::Vertical, FillOrigin::Auto, 0, {}},
        {FillMethod::Vertical, FillOrigin::Auto, 0.25f, {{0, 75}, {200, 75}, {200, 100}, {0, 100}}},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {{0, 50}, {200, 50}, {200, 100}, {0, 100}}},
        {FillMethod::Vertical, FillOrigin::Top, 0.25f, {{0, 0}, {200, 0}, {200, 25}, {0, 25}}},
        {FillMethod::Vertical, FillOrigin::Top, 1, {{0, 0}, {200, 0}, {200, 100}, {0, 100}}},
    };
    for (const Case& c : cases) {
        const SpriteMesh m = filledMesh(kRect, c.method, c.origin, true, c.amount);
        EXPECT_EQ(positions(m), c.quad) << static_cast<int>(c.method) << " " << c.amount;
        EXPECT_EQ(m.indices.size(), c.quad.empty() ? 0u : 6u);
        expectUvFollowsPosition(m);
    }
}

TEST(UiSpriteMesh, RadialFillIsAFanSweptFromTheOrigin) {
    using P = std::vector<Vec2>;
    struct Case {
        FillOrigin origin;
        bool clockwise;
        float amount;
        P fan;  // centre, then the outline in sweep order
    };
    const Vec2 c{100, 50};
    // Auto starts at the top here. The outline begins at the middle of the origin's edge and takes
    // in each corner it passes, so half a turn from Left goes through both top corners and ends at
    // {200, 50}.
    const Case cases[] = {
        {FillOrigin::Auto, true, 0, {}},
        // A quarter turn from twelve o'clock: the top-right quarter of the rect.
        {FillOrigin::Auto, true, 0.25f, {c, {100, 0}, {200, 0}, {200, 50}}},
        {FillOrigin::Top, true, 0.5f, {c, {100, 0}, {200, 0}, {200, 100}, {100, 100}}},
        {FillOrigin::Top, false, 0.25f, {c, {100, 0}, {0, 0}, {0, 50}}},
        {FillOrigin::Left, true, 0.5f, {c, {0, 50}, {0, 0}, {200, 0}, {200, 50}}},
        {FillOrigin::Bottom, false, 0.5f, {c, {100, 100}, {200, 100}, {200, 0}, {100, 0}}},
    };
    for (const Case& k : cases) {
        const SpriteMesh m = filledMesh(kRect, FillMethod::Radial360, k.origin, k.clockwise, k.amount);
        EXPECT_EQ(positions(m), k.fan) << static_cast<int>(k.origin) << " " << k.clockwise << " " << k.amount;
        // Each quarter turn covers one quadrant, 5000 of the 20000 square units, so the area
        // follows the amount in these cases.
        EXPECT_FLOAT_EQ(area(m), kRect.w * kRect.h * k.amount);
        expectUvFollowsPosition(m);
    }
    // All of it: the plain rect.
    const SpriteMesh full = filledMesh(kRect, FillMethod::Radial360, FillOrigin::Auto, true, 1);
    EXPECT_EQ(positions(full), (P{{0, 0}, {200, 0}, {200, 100}, {0, 100}}));
    // Part-way between corners the outline ends on the edge: 0.125 reaches the top-right corner.
    const SpriteMesh eighth = filledMesh(kRect, FillMethod::Radial360, FillOrigin::Top, true, 0.125f);
    // The sweep runs as if the rect were square: an eighth of a turn is 45 degrees, yet the corner
    // of this rect lies about 63 degrees from twelve o'clock. The corner is also the end point
    // here and must appear just once.
    EXPECT_EQ(positions(eighth), (P{c, {100, 0}, {200, 0}}));
}

TEST(UiSpriteMesh, SlicedKeepsBordersAndShrinksThemWhenTheRectIsSmall) {
    // A 10-pixel border all round a 40×40 picture (a quarter of it each side).
    const Edges borders{10, 10, 10, 10}, uv{0.25f, 0.25f, 0.25f, 0.25f};
    const SpriteMesh m = slicedMesh(kRect, borders, uv);
    ASSERT_EQ(m.vertices.size(), 16u);
    EXPECT_EQ(m.indices.size(), 54u) << "nine quads";
    // Vertices run row by row, so row j, column i is at j * 4 + i.
    const float xs[4] = {0, 10, 190, 200}, ys[4] = {0, 10, 90, 100}, us[4] = {0, 0.25f, 0.75f, 1};
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            const Vertex& v = m.vertices[static_cast<size_t>(j * 4 + i)];
            EXPECT_EQ(v.position, Vec2(xs[i], ys[j]));
            EXPECT_EQ(v.uv, Vec2(us[i], us[j]));
        }
    }
    EXPECT_FLOAT_EQ(area(m), kRect.w * kRect.h);

    // Borders of 80 + 40 on a rect 60 high: they keep their proportion and meet.
    const SpriteMesh squeezed = slicedMesh({0, 0, 200, 60}, {10, 80, 10, 40}, uv);
    // Edges are given as left, top, right, bottom. The top and bottom want 120 in a height of 60,
    // so both are halved: 80 becomes 40, and 40 becomes 20. Vertices 4 and 8 start the second and
    // third rows, which now lie on the same line.
    EXPECT_FLOAT_EQ(squeezed.vertices[4].position.y, 40);
    EXPECT_FLOAT_EQ(squeezed.vertices[8].position.y, 40);
    EXPECT_EQ(squeezed.indices.size(), 36u) << "the squeezed middle row is dropped";
    EXPECT_FLOAT_EQ(area(squeezed), 200 * 60);
}

TEST(UiSpriteMesh, ClippingASlicedMeshKeepsItsBordersUnsqueezed) {
    // A bar 200 long with 20-unit round ends, filled to 0.3: it keeps its left end whole.
    const SpriteMesh bar = slicedMesh(kRect, {20, 0, 20, 0}, {0.25f, 0, 0.25f, 0});
    const SpriteMesh cut = clipQuads(bar, fillRect(kRect, FillMethod::Horizontal, FillOrigin::Auto, 0.3f));
    // Each quad left has four vertices of its own, so 1 and 5 are the top-right corners of the
    // first and second. The right end lies wholly past x = 60 and is gone.
    ASSERT_EQ(cut.vertices.size(), 8u) << "the end and part of the middle";
    EXPECT_EQ(cut.vertices[1].position, Vec2(20, 0));
    EXPECT_FLOAT_EQ(cut.vertices[1].uv.x, 0.25f) << "the whole end of the picture";
    EXPECT_FLOAT_EQ(cut.vertices[5].position.x, 60);
    // The middle spans 160 units and half the picture; 40 of them are kept, which gives 0.375.
    // Stretching the picture evenly over the bar would have given 0.3.
    EXPECT_FLOAT_EQ(cut.vertices[5].uv.x, 0.25f + 0.5f * 40 / 160) << "the middle cut where the fill ends";
    EXPECT_NEAR(area(cut), 60 * 100, 1e-2f);
    EXPECT_TRUE(clipQuads(bar, fillRect(kRect, FillMethod::Vertical, FillOrigin::Top, 0)).indices.empty());
}

}  // namespace
}  // namespace ts
