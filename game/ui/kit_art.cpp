/*
 * Draws two pictures, a coin and a cross, as vector shapes and files each drawing function in the
 * picture registry under its theme name, which is how widgets ask for it. The builders that use
 * these names call registerKitArt first, and a static flag lets just the first call register.
 */
#include "game/ui/kit_art.h"

#include <cmath>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "game/ui/theme.h"

namespace ts::game::ui {
namespace {

// The gold coin beside every price and on the coin counter, 96 × 96.
void drawCoin(VectorCanvas& c) {
    const Color rim = Color::hex(0xc98a12), face = Color::hex(0xf5c542), light = Color::hex(0xffe58a);
    // The rim is centred 4 lower than the face painted over it, so a darker crescent shows along
    // the bottom edge.
    c.fillCircle({48, 50}, 44, rim);
    c.fillCircle({48, 46}, 44, Paint::linear({0, 2}, {0, 90}, light, face));
    c.fillCircle({48, 46}, 33, Paint::linear({0, 13}, {0, 79}, face, Color::hex(0xe0a820)));
    c.strokeCircle({48, 46}, 33, 3, Color::hex(0xc98a12, 0.8f));
    // A star stamped on the face.
    std::vector<Vec2> star;
    // Ten corners, 36 degrees apart, alternate between radius 20 and 9. Corner 0 points straight
    // up at (48, 27); corner 1 lies inward at about (53.3, 39.7).
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 20.0f : 9.0f;
        const float a = (-90.0f + static_cast<float>(i) * 36.0f) * 3.14159265f / 180.0f;
        star.push_back({48 + r * std::cos(a), 47 + r * std::sin(a)});
    }
    c.fillPolygon(star, Color::hex(0xfff3c0));
    c.fillEllipse({32, 24}, {10, 5}, Color(1, 1, 1, 0.5f));
}

}  // namespace

void registerKitArt() {
    static bool done = false;
    if (done)
        return;
    done = true;
    Pictures::Drawing coin;
    coin.width = coin.height = 96;
    coin.draw = drawCoin;
    Pictures::add(theme::kCoinPicture, coin);
    Pictures::Drawing cross;
    cross.width = cross.height = 128;
    cross.draw = [](VectorCanvas& c) {
        c.strokeLine({34, 34}, {94, 94}, 18, Color::white());
        c.strokeLine({94, 34}, {34, 94}, 18, Color::white());
    };
    Pictures::add(theme::kClosePicture, cross);
}

}  // namespace ts::game::ui
