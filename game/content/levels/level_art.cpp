/*
 * Paints the scenery, ground tiles, skies and hazards of the levels in code, registers them by
 * name, and picks a level's look by its theme name. Each picture has a size in pixels, a
 * pixels-per-unit figure and a function that draws with y running down from the top left corner.
 * The level builder registers them before it builds anything, then refers to them by name. It
 * reads a block tile's size from the picture, but scales ramps, flames, skies, hexagons and beams
 * by sizes written into its own code, so a size changed here must be changed there too.
 */
#include "game/content/levels/level_art.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"

namespace ts::game {
namespace {

// World size is pixels divided by this: 256 pixels cover 4 units and 128 cover 2. The bedrock,
// cloud, hills and skies give a coarser figure of their own.
constexpr float kPixelsPerUnit = 64;

// Shapes painted later lie over earlier ones, so within a picture the base coat comes first and
// the edges and highlights last.
void registerFirstLevelArt() {
    // Turf over soil, tiling left to right.
    Pictures::add(
        "level/turf",
        {256, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
             c.fillRect(0, 0, 256, 128,
                        Paint::linear({0, 0}, {0, 128}, Color::hex(0x9a6a43), Color::hex(0x6b4529)));
             for (int i = 0; i < 9; ++i) {
                 // The specks span x from 7 to 253, so none is cut at a tile's edge, and start at
                 // y = 56, clear of the turf, which ends at 30.
                 c.fillEllipse({14.0f + 29 * i, 60.0f + (i % 3) * 18}, {7, 4}, Color::hex(0x5a3920));
             }
             c.fillRect(0, 0, 256, 22,
                        Paint::linear({0, 0}, {0, 22}, Color::hex(0x8fe36a), Color::hex(0x4fb840)));
             // Sixteen circles, 16 pixels wide, fill the 256 exactly: the first touches x = 0 and
             // the last x = 256, so the scalloped edge carries on into the next tile.
             for (int x = 0; x < 256; x += 16)
                 c.fillCircle({x + 8.0f, 22}, 8, Color::hex(0x4fb840));
         }});
    // Soil below the turf.
    Pictures::add(
        "level/turf_fill",
        {256, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
             // Starts at the colour the turf tile ends with, so the join between the crest row and
             // the first row below it does not show.
             c.fillRect(0, 0, 256, 128,
                        Paint::linear({0, 0}, {0, 128}, Color::hex(0x6b4529), Color::hex(0x55361f)));
             for (int i = 0; i < 7; ++i) {
                 c.fillEllipse({20.0f + 36 * i, 30.0f + (i % 3) * 30}, {8, 5}, Color::hex(0x4a2f1b));
             }
         }});
    // The deep earth under the floor, darkening with depth; stretched, so no specks.
    Pictures::add("level/bedrock", {16, 256, 16, 0, 0, 0, 0, [](VectorCanvas& c) {
                                        // Starts at the colour the soil tile ends with. Nothing
                                        // varies along x, so it can be stretched to the width of
                                        // the whole floor.
                                        c.fillRect(0, 0, 16, 256,
                                                   Paint::linear({0, 0}, {0, 256}, Color::hex(0x55361f),
                                                                 Color::hex(0x2e1d10)));
                                    }});
    // Cut stone blocks for the cliff and the stairs.
    Pictures::add("level/stone",
                  {128, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                       c.fillRect(0, 0, 128, 128, Color::hex(0x8d8f99));
                       const Color mortar = Color::hex(0x6d6f78);
                       // Two courses of blocks, the lower one set half a block to the right so
                       // that the upright joints do not line up.
                       for (float y : {0.0f, 64.0f}) {
                           const float shift = y > 0 ? 32 : 0;
                           c.fillRoundedRect(3 + shift, y + 3, 58, 58, 6, Color::hex(0xa9abb5));
                           // In the lower course this block lands at 67 + 32 - 128 = -29 and shows
                           // only its right 29 pixels; the extra block below starts at 99 and runs
                           // off the right edge.
                           c.fillRoundedRect(67 + shift - (shift > 0 ? 128 : 0), y + 3, 58, 58, 6,
                                             Color::hex(0x9c9ea8));
                           if (shift > 0)
                               c.fillRoundedRect(3 + shift + 64, y + 3, 58, 58, 6, Color::hex(0xa3a5af));
                       }
                       c.strokeRoundedRect(1, 1, 126, 126, 4, 2, mortar);
                   }});
    Pictures::add("level/stone_fill", {128, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                                           c.fillRect(0, 0, 128, 128, Color::hex(0x7d7f89));
                                           c.fillRoundedRect(3, 3, 58, 58, 6, Color::hex(0x9597a1));
                                           c.fillRoundedRect(67, 3, 58, 58, 6, Color::hex(0x8c8e98));
                                           c.fillRoundedRect(35, 67, 58, 58, 6, Color::hex(0x9193a0));
                                           // This block and the next lie 128 pixels apart, one
                                           // tile width, and share a colour: side by side, two
                                           // tiles show 29 pixels each of what reads as one
                                           // 58-pixel block.
                                           c.fillRoundedRect(-29, 67, 58, 58, 6, Color::hex(0x8a8c96));
                                           c.fillRoundedRect(99, 67, 58, 58, 6, Color::hex(0x8a8c96));
                                       }});
    // A wooden kicker: a wedge rising to the right.
    Pictures::add("level/ramp", {256, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                                     // With y running down, these corners put the high end at the
                                     // right. A ramp facing left uses the same picture flipped.
                                     const Vec2 wedge[] = {{0, 128}, {256, 128}, {256, 0}};
                                     c.fillPolygon(wedge,
                                                   Paint::linear({0, 0}, {0, 128}, Color::hex(0xe0a35a),
                                                                 Color::hex(0xa8692d)));
                                     for (float x = 40; x < 256; x += 48) {
                                         // Each post ends on the slope, which climbs one pixel for
                                         // every two across: at x = 40 its top is at 128 - 20 =
                                         // 108.
                                         c.strokeLine({x, 128}, {x, 128 - x / 2}, 4, Color::hex(0x7a4a1f));
                                     }
                                     c.strokeLine({0, 128}, {256, 0}, 8, Color::hex(0x6b3f1d));
                                 }});
    // A soft cloud.
    Pictures::add("level/cloud", {256, 128, 48, 0, 0, 0, 0, [](VectorCanvas& c) {
                                      const Color white(1, 1, 1, 0.92f);
                                      // The shapes are slightly see-through, so they come out a
                                      // little denser where they overlap.
                                      c.fillEllipse({128, 84}, {112, 34}, white);
                                      c.fillCircle({90, 66}, 40, white);
                                      c.fillCircle({150, 54}, 50, white);
                                      c.fillCircle({196, 76}, 30, white);
                                  }});
    // A hexagonal stone block, hanging in the air as an obstacle.
    Pictures::add("level/hexagon",
                  {128, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                       // Corners of a regular hexagon about the picture's centre, the first
                       // pointing right. The builder lays out its collider corners at the same
                       // angles, and 64 pixels are one unit, so a sprite scaled by the radius
                       // covers the collider.
                       const auto ring = [](float r) {
                           std::vector<Vec2> pts;
                           for (int i = 0; i < 6; ++i) {
                               const float a = i * std::numbers::pi_v<float> / 3;
                               pts.push_back({64 + r * std::cos(a), 64 + r * std::sin(a)});
                           }
                           return pts;
                       };
                       c.fillPolygon(ring(64), Paint::linear({0, 0}, {0, 128}, Color::hex(0x8b7fb8),
                                                             Color::hex(0x4d4478)));
                       c.fillPolygon(ring(50), Paint::linear({0, 14}, {0, 114}, Color::hex(0xb3a8dc),
                                                             Color::hex(0x6c62a0)));
                       c.strokePolyline(ring(62), 3, Color::hex(0x342d57), true);
                       c.fillCircle({50, 46}, 9, Color(1, 1, 1, 0.35f));
                   }});
    // A whirl of wind: the spinning heart of a tornado.
    Pictures::add("level/whirl", {192, 192, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                                      // Three equal arms, each turned a third of a circle (2.0944
                                      // radians) from the last, so the whirl has no heavy side as
                                      // it spins.
                                      for (int arm = 0; arm < 3; ++arm) {
                                          std::vector<Vec2> spiral;
                                          for (int k = 0; k <= 40; ++k) {
                                              // Runs from 0 at the heart to 1 at the tip. Over
                                              // that range the arm turns 4.5 radians, about 258
                                              // degrees, while its radius grows from 10 to 92
                                              // pixels, just inside the half width of 96.
                                              const float t = k / 40.0f;
                                              const float a = arm * 2.0944f + t * 4.5f;
                                              const float r = 10 + 82 * t;
                                              spiral.push_back({96 + r * std::cos(a), 96 + r * std::sin(a)});
                                          }
                                          // The same spiral is stroked twice, a broad bluish band
                                          // first and a thin white line along its middle.
                                          c.strokePolyline(spiral, 11, Color(0.55f, 0.7f, 0.95f, 0.6f));
                                          c.strokePolyline(spiral, 3, Color(1, 1, 1, 0.8f));
                                      }
                                      c.fillCircle({96, 96}, 14, Color(1, 1, 1, 0.7f));
                                  }});
    // Far hills, drawn behind everything.
    Pictures::add("level/hills",
                  {1024, 256, 16, 0, 0, 0, 0, [](VectorCanvas& c) {
                       // Doubles all that follows, so the hills are laid out on a 512 by 128 grid
                       // although the picture is 1024 by 256.
                       c.scale({2, 2});
                       std::vector<Vec2> hill = {{0, 128}};
                       for (int i = 0; i <= 16; ++i) {
                           const float x = 32.0f * i;
                           // Two waves of unrelated pace keep the ridge from looking regular.
                           // Their sum stays between 18 and 102, above the base line at 128. The
                           // two ends differ in height, so the picture does not tile; the builder
                           // sets copies 150 units apart, each 64 × 1.6 = 102.4 wide.
                           hill.push_back({x, 60 + 30 * std::sin(i * 1.3f) + 12 * std::cos(i * 2.9f)});
                       }
                       hill.push_back({512, 128});
                       // Pale, as far hills are in the haze.
                       c.fillPolygon(hill, Paint::linear({0, 20}, {0, 128}, Color::hex(0xc3e8c8),
                                                         Color::hex(0xa9dcb4)));
                   }});
}

// A ground material drawn as tiles: its crest on the top row, the fill below.
struct Material {
    // Name of the crest picture; the one for the rows below is this with "_fill" added.
    const char* name;
    // The first two are the ends of the vertical gradient, the third colours the specks and the
    // last the band along the top.
    Color top, bottom, fleck, crest;
};

void registerMaterials() {
    // Planks: boards running left to right with nail heads.
    Pictures::add("level/wood", {128, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                                     for (int i = 0; i < 4; ++i) {
                                         const float y = 32.0f * i;
                                         c.fillRect(0, y, 128, 32,
                                                    Paint::linear({0, y}, {0, y + 32}, Color::hex(0xd39a5b),
                                                                  Color::hex(0xa86e38)));
                                         c.strokeLine({0, y + 31}, {128, y + 31}, 2, Color::hex(0x6b4424));
                                         // Alternate boards break at 96 and 40, so the joints are
                                         // staggered as in real planking.
                                         const float seam = i % 2 ? 40.0f : 96.0f;
                                         c.strokeLine({seam, y}, {seam, y + 31}, 2, Color::hex(0x6b4424));
                                         c.fillCircle({seam - 6, y + 16}, 2.5f, Color::hex(0x4d3019));
                                     }
                                     // The pale strip makes this the top-row tile; the fill tile
                                     // has none.
                                     c.fillRect(0, 0, 128, 6, Color::hex(0xe8b97e));
                                 }});
    Pictures::add("level/wood_fill",
                  {128, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                       for (int i = 0; i < 4; ++i) {
                           const float y = 32.0f * i;
                           c.fillRect(0, y, 128, 32, Color::hex(i % 2 ? 0xa86e38 : 0xb97d44));
                           c.strokeLine({0, y + 31}, {128, y + 31}, 2, Color::hex(0x6b4424));
                       }
                   }});
    // Riveted steel plates.
    const auto plate = [](VectorCanvas& c, bool crest) {
        // The gradient runs corner to corner, unlike the vertical ones of the other ground tiles.
        c.fillRect(0, 0, 128, 128,
                   Paint::linear({0, 0}, {128, 128}, Color::hex(0x9aa7b4), Color::hex(0x6b7785)));
        c.strokeRoundedRect(2, 2, 124, 124, 6, 3, Color::hex(0x4c5662));
        for (Vec2 p : {Vec2{12, 12}, Vec2{116, 12}, Vec2{12, 116}, Vec2{116, 116}}) {
            c.fillCircle(p, 5, Color::hex(0x4c5662));
            // A small glint, moved up and to the left of the rivet's centre, makes it look raised.
            c.fillCircle(p - Vec2{1.5f, 1.5f}, 2.5f, Color::hex(0xc9d3dc));
        }
        // The hazard stripes belong on the top row only, so the fill picture is the same plate
        // without them.
        if (crest) {
            for (float x = 0; x < 128; x += 32) {
                const Vec2 stripe[] = {{x, 0}, {x + 16, 0}, {x + 4, 12}, {x - 12, 12}};
                c.fillPolygon(stripe, Color::hex(0xf2c230));
            }
        }
    };
    // The drawing function takes a copy of plate, so it does not depend on a local that ends with
    // this function.
    Pictures::add("level/metal",
                  {128, 128, kPixelsPerUnit, 0, 0, 0, 0, [plate](VectorCanvas& c) { plate(c, true); }});
    // Also used for the rails of moving hazards and the post of a spinner, where the builder
    // counts on its being 2 units each way.
    Pictures::add("level/metal_fill",
                  {128, 128, kPixelsPerUnit, 0, 0, 0, 0, [plate](VectorCanvas& c) { plate(c, false); }});
    // Sand and snow: soft layers with a pale crest.
    static const Material soft[] = {
        {"level/sand", Color::hex(0xe9cf8f), Color::hex(0xc9a462), Color::hex(0xb38c4e),
         Color::hex(0xf6e3a8)},
        {"level/snow", Color::hex(0xb9c6d6), Color::hex(0x8d9cb0), Color::hex(0x7a889c),
         Color::hex(0xffffff)},
    };
    for (const Material& m : soft) {
        // Holds its own copy of the material and draws either tile: both share the base and
        // specks, and the early return leaves the fill without a crest.
        const auto layer = [m](VectorCanvas& c, bool crest) {
            c.fillRect(0, 0, 256, 128, Paint::linear({0, 0}, {0, 128}, m.top, m.bottom));
            for (int i = 0; i < 10; ++i) {
                c.fillEllipse({12.0f + 26 * i, 40.0f + (i % 4) * 22}, {6, 3}, m.fleck);
            }
            if (!crest)
                return;
            c.fillRect(0, 0, 256, 20, m.crest);
            // The mounds are 36 pixels wide at a spacing of 32, so neighbours overlap by 4 and
            // leave no gaps, also across the tile's edges.
            for (int x = 0; x < 256; x += 32)
                c.fillEllipse({x + 16.0f, 20}, {18, 7}, m.crest);
        };
        Pictures::add(m.name,
                      {256, 128, kPixelsPerUnit, 0, 0, 0, 0, [layer](VectorCanvas& c) { layer(c, true); }});
        // The builder forms this name itself for each row below the top, so the suffix must stay
        // the same in both places.
        Pictures::add(std::string(m.name) + "_fill",
                      {256, 128, kPixelsPerUnit, 0, 0, 0, 0, [layer](VectorCanvas& c) { layer(c, false); }});
    }
}

// Skies: tall gradients stretched behind the whole level.
void registerSkies() {
    struct Sky {
        const char* name;
        Color high, low;
    };
    static const Sky skies[] = {
        {"level/sky_dusk", Color::hex(0x4b3a78), Color::hex(0xf2a66b)},
        {"level/sky_desert", Color::hex(0x7fb6e6), Color::hex(0xf7dfb0)},
        {"level/sky_snow", Color::hex(0x9fb7d6), Color::hex(0xe8f0fa)},
        {"level/sky_night", Color::hex(0x0e1533), Color::hex(0x34457a)},
    };
    for (const Sky& s : skies) {
        // 4 × 16 units. The builder divides by these numbers when it stretches the sky over the
        // level.
        Pictures::add(s.name, {64, 256, 16, 0, 0, 0, 0, [s](VectorCanvas& c) {
                                   c.fillRect(0, 0, 64, 256, Paint::linear({0, 0}, {0, 256}, s.high, s.low));
                               }});
    }
    // The hub of a turning bar: a bolted disc, one unit across.
    Pictures::add("level/hub",
                  {64, 64, 64, 0, 0, 0, 0, [](VectorCanvas& c) {
                       // The bright spot lies up and to the left of the disc's centre, which makes
                       // the disc look domed.
                       c.fillCircle({32, 32}, 30,
                                    Paint::radial({26, 26}, 32, Color::hex(0xd7dee6), Color::hex(0x59636e)));
                       c.strokeCircle({32, 32}, 28, 3, Color::hex(0x3c444d));
                       c.fillCircle({32, 32}, 8, Color::hex(0x3c444d));
                   }});
    // A star of the night sky, with a soft glow.
    Pictures::add("level/star", {32, 32, 64, 0, 0, 0, 0, [](VectorCanvas& c) {
                                     // The glow fades to nothing exactly at the circle's rim,
                                     // keeping its colour, so no edge shows.
                                     c.fillCircle({16, 16}, 14,
                                                  Paint::radial({16, 16}, 14, Color(1, 1, 0.9f, 0.5f),
                                                                Color(1, 1, 0.9f, 0)));
                                     c.fillCircle({16, 16}, 3.5f, Color(1, 1, 0.95f, 1));
                                 }});
}

// The hazards a level stands in its way: a fire pit and a laser.
void registerHazardArt() {
    // Flames, 2 × 2 units, their foot along the bottom edge: three tongues, each a warm
    // outer flame round a yellow heart.
    Pictures::add("level/flames",
                  {128, 128, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                       // One tongue: x is the middle of its foot, w half its width and h its
                       // height. Two curves join at the tip, up from the left foot and down to the
                       // right; their control points differ, so the flame is not a mirror image.
                       const auto tongue = [&](float x, float w, float h, const Paint& paint) {
                           std::vector<Vec2> shape{{x - w, 128}};
                           VectorCanvas::appendCubic(shape, {x - w, 128 - h * 0.5f},
                                                     {x - w * 0.2f, 128 - h * 0.7f}, {x, 128 - h});
                           VectorCanvas::appendCubic(shape, {x + w * 0.4f, 128 - h * 0.6f},
                                                     {x + w, 128 - h * 0.45f}, {x + w, 128});
                           c.fillPolygon(shape, paint);
                       };
                       const Paint outer = Paint::linear({0, 128}, {0, 0}, Color::hex(0xd8340f),
                                                         Color(1, 0.45f, 0.1f, 0.55f));
                       const Paint heart = Paint::linear({0, 128}, {0, 30}, Color::hex(0xffe066),
                                                         Color(1, 0.75f, 0.2f, 0.7f));
                       tongue(34, 28, 96, outer);
                       tongue(92, 28, 88, outer);
                       // The tallest tongue stands from x = 26 to 98 with its tip at 128 - 124 =
                       // 4, so it nearly fills the picture, which the builder scales to the size
                       // of the burning area.
                       tongue(62, 36, 124, outer);
                       tongue(40, 16, 56, heart);
                       tongue(88, 16, 52, heart);
                       tongue(62, 22, 84, heart);
                   }});
    // The pit's stone bowl, 2 × 0.75 units, with embers glowing on its rim.
    Pictures::add(
        "level/fire_pit",
        {128, 48, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
             c.fillRoundedRect(2, 8, 124, 38, 12,
                               Paint::linear({0, 8}, {0, 46}, Color::hex(0x8a8f96), Color::hex(0x464a50)));
             c.strokeRoundedRect(2, 8, 124, 38, 12, 3, Color::hex(0x2e3136));
             for (int i = 0; i < 6; ++i) {
                 // Gradients are given in picture coordinates, not relative to the shape, so each
                 // ember needs its own, centred on itself.
                 c.fillCircle(
                     {16.0f + i * 19.0f, 12}, 5,
                     Paint::radial({16.0f + i * 19.0f, 12}, 5, Color::hex(0xffb347), Color::hex(0xb0300a)));
             }
         }});
    // The laser's emitter, 1 unit across, its lens toward +x.
    Pictures::add("level/laser_emitter",
                  {64, 64, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                       c.fillRoundedRect(
                           4, 14, 44, 36, 8,
                           Paint::linear({0, 14}, {0, 50}, Color::hex(0x6d7782), Color::hex(0x2f353c)));
                       c.fillRect(44, 24, 14, 16, Color::hex(0x23282e));
                       // The lens ends at x = 64, the right edge. The builder turns the emitter to
                       // the beam's angle, so the lens must stay on this side.
                       c.fillCircle({58, 32}, 6,
                                    Paint::radial({58, 32}, 6, Color::hex(0xffd0d0), Color::hex(0xe0202a)));
                   }});
    // One unit of beam, a hot core in a red glow.
    Pictures::add("level/laser_beam", {64, 16, kPixelsPerUnit, 0, 0, 0, 0, [](VectorCanvas& c) {
                                           // Alike all along x, so it can be stretched to any
                                           // length; the red fades out towards both long edges.
                                           c.fillRect(0, 0, 64, 16,
                                                      Paint::linear({0, 0}, {0, 16},
                                                                    {{0, Color(1, 0.1f, 0.1f, 0)},
                                                                     {0.5f, Color(1, 0.15f, 0.15f, 0.85f)},
                                                                     {1, Color(1, 0.1f, 0.1f, 0)}}));
                                           c.fillRect(0, 6.5f, 64, 3, Color(1, 0.9f, 0.9f, 1));
                                       }});
}

}  // namespace

// Has to run before blocks are built: a tile whose picture is not found is taken to be 1 unit
// across. Each level built calls it, and after the first call it returns at once.
void registerLevelArt() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerFirstLevelArt();
    registerMaterials();
    registerSkies();
    registerHazardArt();
}

// Matches the exact name, and the objects are static, so the returned reference stays valid.
const LevelTheme& levelTheme(const std::string& name) {
    // All defaults: the empty sky name makes the builder add no sky sprite, and there are no
    // stars.
    static const LevelTheme meadow{};
    static const LevelTheme dusk{"level/sky_dusk", Color::hex(0xb99ac8), Color::hex(0xffd2c0), 30};
    static const LevelTheme desert{"level/sky_desert", Color::hex(0xf2d9a0), Color(1, 1, 1, 0.8f), 14};
    static const LevelTheme snow{"level/sky_snow", Color::hex(0xf4f8ff), Color::white(), 40};
    // The counts are for 200 units and the builder scales them: a level 120 wide, with its margin
    // of 80, gets all 70 stars.
    static const LevelTheme night{"level/sky_night", Color::hex(0x3d4a78), Color(0.55f, 0.6f, 0.75f, 0.55f),
                                  24, 70};
    if (name == "dusk")
        return dusk;
    if (name == "desert")
        return desert;
    if (name == "snow")
        return snow;
    if (name == "night")
        return night;
    return meadow;
}

}  // namespace ts::game
