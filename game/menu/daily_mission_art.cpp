/*
 * Draws the daily mission art in code and registers it under picture names. Small helpers draw a
 * button face, the two chest halves, the prize and the mission icons on a vector canvas; the
 * register function wraps them in drawings with a fixed size. The fixed pictures are added on the
 * first call only, while the icons are gone through on each call, one per mission in the list.
 * Coordinates are in picture units with y growing downwards.
 */
#include "game/menu/daily_mission_art.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "game/menu/daily_mission_item.h"
#include "game/ui/palette.h"

namespace ts::game {
namespace {

// A sliced, rounded face with a darker lip below, in `top` fading to `bottom`.
Pictures::Drawing face(int w, int h, Color top, Color bottom, Color lip) {
    Pictures::Drawing d;
    d.width = w;
    d.height = h;
    // The side borders exceed the corner radius of 30 and the top one equals it, so stretching the
    // middle of the sliced picture leaves the upper corners round. The highlight, from y 6 to 28,
    // also lies within the top border.
    d.borderLeft = d.borderRight = 34;
    d.borderTop = 30;
    d.borderBottom = 40;
    // Captures by value, since the drawing is kept and may run after this function's arguments are
    // gone.
    d.draw = [=](VectorCanvas& c) {
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        // The lip goes down first and the face covers all but its foot: at a height of 96 the lip
        // spans 8 to 96 and the face 0 to 84, leaving 12 units of lip visible.
        c.fillRoundedRect(0, 8, fw, fh - 8, 30, lip);
        c.fillRoundedRect(0, 0, fw, fh - 12, 30, Paint::linear({0, 0}, {0, fh - 12}, top, bottom));
        c.fillRoundedRect(10, 6, fw - 20, 22, 11, Color(1, 1, 1, 0.3f));
        // Insetting by half the line width of 3 keeps the outline inside the face, whose lower
        // edge is at fh - 12.
        c.strokeRoundedRect(1.5f, 1.5f, fw - 3, fh - 15, 28, 3, Color(1, 1, 1, 0.35f));
    };
    return d;
}

// The chest's box, 200 × 150 (the lid's seat at the top).
void drawChestBody(VectorCanvas& c, float y) {
    // `y` shifts the whole box, so the same code serves the lone body at 0 and the full chest at
    // 60.
    const Color wood = Color::hex(0xb5652b), woodDark = Color::hex(0x7c3f18), band = Color::hex(0xf5c542);
    c.fillRoundedRect(14, y + 10, 172, 120, 14, Paint::linear({0, y}, {0, y + 130}, wood, woodDark));
    c.strokeRoundedRect(14, y + 10, 172, 120, 14, 5, Color::hex(0x5a2c10));
    // The bands use the same x and width as those on the lid, so they line up when the halves are
    // put together. Change both or neither.
    for (float x : {40.0f, 148.0f})
        c.fillRect(x, y + 12, 14, 116, band);
    c.fillRect(14, y + 10, 172, 14, Color::hex(0x5a2c10, 0.6f));
    // The lock plate.
    c.fillRoundedRect(84, y + 24, 32, 40, 8, band);
    c.fillCircle({100, y + 40}, 6, Color::hex(0x5a2c10));
    c.fillRect(97, y + 42, 6, 12, Color::hex(0x5a2c10));
}

// The lid, 200 × 80: a rounded top with gold bands.
void drawChestLid(VectorCanvas& c, float y) {
    const Color wood = Color::hex(0xcf7a35), woodDark = Color::hex(0x9a4d1e), band = Color::hex(0xf5c542);
    // With y downwards, 180 to 360 degrees is the upper half: from (10, y + 70) over the top at y
    // + 8 to (190, y + 70).
    std::vector<Vec2> lid = VectorCanvas::arc({100, y + 70}, {90, 62}, 180, 360, 28);
    // Right corner before left: the arc ends on the right, and the other order would make the
    // outline cross itself.
    lid.push_back({190, y + 76});
    lid.push_back({10, y + 76});
    c.fillPolygon(lid, Paint::linear({0, y + 8}, {0, y + 76}, wood, woodDark));
    c.strokePolyline(lid, 5, Color::hex(0x5a2c10), true);
    for (float x : {40.0f, 148.0f})
        c.fillRect(x, y + 20, 14, 56, band);
    c.fillEllipse({70, y + 30}, {26, 8}, Color(1, 1, 1, 0.25f));
}

// Coins and gems spilling out of an open chest, for the prize.
void drawPrize(VectorCanvas& c) {
    const Color gold = ui::kGold, rim = Color::hex(0xc98a12);
    for (int i = 0; i < 9; ++i) {
        // i / 5 is integer division and picks the row. Coins 0 to 4 lie at y 120 with x from 48 to
        // 152; coins 5 to 8 lie at y 98 with x from 61 to 139, shifted by half the spacing of 26.
        const Vec2 at{48.0f + static_cast<float>(i % 5) * 26 + (i / 5) * 13, 120.0f - (i / 5) * 22};
        c.fillEllipse(at, {22, 12}, rim);
        c.fillEllipse({at.x, at.y - 4}, {22, 12}, gold);
        c.fillEllipse({at.x - 6, at.y - 8}, {8, 3}, Color(1, 1, 1, 0.5f));
    }
    // The same disc 4 units lower shows as the big coin's thick edge once the gold one is drawn
    // over it.
    c.fillCircle({96, 54}, 34, rim);
    c.fillCircle({96, 50}, 34, Paint::linear({0, 16}, {0, 84}, Color::hex(0xffe58a), gold));
    c.strokeCircle({96, 50}, 24, 4, rim);
}

// One picture a mission type, 128 × 128, white on a coloured disc.
void drawMissionIcon(VectorCanvas& c, DailyMissionType type) {
    const Color disc[] = {ui::kGold, ui::kBlue, ui::kGreen, Color::hex(0x9b59d0), ui::kOrange, ui::kRed};
    const Color white = Color::white(), ink = Color(1, 1, 1, 0.95f);
    c.fillCircle({64, 66}, 60, Color(0, 0, 0, 0.18f));
    // The modulo keeps the index inside the six colours should a type have a larger number.
    c.fillCircle({64, 62}, 60, disc[static_cast<int>(type) % 6]);
    c.strokeCircle({64, 62}, 54, 4, Color(1, 1, 1, 0.35f));
    switch (type) {
        case DailyMissionType::EarnCoin:
            // Stacks from the bottom up, with white tops at y 84, 68 and 52, so each coin overlaps
            // the one below it.
            for (int i = 0; i < 3; ++i) {
                c.fillEllipse({64, 88.0f - i * 16}, {30, 12}, Color::hex(0xc98a12));
                c.fillEllipse({64, 84.0f - i * 16}, {30, 12}, white);
            }
            break;
        case DailyMissionType::Online: {
            c.strokeCircle({64, 62}, 34, 8, white);
            c.strokeLine({64, 62}, {64, 38}, 8, ink);
            c.strokeLine({64, 62}, {82, 70}, 8, ink);
            break;
        }
        case DailyMissionType::Dismount: {
            // A figure flung off a seat.
            c.fillCircle({78, 34}, 10, white);
            c.strokeLine({74, 46}, {58, 72}, 8, white);
            c.strokeLine({68, 54}, {92, 48}, 6, white);
            c.strokeLine({68, 54}, {48, 46}, 6, white);
            c.strokeLine({58, 72}, {80, 88}, 6, white);
            c.strokeLine({58, 72}, {40, 90}, 6, white);
            c.strokeLine({24, 100}, {104, 100}, 6, Color(1, 1, 1, 0.6f));
            break;
        }
        case DailyMissionType::UseKit: {
            c.fillRoundedRect(34, 46, 60, 46, 10, white);
            c.strokeRoundedRect(48, 34, 32, 20, 6, 6, white);
            c.fillRect(34, 64, 60, 6, Color(0, 0, 0, 0.15f));
            break;
        }
        case DailyMissionType::DoFlip: {
            // Sweeps 290 degrees and leaves a gap of 70 for the arrow head.
            const std::vector<Vec2> loop = VectorCanvas::arc({64, 62}, {32, 32}, -60, 230, 24);
            c.strokePolyline(loop, 9, white);
            const Vec2 end = loop.back();
            // Must equal the arc's end angle above, or the head will point away from the line.
            const float a = 230 * kPi / 180;
            // The tangent at the arc's end, in the direction of the sweep. The head's tip lies 14
            // along it and its two base corners 12 to either side.
            const Vec2 dir{-std::sin(a), std::cos(a)};
            const std::vector<Vec2> head = {{end.x + dir.x * 14, end.y + dir.y * 14},
                                            {end.x - dir.y * 12, end.y + dir.x * 12},
                                            {end.x + dir.y * 12, end.y - dir.x * 12}};
            c.fillPolygon(head, white);
            break;
        }
        case DailyMissionType::BreakBone: {
            // The bone is drawn around the origin and turned as a whole. The restore comes before
            // the crack, whose points are given in plain picture coordinates.
            c.save();
            c.translate({64, 62});
            c.rotate(-35);
            c.fillRoundedRect(-30, -7, 60, 14, 7, white);
            for (float x : {-32.0f, 32.0f})
                for (float y : {-9.0f, 9.0f})
                    c.fillCircle({x, y}, 10, white);
            c.restore();
            c.strokePolyline(std::vector<Vec2>{{60, 40}, {70, 58}, {56, 66}, {68, 86}}, 5, disc[5]);
            break;
        }
    }
}

}  // namespace

void registerDailyMissionArt(const std::vector<DailyMission>& missions) {
    // Guards only the fixed pictures. The loop at the end is outside it, so a later call with a
    // longer list still reaches the new ids.
    static bool done = false;
    if (!done) {
        done = true;
        Pictures::add(kNutGreen,
                      face(120, 96, Color::hex(0x7cd65a), Color::hex(0x43a534), Color::hex(0x2f7d25)));
        Pictures::add(kNutGrey,
                      face(120, 96, Color::hex(0xc4cad6), Color::hex(0x9aa3b5), Color::hex(0x6f7788)));
        Pictures::add(kChestButtonOpen,
                      face(160, 110, Color::hex(0x8ee26a), Color::hex(0x3fa52f), Color::hex(0x2a7320)));
        Pictures::add(kChestButtonShut,
                      face(160, 110, Color::hex(0xc4cad6), Color::hex(0x9aa3b5), Color::hex(0x6f7788)));
        Pictures::Drawing chest;
        chest.width = 200;
        chest.height = 200;
        chest.draw = [](VectorCanvas& c) {
            // Body before lid: the box starts at y 70 and the lid reaches down to 76, so the lid
            // has to cover the seam.
            drawChestBody(c, 60);
            drawChestLid(c, 0);
        };
        Pictures::add(kChestPicture, chest);
        // The body and the lid are also registered apart, each moved to the top of its own
        // picture, so they can be placed independently.
        Pictures::Drawing body;
        body.width = 200;
        body.height = 140;
        body.draw = [](VectorCanvas& c) { drawChestBody(c, 0); };
        Pictures::add(kChestBodyPicture, body);
        Pictures::Drawing lid;
        lid.width = 200;
        lid.height = 80;
        lid.draw = [](VectorCanvas& c) { drawChestLid(c, 0); };
        Pictures::add(kChestLidPicture, lid);
        Pictures::Drawing rays;
        rays.width = rays.height = 256;
        rays.draw = [](VectorCanvas& c) {
            for (int i = 0; i < 12; ++i) {
                // Rays start every 30 degrees and are 12 wide, leaving gaps of 18: ray 1 runs from
                // 30 to 42 degrees.
                const float a0 = (static_cast<float>(i) * 30) * kPi / 180, a1 = a0 + 12 * kPi / 180;
                const std::vector<Vec2> ray = {{128, 128},
                                               {128 + 128 * std::cos(a0), 128 + 128 * std::sin(a0)},
                                               {128 + 128 * std::cos(a1), 128 + 128 * std::sin(a1)}};
                c.fillPolygon(ray, Color::hex(0xfff3c0, 0.55f));
            }
            // The glow covers the point where the rays meet and fades to full transparency at its
            // rim, so no edge shows.
            c.fillCircle({128, 128}, 40,
                         Paint::radial({128, 128}, 40, Color(1, 1, 0.9f, 0.9f), Color(1, 1, 0.8f, 0)));
        };
        Pictures::add(kChestRaysPicture, rays);
        Pictures::Drawing prize;
        prize.width = 192;
        prize.height = 150;
        prize.draw = drawPrize;
        Pictures::add(kPrizePicture, prize);
    }
    for (std::size_t id = 0; id < missions.size(); ++id) {
        // Copied out so that the drawing keeps its own type and does not depend on the `missions`
        // vector staying alive.
        const DailyMissionType type = missions[id].dmType;
        // The name comes from the position in the list, not from the type: the first mission's
        // icon is "daily0", and two missions of one type get two names.
        Pictures::addOnce("daily" + std::to_string(id), 128, 128,
                          [type](VectorCanvas& c) { drawMissionIcon(c, type); });
    }
}

}  // namespace ts::game
