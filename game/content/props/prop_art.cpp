/*
 * Draws the prop pictures from vector shapes, in pixels with y growing downwards. registerPropArt
 * ties each picture name to a size and a drawing function; picture() turns sizes given in units
 * into pixels and passes both to Pictures::add. Each drawing function uses fixed coordinates that
 * fit the size registered for it, so the two have to change together. Within a function later
 * shapes cover earlier ones, so the order of the calls is part of the picture.
 */
#include "game/content/props/prop_art.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"

namespace ts::game {
namespace {

// The drawing functions hold plain pixel numbers, so another value here would change the size of
// the canvases but not of the shapes on them.
constexpr float kPpu = 64;  // pixels per unit of every prop picture

Color hex(std::uint32_t rgb, float a = 1) {
    return Color::hex(rgb, a);
}

// A picture `w` × `h` units big.
void picture(const std::string& name, float w, float h, std::function<void(VectorCanvas&)> draw) {
    // Rounds to the nearest whole pixel: the pad's 2.4 × 0.6 units are 153.6 × 38.4, so it gets
    // 154 × 38. The four zeros are the nine-slice borders, which props do not use.
    Pictures::add(name, {static_cast<int>(std::lround(w * kPpu)), static_cast<int>(std::lround(h * kPpu)),
                         kPpu, 0, 0, 0, 0, std::move(draw)});
}

// Yellow and black warning stripes across a box.
void hazardStripes(VectorCanvas& c, float x, float y, float w, float h) {
    c.fillRect(x, y, w, h, hex(0xf5c518));
    // A stripe takes 0.6 of the height out of every 1.2, so black and yellow are equally wide: at
    // h = 12, 7.2 pixels of each.
    for (float s = x - h; s < x + w; s += h * 1.2f) {
        const float l = std::max(s, x), r = std::min(s + h * 0.6f, x + w);
        // A stripe whose bottom edge lies wholly outside the box is skipped. With x = 4 and h = 12
        // the first runs from -8 to -0.8 and is dropped; the next starts at 6.4 and is drawn.
        if (r <= l)
            continue;
        // The top edge is shifted right by h, which gives the 45 degree slant. Clamping keeps the
        // corners inside the box: in the glove crate's band, which ends at 79, the stripe from 64
        // has its top cut from 76–83.2 to 76–79.
        const Vec2 band[] = {{std::max(s, x), y + h},
                             {std::min(s + h * 0.6f, x + w), y + h},
                             {std::min(s + h * 0.6f + h, x + w), y},
                             {std::min(s + h, x + w), y}};
        c.fillPolygon(band, hex(0x222222));
    }
}

void pad(VectorCanvas& c) {
    // 154 × 38: a base, two coils and a red plate on top.
    c.fillRoundedRect(6, 28, 142, 10, 4, Paint::linear({0, 28}, {0, 38}, hex(0x6f7480), hex(0x4a4e57)));
    for (float cx : {38.0f, 116.0f}) {
        // A zigzag of nine points, 14 pixels to either side of the middle, climbing 2.2 pixels a
        // step from 28 to 10.4. Its upper end disappears under the red plate, which is drawn
        // later.
        std::vector<Vec2> coil;
        for (int i = 0; i <= 8; ++i)
            coil.push_back({cx + (i % 2 ? 14.0f : -14.0f), 28 - i * 2.2f});
        c.strokePolyline(coil, 3.5f, hex(0xc9ced6));
    }
    c.fillRoundedRect(0, 2, 154, 12, 6, Paint::linear({0, 2}, {0, 14}, hex(0xff5a4e), hex(0xc9302c)));
    for (float x = 18; x < 150; x += 30)
        c.fillRoundedRect(x, 5, 14, 4, 2, hex(0xffffff, 0.85f));
}

void vent(VectorCanvas& c) {
    // 115 × 32: a steel box with a grate in its top.
    c.fillRoundedRect(0, 4, 115, 28, 5, Paint::linear({0, 4}, {0, 32}, hex(0x9aa1ab), hex(0x5d636d)));
    c.fillRoundedRect(8, 0, 99, 10, 3, hex(0x3b3f46));
    for (float x = 14; x < 104; x += 12)
        c.fillRect(x, 2, 6, 6, hex(0x14161a));
    for (float x : {10.0f, 105.0f})
        c.fillCircle({x, 22}, 3, hex(0x474c55));
}

void puff(VectorCanvas& c) {
    // The alpha reaches zero at radius 30, two pixels inside the 64-pixel square, so the soft edge
    // is never cut off straight.
    c.fillCircle(
        {32, 32}, 30,
        Paint::radial({32, 32}, 30,
                      {{0, hex(0xffffff, 0.95f)}, {0.6f, hex(0xf4f7fa, 0.7f)}, {1, hex(0xffffff, 0)}}));
}

void gloveBox(VectorCanvas& c) {
    // 83 × 83: a wooden crate with a warning band, its lid open on the left.
    c.fillRoundedRect(0, 8, 83, 75, 6, Paint::linear({0, 8}, {0, 83}, hex(0xd89a55), hex(0xa86a30)));
    for (float y : {28.0f, 50.0f})
        c.fillRect(4, y, 75, 3, hex(0x8a5526));
    c.strokeRoundedRect(2, 10, 79, 71, 5, 4, hex(0x6e4019));
    hazardStripes(c, 4, 62, 75, 12);
    c.fillRoundedRect(0, 0, 83, 10, 3, hex(0x7a4a1f));
}

void glove(VectorCanvas& c) {
    // 58 × 51: a red glove facing up-left, the cuff at the bottom right.
    c.fillRoundedRect(30, 30, 24, 18, 5, Paint::linear({30, 30}, {54, 48}, hex(0xffffff), hex(0xd0d4da)));
    // The fist goes over the cuff, hiding the corner where the two meet.
    c.fillEllipse({27, 24}, {24, 21}, Paint::radial({20, 16}, 30, hex(0xff6a5c), hex(0xb8231d)));
    c.fillEllipse({43, 14}, {9, 12}, hex(0xd8362e));
    c.fillEllipse({18, 15}, {7, 4}, hex(0xffffff, 0.5f));
    c.strokeLine({20, 36}, {36, 28}, 2.5f, hex(0x8f1a15));
}

void ball(VectorCanvas& c) {
    // 77 × 77: a beach ball of six coloured segments.
    const Vec2 m{38.5f, 38.5f};
    const float r = 37;
    const Color colours[] = {hex(0xff4d4d), hex(0xffffff), hex(0x3d8bff),
                             hex(0xffd23f), hex(0xffffff), hex(0x36c46a)};
    for (int i = 0; i < 6; ++i) {
        std::vector<Vec2> wedge = {m};
        // The centre comes first, then nine rim points 7.5 degrees apart, which span 60 degrees.
        // The last point of one wedge is the first of the next (both at 60 degrees for wedges 0
        // and 1), so no gap opens between the colours.
        for (int k = 0; k <= 8; ++k) {
            const float a = (i * 60.0f + k * 7.5f) * std::numbers::pi_v<float> / 180;
            wedge.push_back({m.x + r * std::cos(a), m.y + r * std::sin(a)});
        }
        c.fillPolygon(wedge, colours[i]);
    }
    c.fillCircle(m, 7, hex(0xf0f0f0));
    // Shading for the whole ball, laid over the finished segments: a highlight up and to the left,
    // clear in the middle, darker towards the far rim.
    c.fillCircle(
        m, r,
        Paint::radial({26, 24}, 50,
                      {{0, hex(0xffffff, 0.35f)}, {0.5f, hex(0xffffff, 0)}, {1, hex(0x000000, 0.25f)}}));
    c.strokeCircle(m, r - 1, 2, hex(0x333333, 0.6f));
}

void barrel(VectorCanvas& c) {
    // 58 × 83: a red drum with hoops and a flame sign.
    c.fillRoundedRect(
        2, 4, 54, 75, 10,
        Paint::linear({2, 0}, {56, 0}, {{0, hex(0x9c1d18)}, {0.35f, hex(0xff5747)}, {1, hex(0x8a1612)}}));
    c.fillEllipse({29, 6}, {27, 5}, hex(0x6e100d));
    for (float y : {22.0f, 62.0f})
        c.fillRect(2, y, 54, 4, hex(0x5e0d0a));
    const Vec2 diamond[] = {{29, 30}, {41, 42}, {29, 54}, {17, 42}};
    c.fillPolygon(diamond, hex(0xffd23f));
    // The outline needs its starting point before the curves are added. The first curve runs down
    // the right side to (29, 50), the second back up the left side to the tip.
    std::vector<Vec2> flame = {{29, 34}};
    VectorCanvas::appendCubic(flame, {36, 40}, {35, 48}, {29, 50});
    VectorCanvas::appendCubic(flame, {23, 48}, {22, 41}, {29, 34});
    c.fillPolygon(flame, hex(0x222222));
}

void sawBlade(VectorCanvas& c) {
    // 141 × 141: a toothed steel disc with a hub; it spins, so it is round and even.
    const Vec2 m{70.5f, 70.5f};
    std::vector<Vec2> teeth;
    const int n = 24;
    for (int i = 0; i < n; ++i) {
        // With 24 teeth the pitch is 15 degrees. Each tooth climbs from radius 58 to 70 over 9.75
        // degrees and drops back over the other 5.25, which makes the teeth lean: tooth 1 has its
        // root at 15 and its tip at 24.75 degrees.
        const float a0 = 360.0f * i / n, a1 = a0 + 360.0f / n * 0.65f;
        for (auto [a, r] : {std::pair{a0, 58.0f}, std::pair{a1, 70.0f}}) {
            const float rad = a * std::numbers::pi_v<float> / 180;
            teeth.push_back({m.x + r * std::cos(rad), m.y + r * std::sin(rad)});
        }
    }
    c.fillPolygon(teeth, hex(0xdfe4ea));
    // At radius 60 the disc covers the roots at 58, so only the tips stand out past its edge.
    c.fillCircle(m, 60, Paint::radial({52, 48}, 80, hex(0xf4f6f9), hex(0x8d96a3)));
    c.strokeCircle(m, 44, 2, hex(0x6d7480, 0.7f));
    for (int i = 0; i < 3; ++i) {
        // Moves and turns add up on the canvas. Restoring after each bar makes every one start
        // from the plain canvas, so they end up at 0, 120 and 240 degrees around the centre.
        c.save();
        c.translate(m);
        c.rotate(120.0f * i);
        c.fillRoundedRect(-4, -40, 8, 22, 4, hex(0x6d7480, 0.6f));
        c.restore();
    }
    c.fillCircle(m, 14, hex(0x3b3f46));
    c.fillCircle(m, 5, hex(0xc9ced6));
}

void sawHousing(VectorCanvas& c) {
    // 179 × 45: the slot the floor saw rises from.
    c.fillRoundedRect(0, 6, 179, 39, 6, Paint::linear({0, 6}, {0, 45}, hex(0x7d848f), hex(0x4e545d)));
    hazardStripes(c, 6, 12, 167, 12);
    c.fillRoundedRect(20, 0, 139, 8, 3, hex(0x2b2e33));
    for (float x : {12.0f, 167.0f})
        c.fillCircle({x, 34}, 4, hex(0x3b3f46));
}

void crusherFrame(VectorCanvas& c) {
    // 154 × 294: two steel posts and a beam; the head hangs below the beam.
    const Paint post = Paint::linear({0, 0}, {18, 0}, hex(0x8d96a3), hex(0x596170));
    for (float x : {4.0f, 132.0f}) {
        c.fillRect(x, 20, 18, 266, post);
        // The last brace starts at 256 and ends at 274, just above the foot at 282.
        for (float y = 40; y < 280; y += 36)
            c.strokeLine({x, y}, {x + 18, y + 18}, 2, hex(0x434a55));
        c.fillRoundedRect(x - 4, 282, 26, 12, 3, hex(0x3b3f46));
    }
    c.fillRoundedRect(0, 0, 154, 28, 5, Paint::linear({0, 0}, {0, 28}, hex(0x9aa1ab), hex(0x5d636d)));
    hazardStripes(c, 6, 8, 142, 12);
    c.fillRect(68, 28, 18, 30, hex(0x2b2e33));  // the ram's shaft
}

void crusherHead(VectorCanvas& c) {
    // 115 × 51: a heavy block with teeth underneath.
    c.fillRect(50, 0, 15, 12, hex(0x2b2e33));
    c.fillRoundedRect(0, 8, 115, 32, 5, Paint::linear({0, 8}, {0, 40}, hex(0xa3abb6), hex(0x5d636d)));
    for (float x : {10.0f, 105.0f})
        c.fillCircle({x, 18}, 4, hex(0x3b3f46));
    hazardStripes(c, 20, 14, 75, 10);
    // Eight teeth side by side: the last starts at 100 and ends at 114, inside the 115-pixel
    // width.
    for (float x = 2; x < 110; x += 14) {
        const Vec2 tooth[] = {{x, 40}, {x + 14, 40}, {x + 7, 51}};
        c.fillPolygon(tooth, hex(0x6d7480));
    }
}

void armPost(VectorCanvas& c) {
    // 45 × 192: a post on a foot; the arm's hub sits at its top.
    c.fillRoundedRect(0, 176, 45, 16, 4, hex(0x3b3f46));
    c.fillRect(13, 14, 19, 166, Paint::linear({13, 0}, {32, 0}, hex(0x8d96a3), hex(0x596170)));
    hazardStripes(c, 13, 120, 19, 40);
    // The hub is 16 pixels, or 0.25 units, below the top. props.cpp centres this 3-unit post at
    // 1.5, which puts the hub at 2.75, the height where it hangs the arm. Move one and the other
    // has to follow.
    c.fillCircle({22.5f, 16}, 15, hex(0x3b3f46));
}

void arm(VectorCanvas& c) {
    // 141 × 22: a red beam from the hub (left end) to the blade (right end).
    c.fillRoundedRect(0, 3, 141, 16, 8, Paint::linear({0, 3}, {0, 19}, hex(0xff6a5c), hex(0xb8231d)));
    // The right bolt ends up behind the blade's hub: with the arm centred at 1.0 it lies about
    // 1.93 units out, and props.cpp puts the blade at 1.9.
    for (float x : {11.0f, 130.0f})
        c.fillCircle({x, 11}, 5, hex(0x3b3f46));
}

void placer(VectorCanvas& c) {
    // 320 × 320: a glowing target ring with a plus, on a post over a mark on the floor.
    c.scale({320 / 154.0f, 320 / 154.0f});
    const Vec2 m{77, 58};
    c.fillCircle(
        m, 56,
        Paint::radial(m, 56, {{0, hex(0xffffff, 0.6f)}, {0.8f, hex(0x7ee0ff, 0.4f)}, {1, hex(0x7ee0ff, 0)}}));
    // The white ring is wider than the blue one drawn over it, which leaves a white rim of 2.25
    // pixels on both sides.
    c.strokeCircle(m, 42, 8, hex(0xffffff, 0.95f));
    c.strokeCircle(m, 42, 3.5f, hex(0x2aa5e0));
    c.fillRoundedRect(m.x - 6, m.y - 25, 12, 50, 6, hex(0xffffff));
    c.fillRoundedRect(m.x - 25, m.y - 6, 50, 12, 6, hex(0xffffff));
    c.strokeLine({77, 104}, {77, 140}, 5, hex(0xffffff, 0.85f));
    c.fillEllipse({77, 145}, {62, 8}, hex(0x2aa5e0, 0.5f));
}

}  // namespace

// The names are the ones props.cpp gives its sprites. Colliders are sized there separately, so a
// new size here does not change what a doll hits.
void registerPropArt() {
    picture("prop/pad", 2.4f, 0.6f, pad);
    picture("prop/vent", 1.8f, 0.5f, vent);
    // Already in pixels: 64 at 64 pixels per unit makes one unit square.
    Pictures::add("prop/puff", {64, 64, kPpu, 0, 0, 0, 0, puff});
    picture("prop/glove_box", 1.3f, 1.3f, gloveBox);
    picture("prop/glove", 0.9f, 0.8f, glove);
    picture("prop/ball", 1.2f, 1.2f, ball);
    picture("prop/barrel", 0.9f, 1.3f, barrel);
    picture("prop/saw_blade", 2.2f, 2.2f, sawBlade);
    picture("prop/saw_housing", 2.8f, 0.7f, sawHousing);
    picture("prop/crusher_frame", 2.4f, 4.6f, crusherFrame);
    picture("prop/crusher_head", 1.8f, 0.8f, crusherHead);
    picture("prop/arm_post", 0.7f, 3.0f, armPost);
    picture("prop/arm", 2.2f, 0.35f, arm);
    picture("prop/placer", 5.0f, 5.0f, placer);
}

}  // namespace ts::game
