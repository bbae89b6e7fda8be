/*
 * Registers the sandbox's pictures, each with its pixel size, pixels per unit, four nine-slice
 * borders and a function that draws it. The crate, ball and ground are sized to match the bodies
 * built in sandbox_scene.cpp, and the panel, button and field have borders so they can be
 * stretched to other sizes. Later shapes cover earlier ones.
 */
#include "game/content/sandbox_art.h"

#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"

namespace ts::game {

void registerSandboxArt() {
    // A wooden crate: planks, a dark frame and a cross brace.
    Pictures::add("sandbox_crate",
                  {128, 128, 128, 0, 0, 0, 0, [](VectorCanvas& c) {
                       const Color frame = Color::hex(0x6b3f1d);
                       // 128 pixels at 128 per unit make the crate one unit square, the same as
                       // its box collider.
                       c.fillRoundedRect(
                           0, 0, 128, 128, 10,
                           Paint::linear({0, 0}, {0, 128}, Color::hex(0xd9a05b), Color::hex(0xb07434)));
                       for (float y : {42.0f, 85.0f})
                           c.strokeLine({8, y}, {120, y}, 3, frame.withAlpha(0.5f));
                       c.strokeLine({16, 16}, {112, 112}, 12, frame);
                       // A 12-pixel stroke centred 6 pixels in reaches exactly to the picture's
                       // edge. It comes after the brace so that the frame lies on top.
                       c.strokeRoundedRect(6, 6, 116, 116, 8, 12, frame);
                   }});
    // A glossy ball.
    Pictures::add("sandbox_ball",
                  {128, 128, 128, 0, 0, 0, 0, [](VectorCanvas& c) {
                       c.fillCircle({64, 64}, 62,
                                    Paint::radial({46, 42}, 80, Color::hex(0xff8a7a), Color::hex(0xc0262d)));
                       // Centred at radius 60 and 4 wide, the outline ends at 62, flush with the
                       // ball's edge.
                       c.strokeCircle({64, 64}, 60, 4, Color::hex(0x7a1117));
                       c.fillEllipse({44, 38}, {16, 10}, Color(1, 1, 1, 0.55f));
                   }});
    // Ground: grass over soil, stretched along the floor.
    Pictures::add("sandbox_ground",
                  {256, 64, 32, 0, 0, 0, 0, [](VectorCanvas& c) {
                       // 256 × 64 pixels at 32 per unit are 8 × 2 units; the scene stretches this
                       // five times sideways to cover its 40-unit floor.
                       c.fillRect(0, 0, 256, 64,
                                  Paint::linear({0, 0}, {0, 64}, Color::hex(0x8a5a36), Color::hex(0x5b3a22)));
                       c.fillRect(0, 0, 256, 14,
                                  Paint::linear({0, 0}, {0, 14}, Color::hex(0x7ed957), Color::hex(0x4caf3a)));
                       // The remainder of x by 3 staggers the pebbles over three depths: x = 6, 28
                       // and 50 give y = 34, 42 and 50, then the pattern repeats.
                       for (float x = 6; x < 256; x += 22)
                           c.fillCircle({x, 34 + (static_cast<int>(x) % 3) * 8.0f}, 3, Color::hex(0x4a2f1b));
                   }});
    // UI: a soft panel and a glossy button, both nine-sliced.
    Pictures::add("sandbox_panel", {96, 96, 100, 28, 28, 28, 28, [](VectorCanvas& c) {
                                        // The shadow reaches 4 pixels below the panel. The rounded
                                        // corners end 28 pixels in, just within the borders, so
                                        // stretching does not bend them.
                                        c.fillRoundedRect(2, 4, 92, 90, 26, Color(0, 0, 0, 0.25f));
                                        c.fillRoundedRect(2, 2, 92, 88, 26,
                                                          Paint::linear({0, 0}, {0, 90}, Color::hex(0xfdfbf5),
                                                                        Color::hex(0xe9e2cf)));
                                        c.strokeRoundedRect(3, 3, 90, 86, 25, 3, Color::hex(0xc9bb98));
                                    }});
    Pictures::add("sandbox_button",
                  {96, 96, 100, 34, 34, 34, 34, [](VectorCanvas& c) {
                       // The dark base shows 8 pixels below the face, which gives the button its
                       // thick lower lip. Corners of radius 30 set 2 pixels in fit within the
                       // 34-pixel borders.
                       c.fillRoundedRect(2, 8, 92, 86, 30, Color::hex(0x1f6f2b));
                       c.fillRoundedRect(
                           2, 2, 92, 84, 30,
                           Paint::linear({0, 0}, {0, 84}, Color::hex(0x8ee66b), Color::hex(0x3fae3a)));
                       c.fillRoundedRect(12, 8, 72, 30, 15, Color(1, 1, 1, 0.28f));
                   }});
    Pictures::add("sandbox_field", {64, 64, 100, 20, 20, 20, 20, [](VectorCanvas& c) {
                                        // White, because the scene's list rows give this picture
                                        // their own colours.
                                        c.fillRoundedRect(1, 1, 62, 62, 16, Color::hex(0xffffff));
                                        c.strokeRoundedRect(2, 2, 60, 60, 15, 3, Color::hex(0x8c9bb0));
                                    }});
}

}  // namespace ts::game
