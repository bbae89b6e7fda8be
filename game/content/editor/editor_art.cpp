/*
 * Adds the map editor's images to Pictures, each as a size plus a callback that draws vector
 * shapes on a canvas. registerEditorArt does the fixed set once: a picture per placeable kind,
 * sized from the editorKinds() table, then one per editor doll, coloured from the doll looks.
 * registerExamplePicture works separately, one map per call, and draws that map's objects as flat
 * shapes coloured by editorKindColor rather than with the detailed kind pictures. The callbacks
 * hold copies of the values they need, so they don't depend on locals of the function that
 * registered them. Canvas y grows downward, so y = 0 is the top edge of a picture.
 */
#include "game/content/editor/editor_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "game/content/dolls/doll_looks.h"
#include "game/content/editor/editor_kinds.h"
#include "game/editor/example_maps.h"

namespace ts::game {
namespace {

constexpr float kPpu = 64;
constexpr float kPi = std::numbers::pi_v<float>;

Color hex(std::uint32_t rgb, float a = 1) {
    return Color::hex(rgb, a);
}

using Draw = std::function<void(VectorCanvas&, float w, float h)>;

// A picture exactly as big as kind n's box, drawn on a canvas of w × h pixels.
void kindPicture(int kind, Draw draw) {
    // The kind indexes the table directly, so it must be a valid row. Sizes round to whole pixels:
    // the barrel's 0.9 × 1.3 units become 58 × 83. The callback gets these rounded sizes, so its
    // shapes fill the canvas exactly.
    const Vec2 size = editorKinds()[static_cast<size_t>(kind)].size;
    const int w = std::max(8, static_cast<int>(std::lround(size.x * kPpu)));
    const int h = std::max(8, static_cast<int>(std::lround(size.y * kPpu)));
    Pictures::add(editorKindPicture(kind), {w, h, kPpu, 0, 0, 0, 0, [draw, w, h](VectorCanvas& c) {
                                                draw(c, static_cast<float>(w), static_cast<float>(h));
                                            }});
}

// The gradient runs across the width only, which makes the flat rectangle look round. The two
// bands are 4 pixels thick and centred at 22% and 78% of the height, whatever size the drum is.
void drum(VectorCanvas& c, float x, float y, float w, float h) {
    c.fillRoundedRect(x, y, w, h, w * 0.18f, Paint::linear({x, 0}, {x + w, 0}, hex(0xe8453c), hex(0x9e1f1a)));
    for (float f : {0.22f, 0.78f})
        c.fillRect(x, y + h * f - 2, w, 4, hex(0x5a1210));
    c.fillCircle({x + w / 2, y + h / 2}, w * 0.16f, hex(0xf5c518));
}

void blade(VectorCanvas& c, Vec2 at, float r) {
    std::vector<Vec2> teeth;
    // 32 points, π/16 apart, make one full turn. Even points lie at r and odd ones at 0.84 r,
    // giving 16 teeth; the count must stay even for the alternation to close cleanly where the
    // last point meets the first.
    for (int i = 0; i < 32; ++i) {
        const float a = i * kPi / 16;
        const float rr = i % 2 ? r * 0.84f : r;
        teeth.push_back({at.x + rr * std::cos(a), at.y + rr * std::sin(a)});
    }
    c.fillPolygon(teeth, Paint::radial(at, r, hex(0xeef1f4), hex(0x8d949e)));
    c.fillCircle(at, r * 0.22f, hex(0x3b3f46));
}

// The number given to each kindPicture call is a row of editorKinds(), so these drawings must keep
// to the table's order. Within a drawing, later shapes cover earlier ones. Most measures are
// fractions of w and h, so they follow a change of the box size; details in plain pixels don't.
void drawKinds() {
    kindPicture(0, [](VectorCanvas& c, float w, float h) {  // block: soil under turf
        c.fillRect(0, 0, w, h, Paint::linear({0, 0}, {0, h}, hex(0x8a5a33), hex(0x5e3b1f)));
        c.fillRect(0, 0, w, h * 0.3f, hex(0x5cb84a));
        // The stones keep a fixed spacing of 22 pixels, so a wider block gets more of them: at 640
        // pixels they run from x = 6 to x = 622, 29 in all.
        for (float x = 6; x < w; x += 22)
            c.fillCircle({x, h * 0.62f}, 3, hex(0x4a2f18));
    });
    kindPicture(1, [](VectorCanvas& c, float w, float h) {  // ramp, rising to the right
        const Vec2 face[] = {{0, h}, {w, h}, {w, 0}};
        c.fillPolygon(face, Paint::linear({0, h}, {w, 0}, hex(0x9aa1ab), hex(0x6b717b)));
        c.strokeLine({0, h}, {w, 0}, 6, hex(0xf5c518));
    });
    kindPicture(2, [](VectorCanvas& c, float w, float h) {  // wall of stone courses
        c.fillRect(0, 0, w, h, hex(0x7d838c));
        for (float y = 0; y < h; y += 24) {
            c.fillRect(0, y, w, 2, hex(0x51565e));
            // y is an exact multiple of 24, so y / 24 is the course number. Odd courses have their
            // joint at half the width and even ones at a fifth, which keeps the joints from lining
            // up.
            c.fillRect(static_cast<int>(y / 24) % 2 ? w * 0.5f : w * 0.2f, y, 2, 24, hex(0x51565e));
        }
    });
    kindPicture(3, [](VectorCanvas& c, float w, float h) {  // bouncy pad
        c.fillRoundedRect(4, h * 0.65f, w - 8, h * 0.35f, 4, hex(0x4a4e57));
        for (float cx : {w * 0.25f, w * 0.75f})
            c.fillRect(cx - 6, h * 0.3f, 12, h * 0.4f, hex(0xc9ced6));
        // Drawn last so that the top plate hides the upper ends of the springs, which start at 0.3
        // h while the plate reaches down to 0.35 h.
        c.fillRoundedRect(0, 0, w, h * 0.35f, 6,
                          Paint::linear({0, 0}, {0, h * 0.35f}, hex(0xff5a4e), hex(0xc9302c)));
    });
    kindPicture(4, [](VectorCanvas& c, float w, float h) {  // steam vent
        c.fillRoundedRect(0, h * 0.2f, w, h * 0.8f, 5,
                          Paint::linear({0, 0}, {0, h}, hex(0x9aa1ab), hex(0x5d636d)));
        // Stopping 8 pixels early keeps the last 6-pixel slot inside the body: with w = 115 the
        // slots start at 10, 22 … 106, and the last ends at 112.
        for (float x = 10; x < w - 8; x += 12)
            c.fillRect(x, h * 0.3f, 6, h * 0.25f, hex(0x14161a));
        c.fillCircle({w * 0.3f, h * 0.12f}, h * 0.14f, hex(0xffffff, 0.8f));
        c.fillCircle({w * 0.6f, h * 0.1f}, h * 0.12f, hex(0xffffff, 0.7f));
    });
    kindPicture(5, [](VectorCanvas& c, float w, float h) {  // boxing glove in its crate
        c.fillRoundedRect(w * 0.2f, h * 0.1f, w * 0.8f, h * 0.9f, 6, hex(0xc78a48));
        c.strokeRoundedRect(w * 0.22f, h * 0.12f, w * 0.76f, h * 0.86f, 5, 4, hex(0x6e4019));
        c.fillCircle({w * 0.25f, h * 0.4f}, h * 0.28f, hex(0xd8262c));
        c.fillRoundedRect(w * 0.3f, h * 0.3f, w * 0.25f, h * 0.2f, 4, hex(0x9c1b1f));
    });
    kindPicture(6, [](VectorCanvas& c, float w, float h) {  // bounce ball
        const Vec2 m{w / 2, h / 2};
        c.fillCircle(m, w / 2 - 1, hex(0xffffff));
        for (int i = 0; i < 3; ++i) {
            std::vector<Vec2> slice{m};
            // Each slice is a fan from the centre over 60 degrees in steps of 10, starting at 0,
            // 120 and 240 degrees. The gaps between the slices leave the white ball showing, so
            // colour and white alternate six times round.
            for (int s = 0; s <= 6; ++s) {
                const float a = (i * 120 + s * 10) * kPi / 180;
                slice.push_back({m.x + (w / 2 - 1) * std::cos(a), m.y + (h / 2 - 1) * std::sin(a)});
            }
            c.fillPolygon(slice, i == 0 ? hex(0xe8453c) : i == 1 ? hex(0x3c8de8) : hex(0xf5c518));
        }
        c.fillCircle({m.x - w * 0.15f, m.y - h * 0.18f}, w * 0.1f, hex(0xffffff, 0.7f));
    });
    kindPicture(7, [](VectorCanvas& c, float w, float h) { drum(c, 2, 0, w - 4, h); });
    kindPicture(8, [](VectorCanvas& c, float w, float h) {  // crusher: frame and heavy head
        c.fillRect(0, 0, w * 0.12f, h, hex(0x474c55));
        c.fillRect(w * 0.88f, 0, w * 0.12f, h, hex(0x474c55));
        c.fillRect(0, 0, w, h * 0.1f, hex(0x474c55));
        c.fillRect(w * 0.45f, h * 0.1f, w * 0.1f, h * 0.35f, hex(0xaab0b8));
        // The head starts at 0.08 w, inside the posts' 0.12 w, and is drawn after them, so it
        // overlaps the frame on both sides.
        c.fillRect(w * 0.08f, h * 0.45f, w * 0.84f, h * 0.2f, hex(0x2d3036));
        c.fillRect(w * 0.08f, h * 0.6f, w * 0.84f, h * 0.05f, hex(0xf5c518));
    });
    kindPicture(9, [](VectorCanvas& c, float w, float h) { blade(c, {w / 2, h / 2}, w / 2 - 1); });
    kindPicture(10, [](VectorCanvas& c, float w, float h) {  // three drums stacked
        // The lower drums span 0.18–0.48 and 0.52–0.82 of the width, and the upper one 0.35–0.65,
        // centred over the gap. At 0.48 h each, the two rows leave 4% of the height between them.
        const float dw = w * 0.3f, dh = h * 0.48f;
        drum(c, w * 0.18f, h - dh, dw, dh);
        drum(c, w * 0.52f, h - dh, dw, dh);
        drum(c, w * 0.35f, 0, dw, dh);
    });
    kindPicture(11, [](VectorCanvas& c, float w, float h) {  // spinner: striped bar on a hub
        c.fillRoundedRect(0, 0, w, h, h / 2, hex(0xf5c518));
        // Stripes start one bar height in from the left and none starts within that distance of
        // the right end, which keeps the rounded ends mostly plain. At 384 × 38 pixels this gives
        // six stripes, 53.2 pixels apart.
        for (float x = h; x < w - h; x += h * 1.4f)
            c.fillRect(x, 0, h * 0.6f, h, hex(0x222222));
        c.fillCircle({w / 2, h / 2}, h * 0.45f, hex(0x3b3f46));
    });
    kindPicture(12, [](VectorCanvas& c, float w, float h) {  // sweeper: a blue paddle bar
        c.fillRoundedRect(0, h * 0.25f, w, h * 0.5f, h * 0.25f,
                          Paint::linear({0, 0}, {0, h}, hex(0x5aa7ff), hex(0x1f5fb8)));
        c.fillCircle({w / 2, h / 2}, h * 0.45f, hex(0x2d3036));
        c.fillCircle({w / 2, h / 2}, h * 0.18f, hex(0xc9ced6));
    });
    kindPicture(13, [](VectorCanvas& c, float w, float h) {  // trampoline
        c.fillRect(w * 0.08f, h * 0.4f, 6, h * 0.6f, hex(0x2d3036));
        c.fillRect(w * 0.92f - 6, h * 0.4f, 6, h * 0.6f, hex(0x2d3036));
        c.fillRoundedRect(0, 0, w, h * 0.45f, h * 0.2f, hex(0x1f5fb8));
        c.fillRect(w * 0.06f, h * 0.1f, w * 0.88f, h * 0.22f, hex(0x16181c));
    });
    kindPicture(14, [](VectorCanvas& c, float w, float h) {  // bomb with a lit fuse
        c.fillCircle({w / 2, h * 0.58f}, w * 0.4f,
                     Paint::radial({w * 0.4f, h * 0.45f}, w * 0.45f, hex(0x55595f), hex(0x111214)));
        c.fillRect(w * 0.44f, h * 0.1f, w * 0.12f, h * 0.12f, hex(0x6b717b));
        c.strokeLine({w * 0.5f, h * 0.12f}, {w * 0.66f, h * 0.02f}, 3, hex(0xc9a46a));
        c.fillCircle({w * 0.7f, h * 0.06f}, w * 0.07f, hex(0xffb020));
    });
    kindPicture(15, [](VectorCanvas& c, float w, float h) {  // spikes on a plate
        c.fillRect(0, h * 0.7f, w, h * 0.3f, hex(0x474c55));
        // About one tooth per 24 pixels, but at least three; the step is then stretched so that
        // the teeth fill the width exactly. At w = 192 that is 8 teeth of 24 pixels.
        const int n = std::max(3, static_cast<int>(w / 24));
        const float step = w / n;
        for (int i = 0; i < n; ++i) {
            const Vec2 tooth[] = {{i * step, h * 0.72f}, {(i + 1) * step, h * 0.72f}, {(i + 0.5f) * step, 0}};
            c.fillPolygon(tooth, Paint::linear({0, 0}, {0, h}, hex(0xf4f6f8), hex(0x8d949e)));
        }
    });
    kindPicture(16, [](VectorCanvas& c, float w, float h) {  // catapult: base, arm and cup
        c.fillRoundedRect(w * 0.05f, h * 0.7f, w * 0.9f, h * 0.3f, 5, hex(0x8a5526));
        c.strokeLine({w * 0.2f, h * 0.75f}, {w * 0.85f, h * 0.2f}, h * 0.14f, hex(0xc78a48));
        c.fillCircle({w * 0.85f, h * 0.2f}, h * 0.17f, hex(0x6e4019));
        c.fillCircle({w * 0.2f, h * 0.75f}, h * 0.1f, hex(0x3b3f46));
    });
}

// A doll's colours on its picture: head, torso, arms, legs and the outline round them.
struct DollPalette {
    // Palettes are filled by position, so changing the order of these fields would swap colours
    // without a compile error.
    Color head, torso, arms, legs, outline;
};

// A figure standing with its arms up, in the doll's colours.
void figure(VectorCanvas& c, Vec2 foot, float height, const DollPalette& p) {
    // All measures are in tenths of the height, counted up from the feet: hip 4.5, shoulder 7,
    // neck 8, head centre 9.1. The head's outline reaches 10.6, so the figure is slightly taller
    // than height and the caller must leave room above it.
    const float u = height / 10;
    const Vec2 hip{foot.x, foot.y - 4.5f * u}, neck{foot.x, foot.y - 8 * u}, shoulder{neck.x, neck.y + u};
    const auto limbs = [&](float width, bool outline) {
        c.strokeLine(hip, {foot.x - 2 * u, foot.y}, width, outline ? p.outline : p.legs);
        c.strokeLine(hip, {foot.x + 2 * u, foot.y}, width, outline ? p.outline : p.legs);
        c.strokeLine(shoulder, {foot.x - 3 * u, neck.y - 1.5f * u}, width, outline ? p.outline : p.arms);
        c.strokeLine(shoulder, {foot.x + 3 * u, neck.y - 1.5f * u}, width, outline ? p.outline : p.arms);
        c.strokeLine(hip, neck, width * 1.6f, outline ? p.outline : p.torso);
    };
    // The whole body is drawn wide in the outline colour first, then narrower in its own colours,
    // leaving a rim of 0.3 u on each side of the arms and legs. Outlining limb by limb instead
    // would draw dark edges across the joints.
    limbs(u * 1.5f, true);
    limbs(u * 0.9f, false);
    c.fillCircle({foot.x, neck.y - 1.1f * u}, 1.5f * u, p.outline);
    c.fillCircle({foot.x, neck.y - 1.1f * u}, 1.2f * u, p.head);
}

void drawDolls() {
    const auto looks = dolls::dollLooks();
    // Both limits matter: looks beyond the editor's dolls get no picture, and a doll without a
    // look is skipped rather than read past the end.
    for (int d = 0; d < kEditorDollCount && d < static_cast<int>(looks.size()); ++d) {
        const dolls::DollLook& look = looks[static_cast<size_t>(d)];
        const dolls::Costume& k = look.costume;
        // A plain stick doll is drawn white and tinted by its colours; a costume has its own.
        const DollPalette palette =
            k.stick ? DollPalette{look.mainColor, look.mainColor, look.mainColor, look.mainColor, k.outline}
                    : DollPalette{k.head, k.chest, k.upperArm, k.thigh, k.outline};
        // With the feet at y = 120 and a height of 112, the head's outline tops out at about y =
        // 1.3, just inside the 128-pixel canvas.
        Pictures::add(editorDollPicture(d), {128, 128, kPpu, 0, 0, 0, 0, [palette](VectorCanvas& c) {
                                                 figure(c, {64, 120}, 112, palette);
                                             }});
    }
}

}  // namespace

Color editorKindColor(int kind) {
    // One colour per row of editorKinds(), in the same order. A kind outside this list comes out
    // magenta, so a new kind needs an entry here too.
    static const std::uint32_t colors[] = {0x6b8f3a, 0x8d949e, 0x7d838c, 0xe8453c, 0xaab0b8, 0xc78a48,
                                           0x3c8de8, 0xc9302c, 0x474c55, 0xd0d4da, 0xb0281f, 0xf5c518,
                                           0x2f7de0, 0x1f5fb8, 0x222428, 0xbfc4ca, 0x9a6430};
    if (kind < 0 || kind >= static_cast<int>(std::size(colors)))
        return hex(0xff00ff);
    return hex(colors[kind]);
}

void registerExamplePicture(const ExampleMapData& map) {
    // The start of the map, as the card's square shows it best: from just behind the doll across
    // the first 48 units, the floor near the bottom.
    constexpr int kSide = 250;
    constexpr float kSpan = 48;
    // The floor lies 200 pixels down, leaving 50 for the soil. At 250 / 48 ≈ 5.2 pixels per unit,
    // the picture shows about 38 units above the floor and the doll about 21 pixels from the left
    // edge.
    const float ground = 0.8f * kSide;  // where y = 0 is drawn
    const float k = kSide / kSpan;
    const float left = map.posDoll.x - 4;
    const ExampleMapData data = map;
    Pictures::add("ImageExample/" + map.name,
                  {kSide, kSide, 100, 0, 0, 0, 0, [data, k, left, ground](VectorCanvas& c) {
                       // World y grows upward and canvas y downward, hence the subtraction: a
                       // point 10 units above the floor lands near y = 148.
                       const auto at = [&](float x, float y) { return Vec2{(x - left) * k, ground - y * k}; };
                       c.fillRect(0, 0, kSide, ground,
                                  Paint::linear({0, 0}, {0, ground}, hex(0x7cc4f0), hex(0xd4eefb)));
                       c.fillRect(0, ground, kSide, kSide - ground, hex(0x6b4a2b));
                       c.fillRect(0, ground, kSide, 6, hex(0x5cb84a));
                       for (const ExampleObject& o : data.objects) {
                           // This lookup has no fallback of its own, so every object's kind must
                           // be a valid row of the table.
                           const EditorKind& kind = editorKinds()[static_cast<size_t>(o.kind)];
                           const Vec2 size{kind.size.x * o.scale.x * k, kind.size.y * o.scale.y * k};
                           c.save();
                           // Moving before turning puts the origin at the object's position, so
                           // the shapes below are centred on 0, 0 and turn about their middle. The
                           // angle is negated because the flipped y axis reverses the direction of
                           // turning. The save and restore keep one object's transform from
                           // reaching the next.
                           c.translate(at(o.pos.x, o.pos.y));
                           c.rotate(-o.rot.z);
                           const Color col = editorKindColor(o.kind);
                           const Color edge = hex(0x1d1b22, 0.8f);
                           // Of the scale-only kinds, the ball and the saw are round and become
                           // discs; the spinner is a long bar, so it is excluded and drawn as a
                           // rectangle. In both branches a dark shape 1.5 pixels larger on each
                           // side goes first and forms the edge.
                           if (kind.objectMap == ObjectMap::ONLY_SCALE && o.kind != kLoopKind) {
                               const float r = std::min(size.x, size.y) / 2;
                               c.fillCircle({0, 0}, r + 1.5f, edge);
                               c.fillCircle({0, 0}, r, col);
                           } else {
                               const float round = std::min(size.x, size.y) * 0.15f;
                               c.fillRoundedRect(-size.x / 2 - 1.5f, -size.y / 2 - 1.5f, size.x + 3,
                                                 size.y + 3, round, edge);
                               c.fillRoundedRect(-size.x / 2, -size.y / 2, size.x, size.y, round, col);
                           }
                           c.restore();
                       }
                       const Vec2 foot = at(data.posDoll.x, data.posDoll.y - 0.02f);
                       // The doll comes after the objects so that none covers it. At 2.2 units it
                       // is only about 11 pixels tall.
                       figure(c, foot, 2.2f * k,
                              {hex(0xffffff), hex(0xffffff), hex(0xffffff), hex(0xffffff), hex(0x222222)});
                   }});
}

void registerEditorArt() {
    // The flag makes later calls return at once, so the kinds and dolls are registered a single
    // time.
    static bool done = false;
    if (done)
        return;
    done = true;
    drawKinds();
    drawDolls();
}

}  // namespace ts::game
