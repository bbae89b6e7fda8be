/*
 * Draws the achievement pictures in code and files them in Pictures under names that the rows and
 * the panel look up: three button faces, a bar track, a bar fill and one badge per described
 * achievement. Registration stores drawing closures, and each badge's closure picks its colour and
 * its sign from the achievement id it carries. The signs are laid out for a 128 × 128 badge, so
 * their coordinates hold only at that size. Registration has to come before a widget relies on
 * these names, which is why the builders of the panel and the row both call it first.
 */
#include "game/menu/achievement_art.h"

#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "game/content/progression/achievement_data.h"

namespace ts::game {
namespace {

const Color kWhite = Color::white();

// A pill face 240 × 96 with a soft top light; sliced, so it stretches to any button.
Pictures::Drawing pill(Color top, Color bottom, Color rim) {
    Pictures::Drawing d;
    d.width = 240;
    d.height = 96;
    // The rounded ends have radius 40 and start 2 in from the edge, so they finish at 42, inside
    // the 46 border. Slicing therefore stretches only the straight middle, 240 - 2 × 46 = 148
    // wide; a larger radius needs a larger border.
    d.borderLeft = d.borderRight = 46;
    d.borderTop = d.borderBottom = 46;
    d.draw = [top, bottom, rim](VectorCanvas& c) {
        c.fillRoundedRect(2, 6, 236, 88, 40, rim);
        // Painted over the rim, which spans y 6 to 94 while this face spans 2 to 88. The 6 units
        // of rim left below read as the button's thickness, so the rim has to be filled first.
        c.fillRoundedRect(2, 2, 236, 86, 40, Paint::linear({0, 2}, {0, 88}, top, bottom));
        c.fillRoundedRect(14, 8, 212, 30, 15, Color(1, 1, 1, 0.25f));
    };
    return d;
}

// A capsule for the progress bars: the radius of 16 is half the height, so both ends are half
// circles. Only the left and right borders are set, which leaves a middle 34 units wide to stretch
// with the bar's length.
Pictures::Drawing bar(Color top, Color bottom) {
    Pictures::Drawing d;
    d.width = 64;
    d.height = 32;
    d.borderLeft = d.borderRight = 15;
    d.draw = [top, bottom](VectorCanvas& c) {
        c.fillRoundedRect(0, 0, 64, 32, 16, Paint::linear({0, 0}, {0, 32}, top, bottom));
    };
    return d;
}

// Returns the outline of a five-pointed star as ten corners around `at`, even ones on the outer
// radius and odd ones on the inner. The corners come in drawing order, so the list can go straight
// to fillPolygon.
std::vector<Vec2> star(Vec2 at, float outer, float inner) {
    std::vector<Vec2> p;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        // Corners are 36° apart, starting at -90°, which is straight up because y grows downwards.
        // For star({64, 66}, 40, 17) the first corner is (64, 26) and the next lies on radius 17
        // at -54°.
        const float a = (-90.0f + static_cast<float>(i) * 36.0f) * kPi / 180.0f;
        p.push_back({at.x + r * std::cos(a), at.y + r * std::sin(a)});
    }
    return p;
}

// The white sign on badge `id`, drawn on a 128 × 128 badge centred at (64, 64).
void drawSign(VectorCanvas& c, int id) {
    constexpr float w = 9;
    // Later shapes cover earlier ones, so coloured details such as the bone's crack or the play
    // triangle must follow the white shape they sit on. An id without its own case still gets a
    // sign from the default branch.
    switch (id) {
        case 0:  // a doll leaping off
            c.fillCircle({70, 34}, 11, kWhite);
            c.strokePolyline(std::vector<Vec2>{{66, 46}, {58, 74}}, w, kWhite);
            c.strokePolyline(std::vector<Vec2>{{40, 52}, {64, 56}, {90, 44}}, w, kWhite);
            c.strokePolyline(std::vector<Vec2>{{34, 84}, {58, 74}, {76, 96}}, w, kWhite);
            break;
        case 1:  // a star
            c.fillPolygon(star({64, 66}, 40, 17), kWhite);
            break;
        case 2:  // a bone with a crack
            c.strokeLine({38, 90}, {90, 38}, 14, kWhite);
            for (Vec2 e : {Vec2{34, 84}, Vec2{44, 94}, Vec2{84, 34}, Vec2{94, 44}})
                c.fillCircle(e, 10, kWhite);
            c.strokePolyline(std::vector<Vec2>{{58, 58}, {66, 64}, {62, 70}}, 5, Color::hex(0x5b3a8c));
            break;
        case 3:  // an arm come off at the elbow
            c.strokeLine({30, 46}, {58, 58}, 12, kWhite);
            c.strokeLine({70, 66}, {96, 88}, 12, kWhite);
            c.fillCircle({100, 92}, 9, kWhite);
            c.strokeLine({58, 74}, {50, 86}, 4, kWhite);
            c.strokeLine({72, 50}, {80, 40}, 4, kWhite);
            break;
        case 4:  // a clock
            c.strokeCircle({64, 64}, 36, 9, kWhite);
            c.strokeLine({64, 64}, {64, 40}, 8, kWhite);
            c.strokeLine({64, 64}, {82, 72}, 8, kWhite);
            break;
        case 5: {  // a turn-over arrow
            std::vector<Vec2> arc;
            for (int i = 0; i <= 20; ++i) {
                // Sweeps 280° from 200° to 480° in 20 steps of 14°, leaving a gap of 80° in the
                // ring. Running past 360° is fine for cos and sin and keeps the angle rising
                // steadily.
                const float a = (200.0f + 280.0f * static_cast<float>(i) / 20.0f) * kPi / 180.0f;
                arc.push_back({64 + 32 * std::cos(a), 64 + 32 * std::sin(a)});
            }
            c.strokePolyline(arc, w, kWhite);
            // The arrowhead is placed relative to the arc's last point, about (48, 92) at 480°, so
            // it follows if the radius or the sweep changes. Its tilt is fixed in the offsets,
            // though, and has to be redone when the end angle moves.
            const Vec2 end = arc.back();
            c.fillPolygon(
                std::vector<Vec2>{{end.x - 14, end.y - 16}, {end.x + 16, end.y - 2}, {end.x - 8, end.y + 16}},
                kWhite);
            break;
        }
        case 6:  // a wheel
            c.strokeCircle({64, 64}, 34, 10, kWhite);
            c.fillCircle({64, 64}, 9, kWhite);
            for (int i = 0; i < 3; ++i) {
                // Three full diameters 60° apart make six spokes. They reach radius 30, just
                // inside the rim's stroke, which covers 29 to 39, so no gap shows between spoke
                // and rim.
                const float a = static_cast<float>(i) * kPi / 3;
                c.strokeLine({64 - 30 * std::cos(a), 64 - 30 * std::sin(a)},
                             {64 + 30 * std::cos(a), 64 + 30 * std::sin(a)}, 5, kWhite);
            }
            break;
        case 7:  // a stack of coins
            for (int i = 0; i < 3; ++i) {
                // Coins go from the bottom up, at y 88, 70 and 52, so each one overlaps the coin
                // below it. The darker ellipse 3 units lower is the coin's edge, and the gold
                // inlay after the loop is centred on the top coin at 52.
                const float y = 88 - static_cast<float>(i) * 18;
                c.fillEllipse({64, y + 3}, {32, 12}, Color::hex(0xc98a12));
                c.fillEllipse({64, y}, {32, 12}, kWhite);
            }
            c.fillEllipse({64, 52}, {20, 6}, Color::hex(0xf5c542));
            break;
        case 8:  // a play sign
            c.fillRoundedRect(30, 38, 68, 52, 12, kWhite);
            c.fillPolygon(std::vector<Vec2>{{56, 50}, {56, 78}, {78, 64}}, Color::hex(0xd94a6a));
            break;
        case 11:  // a flag on a hill
            c.strokeLine({46, 96}, {46, 30}, 8, kWhite);
            c.fillPolygon(std::vector<Vec2>{{50, 30}, {94, 42}, {50, 56}}, kWhite);
            c.fillEllipse({64, 100}, {40, 10}, kWhite);
            break;
        case 12:  // a pencil
            c.strokeLine({40, 88}, {86, 42}, 16, kWhite);
            c.fillPolygon(std::vector<Vec2>{{30, 98}, {34, 80}, {48, 94}}, kWhite);
            break;
        case 13:  // a cup
            c.fillPolygon(std::vector<Vec2>{{38, 32}, {90, 32}, {82, 66}, {46, 66}}, kWhite);
            c.strokeCircle({38, 44}, 10, 6, kWhite);
            c.strokeCircle({90, 44}, 10, 6, kWhite);
            c.fillRect(58, 66, 12, 16, kWhite);
            c.fillRoundedRect(42, 84, 44, 12, 5, kWhite);
            break;
        // Reached by ids 9 and 10 and anything outside 0 to 13: a star smaller than the one on
        // badge 1, 30 against 40 on the outer radius, so the two can be told apart.
        default:
            c.fillPolygon(star({64, 66}, 30, 13), kWhite);
            break;
    }
}

Color badgeColour(int id) {
    static const Color colours[] = {Color::hex(0x3f8fe0), Color::hex(0xe0a020), Color::hex(0x7a52b8),
                                    Color::hex(0xd9503f), Color::hex(0x2fa7a0), Color::hex(0x4fb840),
                                    Color::hex(0x6c7a90), Color::hex(0xc98a12), Color::hex(0xd94a6a)};
    // The bound must equal the number of entries in the table above, or the lookup reads past its
    // end. Ids 11 and 12 have colours of their own below; the rest, 13 with its cup included,
    // share the last blue.
    if (id >= 0 && id < 9)
        return colours[id];
    return id == 11 ? Color::hex(0x3aa05a) : id == 12 ? Color::hex(0xe07a30) : Color::hex(0x4a64c8);
}

}  // namespace

// Both the registration and the rows build the picture name here, so the two agree; id 7 gives
// "achie7".
std::string achievementIconName(int id) {
    return "achie" + std::to_string(id);
}

// Runs its body once per process. The row builder calls this for every row, so the flag keeps
// later calls from drawing up and adding the same pictures again.
void registerAchievementArt() {
    static bool done = false;
    if (done)
        return;
    done = true;
    Pictures::add(kAchieButtonCollecting,
                  pill(Color::hex(0xb7bfcc), Color::hex(0x96a0b0), Color::hex(0x767f8f)));
    Pictures::add(kAchieButtonReady, pill(Color::hex(0x5fb0ff), Color::hex(0x2f7fe0), Color::hex(0x1f5fb0)));
    Pictures::add(kAchieButtonDone, pill(Color::hex(0x7ad35e), Color::hex(0x45a838), Color::hex(0x2f7f28)));
    Pictures::add(kAchieBarTrack, bar(Color::hex(0xd8ccae), Color::hex(0xe8dfc8)));
    Pictures::add(kAchieBarFill, bar(Color::hex(0xffd764), Color::hex(0xf0a828)));
    // The description table decides which badges exist: an id missing from it gets no picture
    // here, even if drawSign has a case for it. A new achievement therefore needs an entry there
    // as well as a sign and a colour.
    for (const auto& [id, key] : achievementDescriptionKeys()) {
        // A plain copy for the closure to capture by value, since the drawing may run after this
        // loop has moved on.
        const int badge = id;
        Pictures::Drawing d;
        d.width = d.height = 128;
        d.draw = [badge](VectorCanvas& c) {
            const Color face = badgeColour(badge);
            c.fillCircle({64, 68}, 60, Color(0, 0, 0, 0.18f));
            c.fillCircle({64, 64}, 60, Color::hex(0xf5c542));
            // The gradient runs from y 14 to 114, exactly the height of the radius 50 disc, ending
            // at 80% of the face colour with alpha kept at 1. The gold disc beneath has radius 60,
            // so a ring 10 wide stays visible around it.
            c.fillCircle({64, 64}, 50,
                         Paint::linear({0, 14}, {0, 114}, face, face * Color(0.8f, 0.8f, 0.8f, 1)));
            c.fillEllipse({48, 34}, {20, 9}, Color(1, 1, 1, 0.3f));
            drawSign(c, badge);
        };
        Pictures::add(achievementIconName(id), d);
    }
}

}  // namespace ts::game
