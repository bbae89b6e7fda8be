/*
 * Draws the login calendar's pictures in code and files them under fixed names in the shared
 * Pictures registry. Other code reaches them by name alone, as LoginItem does with "red",
 * "nutgrey" and "gold", so a changed name must change there too. Each picture is stored as a size
 * and a draw function that captures what it needs by value.
 */
#include "game/rewards/login_art.h"

#include <cmath>

#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "game/ui/palette.h"

namespace ts::game {
namespace {

// A rounded card with a lighter band on top and a darker rim: sliced, so it stretches to any cell.
Pictures::Drawing cellFace(Color face, Color rim) {
    Pictures::Drawing d;
    d.width = 96;
    d.height = 96;
    // The outer corners end at 2 + 24 = 26, inside the 30-unit border, so they keep their shape
    // and only the middle 36 of the 96 units stretch.
    d.borderLeft = d.borderRight = d.borderTop = d.borderBottom = 30;
    d.draw = [face, rim](VectorCanvas& c) {
        c.fillRoundedRect(2, 2, 92, 92, 24, rim);
        c.fillRoundedRect(7, 7, 82, 82, 20, face);
        c.fillRoundedRect(11, 10, 74, 22, 11, Color(1, 1, 1, 0.22f));
    };
    return d;
}

// The measures of the coin are fractions of `r`, so it keeps its proportions at the pile's two
// radii, 26 and 28.
void drawCoin(VectorCanvas& c, Vec2 at, float r) {
    c.fillCircle(at, r, Color::hex(0xb8780c));
    c.fillCircle(at, r * 0.86f, ui::kGold);
    c.strokeCircle(at, r * 0.6f, r * 0.12f, Color::hex(0xe0a92a));
    c.fillEllipse({at.x - r * 0.3f, at.y - r * 0.35f}, {r * 0.22f, r * 0.12f}, Color(1, 1, 1, 0.6f));
}

}  // namespace

void registerLoginArt() {
    // One flag for the whole process, so a second calendar built later adds nothing again.
    static bool done = false;
    if (done)
        return;
    done = true;
    Pictures::add("red", cellFace(Color::hex(0xe8453c), Color::hex(0x9e231c)));
    Pictures::add("nutgrey", cellFace(Color::hex(0x9aa3b5), Color::hex(0x5d6578)));

    Pictures::Drawing gold;
    gold.width = gold.height = 128;
    gold.draw = [](VectorCanvas& c) {
        // A pile: three coins behind, two in front.
        drawCoin(c, {40, 62}, 26);
        drawCoin(c, {88, 62}, 26);
        drawCoin(c, {64, 44}, 26);
        drawCoin(c, {48, 90}, 28);
        drawCoin(c, {82, 92}, 28);
    };
    Pictures::add("gold", gold);

    // Art already registered under this name wins, so whatever should replace this fallback has to
    // be added before the first call here.
    if (!Pictures::contains("avatar21")) {
        Pictures::Drawing avatar;
        avatar.width = avatar.height = 128;
        avatar.draw = [](VectorCanvas& c) {
            // A stick face in a party hat, on a sky disc.
            c.fillCircle({64, 64}, 60, Color::hex(0x4f8ff0));
            c.fillCircle({64, 72}, 34, ui::kCream);
            c.strokeCircle({64, 72}, 34, 5, ui::kInk);
            c.fillCircle({52, 66}, 5, ui::kInk);
            c.fillCircle({76, 66}, 5, ui::kInk);
            c.strokePolyline(std::vector<Vec2>{{50, 84}, {64, 92}, {78, 84}}, 5, ui::kInk);
            const Vec2 hat[] = {{44, 42}, {84, 42}, {64, 6}};
            c.fillPolygon(hat, ui::kOrange);
            c.fillCircle({64, 6}, 7, ui::kGold);
        };
        Pictures::add("avatar21", avatar);
    }
    if (!Pictures::contains("frame8")) {
        Pictures::Drawing frame;
        frame.width = frame.height = 128;
        frame.draw = [](VectorCanvas& c) {
            // A gold ring with seven studs, one for each day of the week.
            c.strokeCircle({64, 64}, 52, 14, ui::kGold);
            c.strokeCircle({64, 64}, 59, 3, Color::hex(0xb8780c));
            c.strokeCircle({64, 64}, 45, 3, Color::hex(0xb8780c));
            for (int i = 0; i < 7; ++i) {
                // Taking off a quarter turn puts stud 0 at the top, (64, 12); the others follow at
                // steps of about 51.4 degrees.
                const float a = static_cast<float>(i) * 6.2831853f / 7 - 1.5707963f;
                c.fillCircle({64 + 52 * std::cos(a), 64 + 52 * std::sin(a)}, 6, ui::kRed);
            }
        };
        Pictures::add("frame8", frame);
    }
}

}  // namespace ts::game
