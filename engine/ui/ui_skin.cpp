/*
 * Draws the interface's stock pictures as vector shapes and hands them to Pictures under the names
 * in skin. registerUiSkin passes each picture's size, nine-slice borders and drawing routine
 * through one helper, so a picture here is a stored callback plus its numbers. The raised and the
 * pressed button share one drawing routine that differs by how far the body sinks. The borders
 * have to cover the rounded corners drawn by the callback, so a change of radius needs its border
 * checked too.
 */
#include "engine/ui/ui_skin.h"

#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"

namespace ts {
namespace {

Color grey(float v, float a = 1) {
    return {v, v, v, a};
}

Pictures::Drawing sliced(int w, int h, float left, float top, float right, float bottom,
                         std::function<void(VectorCanvas&)> draw) {
    Pictures::Drawing s;
    s.width = w;
    s.height = h;
    s.borderLeft = left;
    s.borderTop = top;
    s.borderRight = right;
    s.borderBottom = bottom;
    s.draw = std::move(draw);
    return s;
}

// A button 96 wide and 104 tall: a body 92 high over a darker lip of 8 below it.
// Pressed, the body sinks `sink` pixels onto the lip.
void drawButton(VectorCanvas& c, float sink) {
    // The lip is the body's shape moved down by 8, so it spans 8 to 100. It shows 8 rows under a
    // raised body (0 to 92) and 2 rows under one sunk by 6 (6 to 98).
    constexpr float kW = 96, kBody = 92, kLip = 8, kRadius = 28;
    c.fillRoundedRect(0, kLip, kW, kBody, kRadius, grey(0.58f));
    const float top = sink;
    const float shade = sink > 0 ? 0.9f : 1.0f;
    c.fillRoundedRect(0, top, kW, kBody, kRadius,
                      Paint::linear({0, top}, {0, top + kBody}, grey(1.0f * shade), grey(0.84f * shade)));
    // Light across the upper half, fading out.
    c.fillRoundedRect(5, top + 4, kW - 10, kBody * 0.46f, kRadius - 5,
                      Paint::linear({0, top + 4}, {0, top + 4 + kBody * 0.46f},
                                    grey(1, sink > 0 ? 0.18f : 0.38f), grey(1, 0)));
    c.strokeRoundedRect(1, top + 1, kW - 2, kBody - 2, kRadius - 1, 2, grey(1, 0.35f));
}

}  // namespace

void registerUiSkin() {
    static bool done = false;
    if (done)
        return;
    done = true;

    Pictures::add(
        skin::kPanel, sliced(128, 128, 44, 44, 44, 44, [](VectorCanvas& c) {
            c.fillRoundedRect(0, 0, 128, 128, 36, Paint::linear({0, 0}, {0, 128}, grey(1), grey(0.92f)));
            c.strokeRoundedRect(1.5f, 1.5f, 125, 125, 34.5f, 3, grey(0, 0.10f));
        }));
    Pictures::add(skin::kPanelDark, sliced(128, 128, 44, 44, 44, 44, [](VectorCanvas& c) {
                      c.fillRoundedRect(0, 0, 128, 128, 36,
                                        Paint::linear({0, 0}, {0, 128}, Color(0.13f, 0.15f, 0.2f, 0.86f),
                                                      Color(0.07f, 0.08f, 0.11f, 0.9f)));
                      c.strokeRoundedRect(1.5f, 1.5f, 125, 125, 34.5f, 3, grey(1, 0.10f));
                  }));
    // Rings of faint shade, each a little smaller, add up to a soft edge.
    Pictures::add(skin::kShadow, sliced(160, 160, 64, 64, 64, 64, [](VectorCanvas& c) {
                      // Each pass moves the left, right and bottom edges in by 2 while the top
                      // starts 4 lower, which leans the shadow downwards. The last pass (i = 11)
                      // has an inset of 22 and a radius of 37.
                      for (int i = 0; i < 12; ++i) {
                          const float inset = static_cast<float>(i) * 2;
                          c.fillRoundedRect(inset, inset + 4, 160 - 2 * inset, 156 - 2 * inset,
                                            48 - inset * 0.5f, grey(0, 0.035f));
                      }
                  }));
    // The bottom border is 44 against 36 elsewhere, which keeps the lip and the body's lower
    // corners out of the stretched middle.
    Pictures::add(skin::kButton, sliced(96, 104, 36, 36, 36, 44, [](VectorCanvas& c) { drawButton(c, 0); }));
    Pictures::add(skin::kButtonPressed,
                  sliced(96, 104, 36, 36, 36, 44, [](VectorCanvas& c) { drawButton(c, 6); }));
    // Borders of 31 on a 64 picture leave a strip 2 wide to stretch between the round ends.
    Pictures::add(
        skin::kPill, sliced(64, 64, 31, 31, 31, 31, [](VectorCanvas& c) {
            c.fillRoundedRect(0, 0, 64, 64, 32, Paint::linear({0, 0}, {0, 64}, grey(1), grey(0.86f)));
        }));
    Pictures::add(skin::kCircle, sliced(128, 128, 0, 0, 0, 0, [](VectorCanvas& c) {
                      c.fillCircle({64, 64}, 63, Paint::linear({0, 0}, {0, 128}, grey(1), grey(0.84f)));
                      c.strokeCircle({64, 64}, 62, 2, grey(1, 0.4f));
                  }));
    Pictures::add(skin::kOutline, sliced(96, 96, 36, 36, 36, 36, [](VectorCanvas& c) {
                      c.strokeRoundedRect(3, 3, 90, 90, 28, 6, grey(1));
                  }));
}

}  // namespace ts
