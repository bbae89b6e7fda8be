/*
 * Draws the HUD's icons as vector shapes and registers them as pictures by name. Each glyph is a
 * function that draws with the paint it is given; addIcon() wraps it in a picture callback that
 * calls it once for the shadow and once for the icon. polar(), star() and turningArrow() supply
 * shared geometry, with y growing downwards. registerHudIcons() ties names to glyphs and has to
 * run before a widget asks for one of these pictures.
 */
#include "game/screens/hud_icons.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"

namespace ts::game::hud_icon {
namespace {

// The glyphs below use fixed coordinates within a 128 by 128 square, so changing this number alone
// does not rescale them.
constexpr int kSize = 128;
constexpr float kPi = 3.14159265f;

using Glyph = std::function<void(VectorCanvas&, const Paint&)>;

// Draws the glyph twice: a soft shadow a little below, then the glyph itself in white.
void addIcon(const std::string& name, Glyph glyph, Color color = Color::white()) {
    // The glyph is moved into the callback, which keeps it for as long as the picture exists.
    // save() and restore() confine the offset to the shadow pass. Glyphs must draw with the paint
    // passed in, since the same function serves both passes.
    Pictures::add(name, {kSize, kSize, 100, 0, 0, 0, 0, [glyph = std::move(glyph), color](VectorCanvas& c) {
                             c.save();
                             c.translate({0, 5});
                             glyph(c, Paint(Color(0, 0, 0, 0.28f)));
                             c.restore();
                             glyph(c, Paint(color));
                         }});
}

// Angles are in degrees: 0 points right and, as y grows downwards, 90 points down. Around {64, 66}
// with radius 36, 90 degrees gives {64, 102}.
Vec2 polar(Vec2 centre, float radius, float degrees) {
    const float r = degrees * kPi / 180;
    return {centre.x + radius * std::cos(r), centre.y + radius * std::sin(r)};
}

std::vector<Vec2> star(Vec2 centre, float outer, float inner, int points) {
    std::vector<Vec2> p;
    for (int i = 0; i < points * 2; ++i) {
        // Even corners lie on the outer radius and odd ones on the inner, starting straight up at
        // -90. With 5 points the corners are 36 degrees apart, so the second is an inner one at
        // -54.
        p.push_back(polar(centre, i % 2 == 0 ? outer : inner, -90 + 180.0f * static_cast<float>(i) / points));
    }
    return p;
}

// A thick arc ending in an arrow head, turning clockwise from `from` to `to` degrees.
void turningArrow(VectorCanvas& c, const Paint& p, float from, float to) {
    const Vec2 centre{64, 66};
    const float radius = 36;
    // The sweep is given as two angles and may pass 360: 160 to 400 is a 240 degree turn that ends
    // at 40 degrees.
    c.strokePolyline(VectorCanvas::arc(centre, {radius, radius}, from, to), 15, p);
    const Vec2 tip = polar(centre, radius, to);
    const float heading = to + 90;  // clockwise tangent
    // The head reaches 24 pixels past the end of the arc and 20 to each side of it, wider than the
    // 15 pixel stroke so that it reads as an arrow.
    const Vec2 ahead = polar(tip, 24, heading);
    const Vec2 left = polar(tip, 20, heading + 90);
    const Vec2 right = polar(tip, 20, heading - 90);
    const Vec2 head[] = {ahead, left, right};
    c.fillPolygon(head, p);
}

void stickman(VectorCanvas& c, const Paint& p) {
    c.fillCircle({64, 24}, 15, p);
    c.strokeLine({64, 40}, {64, 78}, 11, p);
    c.strokeLine({64, 50}, {36, 66}, 10, p);
    c.strokeLine({64, 50}, {94, 38}, 10, p);
    c.strokeLine({64, 78}, {44, 112}, 11, p);
    c.strokeLine({64, 78}, {88, 110}, 11, p);
}

void car(VectorCanvas& c, const Paint& p) {
    const std::vector<Vec2> body = {{10, 84}, {14, 62},  {36, 58},  {50, 38},
                                    {86, 38}, {104, 58}, {118, 64}, {118, 84}};
    // The outline comes first and the holes follow with their points reversed. Winding against the
    // outline is what makes them holes, so a new window must be reversed too.
    std::vector<std::vector<Vec2>> shape = {body};
    // The windows are cut out of the body.
    shape.push_back(VectorCanvas::reversed({{54, 46}, {66, 46}, {66, 58}, {45, 58}}));
    shape.push_back(VectorCanvas::reversed({{72, 46}, {84, 46}, {95, 58}, {72, 58}}));
    c.fillPath(shape, p);
    for (float x : {36.0f, 94.0f}) {
        // A tyre of radius 17 with a hub of radius 6 cut out in the same way.
        std::vector<std::vector<Vec2>> wheel = {
            VectorCanvas::arc({x, 88}, {17, 17}, 0, 360, 40),
            VectorCanvas::reversed(VectorCanvas::arc({x, 88}, {6, 6}, 0, 360, 20))};
        c.fillPath(wheel, p);
    }
}

void bomb(VectorCanvas& c, const Paint& p) {
    c.fillCircle({56, 76}, 38, p);
    c.fillRoundedRect(62, 28, 24, 20, 4, p);
    // The list starts with the curve's first point; appendCubic() continues from the last point
    // with two control points and an end point.
    std::vector<Vec2> fuse = {{76, 30}};
    VectorCanvas::appendCubic(fuse, {82, 12}, {100, 14}, {104, 24});
    c.strokePolyline(fuse, 6, p);
    c.fillPolygon(star({108, 20}, 16, 6, 6), p);
}

void hazard(VectorCanvas& c, const Paint& p) {
    // A triangle with a smaller one cut out leaves a frame, and the bar and dot of the exclamation
    // mark are then drawn inside the opening.
    std::vector<std::vector<Vec2>> sign = {{{64, 10}, {122, 112}, {6, 112}}};
    sign.push_back(VectorCanvas::reversed({{64, 30}, {104, 102}, {24, 102}}));
    c.fillPath(sign, p);
    c.fillRoundedRect(58, 48, 12, 32, 5, p);
    c.fillCircle({64, 91}, 7, p);
}

void eject(VectorCanvas& c, const Paint& p) {
    const Vec2 up[] = {{64, 16}, {112, 70}, {16, 70}};
    c.fillPolygon(up, p);
    c.fillRoundedRect(18, 86, 92, 20, 6, p);
}

void pause(VectorCanvas& c, const Paint& p) {
    c.fillRoundedRect(30, 22, 24, 84, 7, p);
    c.fillRoundedRect(74, 22, 24, 84, 7, p);
}

void restart(VectorCanvas& c, const Paint& p) {
    // A 300 degree sweep, nearly a full circle, which sets it apart from the shorter pose arrows.
    turningArrow(c, p, -200, 100);
}

void levels(VectorCanvas& c, const Paint& p) {
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the whole-number division the row, so i = 3 lands at
        // {68, 68}. Squares of 42 at a step of 50 leave gaps of 8.
        c.fillRoundedRect(18 + 50.0f * static_cast<float>(i % 2), 18 + 50.0f * static_cast<float>(i / 2), 42,
                          42, 9, p);
    }
}

void map(VectorCanvas& c, const Paint& p) {
    // Three folds slanting in turn, with 4 pixels between them so that the creases show.
    const Vec2 panels[3][4] = {{{12, 28}, {46, 16}, {46, 104}, {12, 116}},
                               {{50, 16}, {80, 28}, {80, 116}, {50, 104}},
                               {{84, 28}, {116, 16}, {116, 104}, {84, 116}}};
    for (const auto& panel : panels)
        c.fillPolygon(panel, p);
}

void play(VectorCanvas& c, const Paint& p) {
    const Vec2 tri[] = {{38, 18}, {108, 64}, {38, 110}};
    c.fillPolygon(tri, p);
}

void home(VectorCanvas& c, const Paint& p) {
    const Vec2 roof[] = {{64, 12}, {120, 62}, {8, 62}};
    c.fillPolygon(roof, p);
    // The door is a reversed rectangle, cut from the wall so that the button face shows through.
    std::vector<std::vector<Vec2>> house = {
        VectorCanvas::roundedRect(24, 56, 80, 56, 6),
        VectorCanvas::reversed(VectorCanvas::roundedRect(52, 76, 24, 36, 4))};
    c.fillPath(house, p);
}

void closeCross(VectorCanvas& c, const Paint& p) {
    c.strokeLine({30, 30}, {98, 98}, 20, p);
    c.strokeLine({98, 30}, {30, 98}, 20, p);
}

void mask(VectorCanvas& c, const Paint& p) {
    // Three curves run from the left corner over the top, down to the nose and back to {8, 44},
    // closing the outline. The eyes are reversed ellipses and so become holes.
    std::vector<Vec2> outline = {{8, 44}};
    VectorCanvas::appendCubic(outline, {40, 28}, {88, 28}, {120, 44});
    VectorCanvas::appendCubic(outline, {120, 86}, {80, 96}, {64, 78});
    VectorCanvas::appendCubic(outline, {48, 96}, {8, 86}, {8, 44});
    std::vector<std::vector<Vec2>> shape = {outline};
    shape.push_back(VectorCanvas::reversed(VectorCanvas::arc({40, 58}, {14, 9}, 0, 360, 24)));
    shape.push_back(VectorCanvas::reversed(VectorCanvas::arc({88, 58}, {14, 9}, 0, 360, 24)));
    c.fillPath(shape, p);
}

void broom(VectorCanvas& c, const Paint& p) {
    c.strokeLine({100, 12}, {62, 68}, 12, p);
    const Vec2 bristles[] = {{48, 60}, {80, 80}, {58, 118}, {10, 104}};
    c.fillPolygon(bristles, p);
}

// --- hero powers, one per doll id --------------------------------------------------------------

void powStar(VectorCanvas& c, const Paint& p) {
    c.fillPolygon(star({64, 68}, 54, 22, 5), p);
}

void powRing(VectorCanvas& c, const Paint& p) {
    c.strokeCircle({64, 64}, 40, 16, p);
}

void powTriangle(VectorCanvas& c, const Paint& p) {
    const Vec2 tri[] = {{64, 16}, {114, 104}, {14, 104}};
    // The final true closes the outline, joining the last corner to the first.
    c.strokePolyline(tri, 14, p, true);
}

void powSquare(VectorCanvas& c, const Paint& p) {
    c.strokeRoundedRect(22, 22, 84, 84, 6, 14, p);
}

void powWeb(VectorCanvas& c, const Paint& p) {
    const Vec2 centre{64, 64};
    for (int i = 0; i < 8; ++i)
        c.strokeLine(centre, polar(centre, 56, 45.0f * static_cast<float>(i)), 5, p);
    // The rings use the same eight angles as the spokes, so their corners sit on them. The
    // largest, at 54, stays just inside the spoke ends at 56.
    for (float r : {18.0f, 36.0f, 54.0f}) {
        std::vector<Vec2> ring;
        for (int i = 0; i < 8; ++i)
            ring.push_back(polar(centre, r, 45.0f * static_cast<float>(i)));
        c.strokePolyline(ring, 5, p, true);
    }
}

void powWing(VectorCanvas& c, const Paint& p) {
    // Each curve starts where the one before ended, and the last returns to {64, 40}. Moving an
    // end point therefore reshapes two neighbouring curves.
    std::vector<Vec2> wing = {{64, 40}};
    VectorCanvas::appendCubic(wing, {84, 26}, {108, 26}, {124, 36});
    VectorCanvas::appendCubic(wing, {112, 52}, {112, 72}, {118, 92});
    VectorCanvas::appendCubic(wing, {100, 80}, {86, 84}, {78, 96});
    VectorCanvas::appendCubic(wing, {72, 86}, {68, 86}, {64, 100});
    VectorCanvas::appendCubic(wing, {60, 86}, {56, 86}, {50, 96});
    VectorCanvas::appendCubic(wing, {42, 84}, {28, 80}, {10, 92});
    VectorCanvas::appendCubic(wing, {16, 72}, {16, 52}, {4, 36});
    VectorCanvas::appendCubic(wing, {20, 26}, {44, 26}, {64, 40});
    c.fillPolygon(wing, p);
}

void powReactor(VectorCanvas& c, const Paint& p) {
    c.strokeCircle({64, 64}, 48, 10, p);
    c.fillCircle({64, 64}, 22, p);
    // Six short ticks from radius 30 to 38, between the disc's edge at 22 and the ring's inner
    // edge at 43.
    for (int i = 0; i < 6; ++i) {
        c.strokeLine(polar({64, 64}, 30, 60.0f * static_cast<float>(i)),
                     polar({64, 64}, 38, 60.0f * static_cast<float>(i)), 8, p);
    }
}

void powFist(VectorCanvas& c, const Paint& p) {
    // The fingers reach down to y = 62 while the palm starts at 50, so the overlap joins them into
    // one fist.
    for (int i = 0; i < 4; ++i)
        c.fillRoundedRect(22 + 22.0f * static_cast<float>(i), 22, 20, 40, 9, p);
    c.fillRoundedRect(22, 50, 86, 58, 16, p);
    c.fillRoundedRect(8, 54, 30, 22, 10, p);  // the thumb
}

void powClaw(VectorCanvas& c, const Paint& p) {
    for (int i = 0; i < 3; ++i) {
        // The slashes start from x = 28, 56 and 84; the first runs from {42, 10} to {12, 118}.
        const float x = 28 + 28.0f * static_cast<float>(i);
        std::vector<Vec2> slash = {{x + 14, 10}};
        VectorCanvas::appendCubic(slash, {x + 24, 50}, {x + 4, 86}, {x - 16, 118});
        c.strokePolyline(slash, 12, p);
    }
}

void powSpear(VectorCanvas& c, const Paint& p) {
    c.strokeLine({18, 110}, {96, 32}, 10, p);
    const Vec2 head[] = {{118, 10}, {110, 54}, {74, 18}};
    c.fillPolygon(head, p);
    c.strokeLine({14, 98}, {30, 114}, 10, p);
}

// The position in this table is the doll id. A table shorter than kPowerIcons would leave empty
// functions at the end, which throw when they are called.
const Glyph kPowers[kPowerIcons] = {powStar, powRing,    powTriangle, powSquare, powWeb,
                                    powWing, powReactor, powFist,     powClaw,   powSpear};

}  // namespace

// The id is not checked: one outside 0 to 9 gives a name that registerHudIcons() does not
// register.
std::string power(int dollId) {
    return "hud/power" + std::to_string(dollId);
}

void registerHudIcons() {
    // The first icon registered stands for the whole set: if it is there, the rest have been added
    // too.
    if (Pictures::contains(kDoll))
        return;
    addIcon(kDoll, stickman);
    addIcon(kCar, car);
    addIcon(kBomb, bomb);
    addIcon(kHazard, hazard);
    // The arc goes from the left over the top to the lower right. The end is written as 400, not
    // 40, so that it turns forwards.
    addIcon(kPoseNext, [](VectorCanvas& c, const Paint& p) { turningArrow(c, p, 160, 400); });
    addIcon(kPosePrev, [](VectorCanvas& c, const Paint& p) {
        c.save();
        // Moving by the full width and then flipping maps x to 128 - x, so 28 becomes 100. With
        // the flip alone the arrow would land left of the picture. The shadow's offset is vertical
        // and applied outside, so it still falls downwards.
        c.translate({kSize, 0});
        c.scale({-1, 1});
        turningArrow(c, p, 160, 400);
        c.restore();
    });
    addIcon(kEject, eject);
    addIcon(kBurst, [](VectorCanvas& c, const Paint& p) { c.fillPolygon(star({64, 64}, 58, 26, 8), p); });
    addIcon(kPause, pause);
    addIcon(kRestart, restart);
    addIcon(kLevels, levels);
    addIcon(kMap, map);
    addIcon(kPlay, play);
    addIcon(kHome, home);
    addIcon(kClose, closeCross);
    addIcon(kHero, mask);
    addIcon(kBroom, broom);
    for (int id = 0; id < kPowerIcons; ++id)
        addIcon(power(id), kPowers[id]);
}

}  // namespace ts::game::hud_icon
