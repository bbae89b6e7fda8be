/*
 * Registers the shop's pictures by name, as drawing functions rather than image files. tag and
 * plain wrap a draw function with its canvas size, and tag adds the nine-slice borders that let a
 * pill stretch. Screens call registerShopArt before they build widgets that use these names; a
 * static flag makes later calls return at once.
 */
#include "game/menu/shop_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "game/ui/kit_art.h"

namespace ts::game {
namespace {

// A raised pill 128 × 72: a darker lip under a lit, glossy body in `base`.
void drawTag(VectorCanvas& c, Color base, Color dark) {
    // The lip reaches y 72 and the body drawn over it stops at 64, which leaves the dark edge
    // showing below.
    c.fillRoundedRect(0, 6, 128, 66, 33, dark);
    // The top of the gradient is the base colour 15% brighter; min stops a bright channel from
    // passing 1.
    c.fillRoundedRect(0, 0, 128, 64, 32,
                      Paint::linear({0, 0}, {0, 64},
                                    Color(std::min(1.0f, base.r * 1.15f), std::min(1.0f, base.g * 1.15f),
                                          std::min(1.0f, base.b * 1.15f)),
                                    base));
    c.fillRoundedRect(6, 4, 116, 26, 14,
                      Paint::linear({0, 4}, {0, 30}, Color(1, 1, 1, 0.35f), Color(1, 1, 1, 0)));
    c.strokeRoundedRect(1, 1, 126, 62, 31, 2, Color(1, 1, 1, 0.3f));
}

// The borders must hold the round ends, whose radii are 32 and 33: 34 on the left and right leaves
// 128 - 68 = 60 columns to stretch, and 34 + 36 leaves 2 rows. A larger radius in drawTag needs
// larger borders here, or the ends distort.
Pictures::Drawing tag(Color base, Color dark) {
    Pictures::Drawing d;
    d.width = 128;
    d.height = 72;
    d.borderLeft = d.borderRight = 34;
    d.borderTop = 34;
    d.borderBottom = 36;
    // The colours are captured by value, since the drawing outlives this call.
    d.draw = [base, dark](VectorCanvas& c) { drawTag(c, base, dark); };
    return d;
}

Pictures::Drawing plain(int w, int h, std::function<void(VectorCanvas&)> draw) {
    Pictures::Drawing d;
    d.width = w;
    d.height = h;
    d.draw = std::move(draw);
    return d;
}

void drawLock(VectorCanvas& c) {
    // The half ring ends at (26, 44) and (70, 44), where the two legs take over. The legs run to y
    // 56, past the body's top at 54, so the body has to be drawn after them to cover their ends.
    c.strokePolyline(VectorCanvas::arc({48, 44}, {22, 24}, 180, 360), 11, Color::hex(0xd9dde6));
    c.strokeLine({26, 44}, {26, 56}, 11, Color::hex(0xd9dde6));
    c.strokeLine({70, 44}, {70, 56}, 11, Color::hex(0xd9dde6));
    c.fillRoundedRect(14, 54, 68, 56, 12,
                      Paint::linear({0, 54}, {0, 110}, Color::hex(0xffd45c), Color::hex(0xe39a1c)));
    c.strokeRoundedRect(15, 55, 66, 54, 11, 2, Color(1, 1, 1, 0.4f));
    c.fillCircle({48, 76}, 8, Color::hex(0x6b4a10));
    c.fillRoundedRect(45, 78, 6, 16, 3, Color::hex(0x6b4a10));
}

void drawNone(VectorCanvas& c) {
    const Color ink = Color::hex(0x9aa3b5);
    c.strokeCircle({80, 80}, 58, 14, ink);
    // The slash ends 41 from the centre on both axes; 41 × √2 is about 58, the ring's radius, so
    // its ends meet the middle of the ring's stroke.
    c.strokeLine({39, 121}, {121, 39}, 14, ink);
}

}  // namespace

void registerShopArt() {
    static bool done = false;
    if (done)
        return;
    done = true;
    Pictures::add("shop_red", tag(Color::hex(0xe2483d), Color::hex(0x9c2a22)));
    Pictures::add("shop_green", tag(Color::hex(0x4fb840), Color::hex(0x2f7d25)));
    Pictures::add("btn_xanh", tag(Color::hex(0x4f8ff0), Color::hex(0x2d5fae)));
    Pictures::add("btn_xam", tag(Color::hex(0x9aa3b5), Color::hex(0x666e80)));
    ui::registerKitArt();  // the coin
    Pictures::add("shop/lock", plain(96, 112, drawLock));
    Pictures::add("shop/info", plain(64, 64, [](VectorCanvas& c) {
                      c.fillCircle(
                          {32, 32}, 30,
                          Paint::linear({0, 2}, {0, 62}, Color::hex(0x6aa4ff), Color::hex(0x3b78dc)));
                      c.strokeCircle({32, 32}, 29, 2, Color(1, 1, 1, 0.5f));
                      c.fillCircle({32, 18}, 5, Color::white());
                      c.fillRoundedRect(27, 27, 10, 24, 4, Color::white());
                  }));
    Pictures::add("shop/close", plain(64, 64, [](VectorCanvas& c) {
                      c.fillCircle(
                          {32, 32}, 30,
                          Paint::linear({0, 2}, {0, 62}, Color::hex(0xf0685c), Color::hex(0xc93b30)));
                      c.strokeCircle({32, 32}, 29, 2, Color(1, 1, 1, 0.45f));
                      c.strokeLine({22, 22}, {42, 42}, 7, Color::white());
                      c.strokeLine({42, 22}, {22, 42}, 7, Color::white());
                  }));
    // The three empty choices share one drawing under separate names.
    for (const char* none : {"vehicle-1", "kit-1", "prop-1"})
        Pictures::add(none, plain(160, 160, drawNone));
}

}  // namespace ts::game
