/*
 * Checks shapes, paints and transforms by drawing them into small images and reading the pixels
 * back, then checks the store of named pictures. A drawing function goes to rasterize, and the
 * resulting image is judged by single pixels or by its summed coverage. Expected areas come from
 * geometry, so white opaque paint is used wherever area is measured. The picture store is shared
 * by the whole process and outlives a single test, which is why each test there uses names of its
 * own.
 */
#include "engine/render/vector_canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/picture.h"
#include "tests/engine/render/render_scene.h"

namespace ts {
namespace {

using test::near;
using test::pixel;
using test::Rgba;

int alpha(const Image& image, int x, int y) {
    return pixel(image, x, y).a;
}

// Covered area in pixels: the sum of coverage.
double area(const Image& image) {
    // Alpha stands for coverage only when the paint is opaque: a pixel half covered by white adds
    // about 0.5, but so would a full pixel of half transparent white.
    double sum = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        sum += image.rgba[i] / 255.0;
    return sum;
}

TEST(VectorCanvas, ShapesCoverTheirAreaWithSoftEdges) {
    struct Case {
        const char* name;
        std::function<void(VectorCanvas&)> draw;
        double area;                        // exact area of the shape
        // Chosen by hand for each shape: inside pixels must read exactly 255 and outside pixels
        // exactly 0, so none of them may touch the outline.
        std::vector<Vec2> inside, outside;  // pixels fully in, and untouched
        // Left at {} for shapes without such a pixel; the loop skips the check unless x is above
        // 0.
        Vec2 edge;                          // a pixel the outline cuts through
    };
    // An L made of a 40 × 10 bar and a 10 × 30 leg, hence the area 400 + 300. The notch at (30,
    // 30) must stay empty.
    const std::vector<Vec2> lShape = {{10, 10}, {50, 10}, {50, 20}, {20, 20}, {20, 50}, {10, 50}};
    // The inner outline runs the other way round, so the two windings cancel inside it and leave a
    // hole: 2304 - 1024 = 1280 pixels remain.
    const std::vector<std::vector<Vec2>> frame = {
        VectorCanvas::roundedRect(8, 8, 48, 48, 0),
        VectorCanvas::reversed(VectorCanvas::roundedRect(16, 16, 32, 32, 0))};
    // The half-pixel positions are deliberate. The first rect spans x 10.5 to 30.5, so column 10
    // is half covered and gives the soft edge, while columns 11 to 29 are full.
    const Case cases[] = {
        {"rect on half pixels",
         [](VectorCanvas& c) { c.fillRect(10.5f, 10, 20, 10.5f, Color::white()); },
         210,
         {{11, 10}, {29, 19}},
         {{9, 15}, {31, 15}, {20, 21}},
         {10, 15}},
        {"circle",
         [](VectorCanvas& c) {
             // The left end of the circle is at 32.5 - 10 = 22.5, in the middle of pixel 22, which
             // is the edge pixel below.
             c.fillCircle({32.5f, 32}, 10, Color::white());
         },
         kPi * 100,
         {{32, 32}, {25, 32}},
         {{43, 32}, {32, 20}, {40, 40}},
         {22, 32}},
        {"ellipse",
         [](VectorCanvas& c) {
             // The top is at 32.5 - 8 = 24.5, so the outline cuts through row 24.
             c.fillEllipse({32, 32.5f}, {20, 8}, Color::white());
         },
         kPi * 160,
         {{14, 32}, {32, 26}},
         {{32, 22}, {11, 32}},
         {32, 24}},
        {"concave polygon",
         [&](VectorCanvas& c) { c.fillPolygon(lShape, Color::white()); },
         400 + 300,
         {{15, 45}, {45, 15}},
         {{30, 30}, {45, 45}},
         {}},
        {"rounded rect",
         [](VectorCanvas& c) { c.fillRoundedRect(10, 10, 40, 30, 8, Color::white()); },
         40 * 30 - (4 - kPi) * 64,
         {{30, 11}, {11, 25}},
         {{10, 10}, {49, 39}},
         {12, 12}},
        {"frame with a hole",
         [&](VectorCanvas& c) { c.fillPath(frame, Color::white()); },
         48 * 48 - 32 * 32,
         {{9, 9}, {50, 30}},
         {{30, 30}, {20, 40}},
         {}},
        {"line with round caps",
         [](VectorCanvas& c) {
             // Width 4 covers y 30 to 34, and the round caps add a radius of 2 at each end, from x
             // 8 to 52. Together the caps make one full circle, the kPi * 4 in the area.
             c.strokeLine({10, 32}, {50, 32}, 4, Color::white());
         },
         40 * 4 + kPi * 4,
         {{30, 31}, {30, 32}, {50, 32}},
         {{30, 29}, {30, 35}, {53, 32}, {6, 32}},
         {8, 32}},
        {"ring",
         [](VectorCanvas& c) {
             // The stroke is centred on the radius: 20 with width 4 runs from 18 to 22, so row 15
             // is already in the hole and row 55 is past the ring.
             c.strokeCircle({32, 32}, 20, 4, Color::white());
         },
         kPi * (22 * 22 - 18 * 18),
         {{12, 32}, {32, 51}},
         {{32, 32}, {32, 15}, {32, 55}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image image = rasterize(64, 64, c.draw);
        // Exact per-pixel area: the sum is within a fraction of a pixel per edge pixel.
        EXPECT_NEAR(area(image), c.area, c.area * 0.01 + 1);
        for (Vec2 p : c.inside)
            EXPECT_EQ(alpha(image, static_cast<int>(p.x), static_cast<int>(p.y)), 255) << p.x << "," << p.y;
        for (Vec2 p : c.outside)
            EXPECT_EQ(alpha(image, static_cast<int>(p.x), static_cast<int>(p.y)), 0) << p.x << "," << p.y;
        if (c.edge.x > 0) {
            const int a = alpha(image, static_cast<int>(c.edge.x), static_cast<int>(c.edge.y));
            EXPECT_GT(a, 20);
            EXPECT_LT(a, 235);
        }
    }
}

TEST(VectorCanvas, OverlappingPiecesOfOneStrokeBlendOnce) {
    // A translucent polyline folding back over itself: its joint and its overlap
    // must not be darker than the rest.
    const Image image = rasterize(64, 64, [](VectorCanvas& c) {
        // The second segment doubles back over the first and the third crosses that stretch again,
        // so the 6-pixel-wide pieces overlap well beyond the joints.
        const Vec2 zigzag[] = {{8, 32}, {40, 32}, {20, 36}, {56, 20}};
        c.strokePolyline(zigzag, 6, Color::white().withAlpha(0.5f));
    });
    // The highest alpha anywhere in the image: a single pixel blended twice would raise it to
    // about 191. The joint is checked separately because a gap there would not show in a maximum.
    int most = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        most = std::max(most, static_cast<int>(image.rgba[i]));
    EXPECT_NEAR(most, 128, 1);
    EXPECT_NEAR(alpha(image, 40, 32), 128, 1);  // the joint
}

TEST(VectorCanvas, PaintsGradientsAndBlendsOverWhatIsThere) {
    const Image image = rasterize(100, 40, [](VectorCanvas& c) {
        // Colours are taken near pixel centres: column 0 is 0.5 of 100 along, giving red 254 and
        // blue 1 rather than pure red.
        c.fillRect(0, 0, 100, 10, Paint::linear({0, 0}, {100, 0}, Color(1, 0, 0), Color(0, 0, 1)));
        // Pixel (50, 20) has its centre about 0.7 from the middle of a radius of 10, so it is
        // already slightly grey. Beyond the radius the end colour goes on.
        c.fillRect(0, 10, 100, 20, Paint::radial({50, 20}, 10, Color::white(), Color::black()));
        c.fillRect(0, 30, 50, 10, Color(0, 0, 1));
        // The left half lies over blue, the right half over empty canvas, so one fill tests both
        // kinds of blending.
        c.fillRect(0, 30, 100, 10, Color(1, 0, 0, 0.5f));
    });
    EXPECT_TRUE(near(pixel(image, 0, 5), {254, 0, 1, 255}, 3));
    EXPECT_TRUE(near(pixel(image, 50, 5), {127, 0, 128, 255}, 3));
    EXPECT_TRUE(near(pixel(image, 99, 5), {1, 0, 254, 255}, 3));
    EXPECT_TRUE(near(pixel(image, 50, 20), {242, 242, 242, 255}, 16));  // near the centre
    EXPECT_TRUE(near(pixel(image, 90, 20), {0, 0, 0, 255}));            // past the radius
    // Half red over blue; over nothing it keeps its colour and its alpha.
    EXPECT_TRUE(near(pixel(image, 25, 35), {128, 0, 127, 255}));
    EXPECT_TRUE(near(pixel(image, 75, 35), {255, 0, 0, 128}));
}

TEST(VectorCanvas, TheTransformMovesTurnsAndScalesShapes) {
    const Image image = rasterize(64, 64, [](VectorCanvas& c) {
        c.save();
        // The call made last applies to a point first: scale, then turn, then move. The corner
        // (10, 2) is scaled to (20, 2), and the turned bar covers x 30 to 34 and y 12 to 52.
        c.translate({32, 32});
        c.rotate(90);
        c.scale({2, 1});
        c.fillRect(-10, -2, 20, 4, Color::white());  // 40 × 4 once scaled, then upright
        c.restore();
        c.fillRect(0, 0, 2, 2, Color::white());  // restore: back to plain canvas pixels
    });
    EXPECT_NEAR(area(image), 160 + 4, 1);
    // Scaling after the turn would give an 8 × 20 block of the same area, ending at y 22 and 42.
    // These two probes near the ends tell the cases apart where the area can't.
    EXPECT_EQ(alpha(image, 32, 13), 255);
    EXPECT_EQ(alpha(image, 32, 50), 255);
    EXPECT_EQ(alpha(image, 40, 32), 0);
    EXPECT_EQ(alpha(image, 1, 1), 255);
}

TEST(Pictures, DrawOnFirstUseAndRedrawIntoTheSamePicture) {
    int draws = 0;
    Pictures::Drawing drawing;
    drawing.width = 8;
    drawing.height = 4;
    drawing.draw = [&draws](VectorCanvas& c) {
        ++draws;
        c.fillRect(0, 0, 8, 4, Color(1, 0, 0));
    };
    Pictures::add("test/lazy", drawing);
    // Adding only stores the function. The first find draws it, and the second returns the
    // finished picture without drawing again.
    EXPECT_EQ(draws, 0);
    Picture* p = Pictures::find("test/lazy");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Pictures::find("test/lazy"), p);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(p->width(), 8);
    EXPECT_EQ(p->height(), 4);
    const auto version = p->version;

    Pictures::add("test/lazy", drawing);
    // Adding under a name in use keeps the Picture's address, so pointers held elsewhere see the
    // new drawing; the higher version marks that the pixels changed.
    EXPECT_EQ(Pictures::find("test/lazy"), p);
    EXPECT_EQ(draws, 2);
    EXPECT_GT(p->version, version);

    Image image;
    image.width = image.height = 2;
    image.rgba.assign(16, 255);
    // An image can replace a drawn picture under the same name, again in the same object, with its
    // own size and pixels per unit.
    EXPECT_EQ(Pictures::addImage("test/lazy", image, 50), p);
    EXPECT_EQ(p->width(), 2);
    EXPECT_FLOAT_EQ(p->pixelsPerUnit, 50);

    EXPECT_EQ(Pictures::find("test/no such picture"), nullptr);
    EXPECT_FALSE(Pictures::contains("test/no such picture"));
}

}  // namespace
TEST(Pictures, AnAliasSharesItsTargetUntilItIsGivenAPictureOfItsOwn) {
    Image image;
    image.width = image.height = 2;
    image.rgba.assign(16, 255);
    Picture* target = Pictures::addImage("test/alias target", image);
    ASSERT_TRUE(Pictures::addAlias("test/alias", "test/alias target"));
    // Looking up the alias returns the target's own Picture, not a copy, so later changes to the
    // target reach it without another call.
    EXPECT_EQ(Pictures::find("test/alias"), target);
    EXPECT_EQ(Pictures::find("test/alias")->serial, target->serial);  // one texture for both

    // The target drawn anew: the alias shows the new image too.
    image.width = 1;
    image.rgba.assign(4, 0);
    Pictures::addImage("test/alias target", image);
    EXPECT_EQ(Pictures::find("test/alias")->width(), 1);

    // The alias given its own image leaves the target as it was.
    Image own;
    own.width = own.height = 3;
    own.rgba.assign(36, 128);
    // Adding an image under the alias's name does not write through to the target: the name stops
    // being an alias and gets a Picture of its own.
    Picture* mine = Pictures::addImage("test/alias", own);
    EXPECT_NE(mine, target);
    EXPECT_EQ(Pictures::find("test/alias target")->width(), 1);
    EXPECT_EQ(Pictures::find("test/alias")->width(), 3);

    // An alias needs a target that exists already; a refused one leaves no name behind.
    EXPECT_FALSE(Pictures::addAlias("test/alias of nothing", "test/no such target"));
    EXPECT_FALSE(Pictures::contains("test/alias of nothing"));
}

}  // namespace ts
