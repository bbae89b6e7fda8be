/*
 * Paints the tally's pictures as vector shapes and registers each painter under a picture name.
 * The painters work back to front in fixed coordinates with y growing downward, so their numbers
 * belong to the sizes given in registerEndgameArt and must change together with them.
 * buildEndgameScreen registers them before it creates the widgets that use the names.
 */
#include "game/screens/endgame_art.h"

#include <cmath>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"

namespace ts::game {
namespace {

// Returns spikes * 2 points, alternating between the outer and inner radius, beginning with a tip
// straight above the centre.
std::vector<Vec2> starPoints(Vec2 centre, int spikes, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < spikes * 2; ++i) {
        // With 5 spikes the step is 36 degrees: a tip at -90, a notch at -54, the next tip at -18.
        const float a = (-90.0f + 180.0f / static_cast<float>(spikes) * static_cast<float>(i)) * kDegToRad;
        const float r = i % 2 ? inner : outer;
        points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return points;
}

void drawCoin(VectorCanvas& c) {
    const Vec2 m{48, 48};
    c.fillCircle({48, 52}, 42, Color(0.55f, 0.36f, 0.05f, 0.35f));  // a soft drop shadow
    c.fillCircle(m, 42, Paint::linear({0, 6}, {0, 90}, Color::hex(0xffe27a), Color::hex(0xd99214)));
    // The face's gradient runs dark to light, the reverse of the rim's, which makes the face look
    // sunk into the coin.
    c.fillCircle(m, 33, Paint::linear({0, 15}, {0, 81}, Color::hex(0xe3a225), Color::hex(0xffd452)));
    c.strokeCircle(m, 33, 3, Color::hex(0xb8780c));
    c.fillPolygon(starPoints(m, 5, 21, 9), Color::hex(0xfff1b8));
    c.fillEllipse({34, 28}, {10, 5}, Color(1, 1, 1, 0.55f));
}

void drawBadge(VectorCanvas& c) {
    const Vec2 m{120, 120};
    // The shadow is the same star 4 units lower; its radius of 116 from y 124 just reaches the
    // bottom edge at 240.
    c.fillPolygon(starPoints({120, 124}, 16, 116, 96), Color(0.45f, 0.25f, 0.0f, 0.25f));
    c.fillPolygon(starPoints(m, 16, 116, 96),
                  Paint::radial(m, 116, Color::hex(0xffd85a), Color::hex(0xf29b38)));
    c.fillCircle(m, 88, Paint::linear({0, 32}, {0, 208}, Color::hex(0xff7a45), Color::hex(0xd8452a)));
    c.strokeCircle(m, 80, 4, Color(1, 0.93f, 0.7f, 0.9f));
    c.fillEllipse({96, 74}, {40, 16}, Color(1, 1, 1, 0.22f));
}

void drawLevelThumb(VectorCanvas& c) {
    const float w = 400, h = 260;
    c.fillRoundedRect(0, 0, w, h, 22,
                      Paint::linear({0, 0}, {0, h}, Color::hex(0x6fc3f2), Color::hex(0xcdeefc)));
    c.fillCircle({320, 64}, 30, Color(1, 0.95f, 0.7f, 1));
    c.fillEllipse({110, 70}, {46, 16}, Color(1, 1, 1, 0.85f));
    c.fillEllipse({140, 60}, {30, 14}, Color(1, 1, 1, 0.85f));
    // The points follow the ridge from left to right, then close through the two bottom corners.
    std::vector<Vec2> far{{0, 190}, {80, 150}, {170, 175}, {260, 135}, {400, 170}, {400, 260}, {0, 260}};
    c.fillPolygon(far, Color::hex(0x8fcf6a));
    std::vector<Vec2> near{{0, 215}, {120, 200}, {250, 222}, {400, 205}, {400, 260}, {0, 260}};
    c.fillPolygon(near, Color::hex(0x5faa3e));
    // A cliff on the left with a stick figure about to go over its edge.
    c.fillRoundedRect(-20, 118, 150, 160, 14,
                      Paint::linear({0, 118}, {0, 260}, Color::hex(0xa59c8e), Color::hex(0x7d7468)));
    // The turf spans y 112 to 124 and hides the cliff's top edge at 118; the figure's feet end at
    // its upper side.
    c.fillRect(-20, 112, 150, 12, Color::hex(0x5faa3e));
    const Color ink = Color::hex(0x2d2a26);
    c.fillCircle({98, 74}, 9, ink);
    c.strokeLine({98, 82}, {100, 100}, 4, ink);
    c.strokeLine({100, 100}, {92, 112}, 4, ink);
    c.strokeLine({100, 100}, {110, 111}, 4, ink);
    c.strokeLine({99, 88}, {86, 80}, 4, ink);
    c.strokeLine({99, 88}, {114, 82}, 4, ink);
}

void drawPlay(VectorCanvas& c) {
    // Reversing the triangle turns its direction against the plate's, so that it is cut out of the
    // plate instead of filled over it.
    std::vector<std::vector<Vec2>> shape{VectorCanvas::roundedRect(4, 10, 56, 44, 12),
                                         VectorCanvas::reversed({{25, 21}, {43, 32}, {25, 43}})};
    c.fillPath(shape, Color::white());
}

void drawShare(VectorCanvas& c) {
    const Vec2 top{46, 16}, left{18, 32}, bottom{46, 48};
    c.strokeLine(left, top, 5, Color::white());
    c.strokeLine(left, bottom, 5, Color::white());
    // The dots come after the lines to cover their ends.
    for (Vec2 dot : {top, left, bottom})
        c.fillCircle(dot, 10, Color::white());
}

}  // namespace

void registerEndgameArt() {
    static bool done = false;
    if (done)
        return;
    done = true;
    // Another part may have registered a coin under this shared name; that picture is then kept.
    if (!Pictures::contains("gold"))
        Pictures::add("gold", {96, 96, 100, 0, 0, 0, 0, drawCoin});
    Pictures::add("tally/badge", {240, 240, 100, 0, 0, 0, 0, drawBadge});
    Pictures::add("tally/level_thumb", {400, 260, 100, 0, 0, 0, 0, drawLevelThumb});
    Pictures::add("tally/play", {64, 64, 100, 0, 0, 0, 0, drawPlay});
    Pictures::add("tally/share", {64, 64, 100, 0, 0, 0, 0, drawShare});
}

}  // namespace ts::game
