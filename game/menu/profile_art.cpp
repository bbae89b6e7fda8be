/*
 * Draws the profile and rank board pictures with vector shapes and registers each one under a
 * name. registerProfileArt is the entry point: it wraps a draw function in a callback for each
 * picture, and the callback carries the id, place or flag code it needs. Faces and frames derive
 * their whole look from the id by remainders, so an id gives the same picture each time and no
 * table of looks has to be kept. Stretchable faces go through sliced, which adds borders to the
 * drawing. The first picture registered under a name stays, so the order of registration matters.
 */
#include "game/menu/profile_art.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "game/rewards/login_art.h"
#include "game/ui/palette.h"

namespace ts::game {
namespace {

// The shapes below use fixed coordinates for a 128 pixel square with its centre at 64, 64, so a
// new side needs new coordinates as well.
constexpr int kSide = 128;  // avatars and frames, pixels

// The looks a face is put together from; an id picks one of each, so no two neighbours match.
const Color kSkies[] = {Color::hex(0x4f8ff0), Color::hex(0xf29b38), Color::hex(0x4fb840),
                        Color::hex(0xe8453c), Color::hex(0x9b6ad6), Color::hex(0x2fb5b0),
                        Color::hex(0xf5c542), Color::hex(0x3a4256)};
// The remainders in drawFace are written as plain numbers: 8 skies, 6 hat colours, 7 hats, 4 eyes
// and 4 mouths. A look added to a list or an enum is picked only once its divisor grows too, and a
// removed one needs a smaller divisor.
const Color kHats[] = {Color::hex(0xe8453c), Color::hex(0x2d2a26), Color::hex(0xf5c542),
                       Color::hex(0x4f8ff0), Color::hex(0x4fb840), Color::hex(0xfdf8ea)};
// drawFace casts a number straight to these enums, so reordering the entries changes the faces of
// existing ids.
enum class Hat { None, Cap, Party, Crown, Band, Top, Helmet };
enum class Eyes { Dots, Crosses, Shades, Wink };
enum class Mouth { Smile, Grin, Oh, Flat };

// Draws the hat over a finished head, whose top edge is at y 42 (centre 74, radius 32); the hats
// reach below that line so that no gap shows. The colour is not used by each hat: the crown is
// gold with a red stone, and the top hat takes the colour for its band only.
void drawHat(VectorCanvas& c, Hat hat, Color colour) {
    const Color ink = ui::kInk;
    switch (hat) {
        case Hat::None:
            break;
        case Hat::Cap:
            c.fillPolygon(VectorCanvas::arc({64, 50}, {34, 26}, 180, 360, 16), colour);
            c.fillRoundedRect(60, 44, 44, 10, 5, colour);
            break;
        case Hat::Party: {
            const Vec2 cone[] = {{46, 46}, {82, 46}, {64, 6}};
            c.fillPolygon(cone, colour);
            c.fillCircle({64, 7}, 7, ui::kCream);
            break;
        }
        case Hat::Crown: {
            // Seven points: the two lower corners and, between them, three tips with two notches.
            // The middle tip is the highest, at y 16 against 22.
            const Vec2 crown[] = {{40, 46}, {40, 22}, {52, 34}, {64, 16}, {76, 34}, {88, 22}, {88, 46}};
            c.fillPolygon(crown, ui::kGold);
            c.fillCircle({64, 38}, 4, ui::kRed);
            break;
        }
        case Hat::Band:
            c.fillRect(30, 48, 68, 10, colour);
            c.fillPolygon(std::vector<Vec2>{{96, 52}, {112, 44}, {110, 62}}, colour);
            break;
        case Hat::Top:
            // The ink body goes first, then the coloured band across its lower part, then the brim
            // over the bottom edge of both.
            c.fillRect(46, 8, 36, 38, ink);
            c.fillRect(46, 34, 36, 6, colour);
            c.fillRoundedRect(32, 42, 64, 8, 4, ink);
            break;
        case Hat::Helmet:
            c.fillPolygon(VectorCanvas::arc({64, 62}, {38, 34}, 180, 360, 20), colour);
            c.fillRect(30, 58, 68, 6, Color(1, 1, 1, 0.5f));
            break;
    }
}

// Each feature steps through its list at its own pace, which keeps the mix varied; the five picks
// together repeat only after 168 ids. Id 21, for example, gives sky 5, hat 64 % 7 = 1 (Cap), eyes
// 10 % 4 = 2 (Shades), mouth 35 % 4 = 3 (Flat) and hat colour 23 % 6 = 5. The id must not be
// negative, as a negative remainder would index before the arrays.
void drawFace(VectorCanvas& c, int id) {
    const Color sky = kSkies[id % 8];
    const Hat hat = static_cast<Hat>((id * 3 + 1) % 7);
    const Eyes eyes = static_cast<Eyes>((id / 2) % 4);
    const Mouth mouth = static_cast<Mouth>((id * 5 / 3) % 4);
    const Color hatColour = kHats[(id + 2) % 6];
    const Color ink = ui::kInk;
    // The sky disc is 4 pixels smaller in radius than this one, which leaves a pale rim round the
    // avatar.
    c.fillCircle({64, 64}, 62, Color(1, 1, 1, 0.9f));
    c.fillCircle({64, 64}, 58, sky);
    // The stick body below the head, a little of the shoulders showing.
    c.strokeLine({64, 104}, {64, 124}, 6, ink);
    c.strokeLine({40, 118}, {88, 118}, 6, ink);
    // The head comes after the body, so it covers the upper end of the neck line, which starts at
    // y 104 inside the head's lower edge at 106.
    c.fillCircle({64, 74}, 32, ui::kCream);
    c.strokeCircle({64, 74}, 32, 5, ink);
    switch (eyes) {
        case Eyes::Dots:
            c.fillCircle({52, 70}, 5, ink);
            c.fillCircle({76, 70}, 5, ink);
            break;
        case Eyes::Crosses:
            // Each cross is two diagonals of a 10 pixel square centred on the same eye positions
            // the dots use, 52 and 76.
            for (float x : {52.0f, 76.0f}) {
                c.strokeLine({x - 5, 65}, {x + 5, 75}, 4, ink);
                c.strokeLine({x - 5, 75}, {x + 5, 65}, 4, ink);
            }
            break;
        case Eyes::Shades:
            c.fillRoundedRect(40, 63, 20, 12, 5, ink);
            c.fillRoundedRect(68, 63, 20, 12, 5, ink);
            c.strokeLine({60, 67}, {68, 67}, 3, ink);
            break;
        case Eyes::Wink:
            c.fillCircle({52, 70}, 5, ink);
            c.strokeLine({70, 71}, {82, 71}, 4, ink);
            break;
    }
    switch (mouth) {
        case Mouth::Smile:
            c.strokePolyline(std::vector<Vec2>{{52, 86}, {64, 93}, {76, 86}}, 4, ink);
            break;
        case Mouth::Grin:
            c.fillPolygon(VectorCanvas::arc({64, 85}, {12, 9}, 0, 180, 12), ink);
            break;
        case Mouth::Oh:
            c.strokeCircle({64, 89}, 5, 4, ink);
            break;
        case Mouth::Flat:
            c.strokeLine({54, 89}, {74, 89}, 4, ink);
            break;
    }
    // The hat is last because it has to cover the head's outline.
    drawHat(c, hat, hatColour);
}

// A ring round the avatar: its colour, its width and its studs come from the id.
void drawFrame(VectorCanvas& c, int id) {
    // Id 8, for example, takes the last colour, a width of 8 + 2 * 3 = 14, 4 + 3 = 7 studs and,
    // being even, round ones. The colour, width, stud count and stud shape together repeat after
    // 90 ids.
    const Color rings[] = {Color::hex(0x9aa3b5), Color::hex(0x4f8ff0), Color::hex(0x4fb840),
                           Color::hex(0xf29b38), Color::hex(0xf5c542), Color::hex(0xe8453c),
                           Color::hex(0xc0c7d4), Color::hex(0xcd7f32), Color::hex(0x9b6ad6)};
    const Color ring = rings[id % 9];
    const float width = 8.0f + static_cast<float>(id % 3) * 3;
    // The radius is that of the middle of the stroke, so the ring's outer edge stays at 60
    // whatever its width, and wider rings grow inwards. The two thin lines after it outline the
    // outer and inner edges.
    c.strokeCircle({64, 64}, 60 - width / 2, width, ring);
    c.strokeCircle({64, 64}, 62, 2, ui::kFrame);
    c.strokeCircle({64, 64}, 60 - width, 2, ui::kFrame);
    const int studs = 4 + id % 5;
    for (int i = 0; i < studs; ++i) {
        // The quarter turn taken off puts the first stud at the top; the rest follow at equal
        // angles, for 4 studs 90 degrees apart.
        const float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(studs) - kPi / 2;
        const Vec2 at{64 + (60 - width / 2) * std::cos(a), 64 + (60 - width / 2) * std::sin(a)};
        // Studs scale with the ring's width and sit on its middle line: discs for even ids,
        // diamonds for odd ones.
        if (id % 2 == 0)
            c.fillCircle(at, width * 0.45f, Color::white());
        else
            c.fillPolygon(std::vector<Vec2>{{at.x, at.y - width * 0.7f},
                                            {at.x + width * 0.5f, at.y},
                                            {at.x, at.y + width * 0.7f},
                                            {at.x - width * 0.5f, at.y}},
                          Color::white());
    }
}

// A medal: a ribbon behind a coloured disc with the place on it.
void drawMedal(VectorCanvas& c, int place) {
    // Faces and rims are indexed by place, so it has to be 0, 1 or 2: gold, silver, bronze.
    const Color faces[] = {ui::kGold, Color::hex(0xc0c7d4), Color::hex(0xcd7f32)};
    const Color rims[] = {Color::hex(0xb8780c), Color::hex(0x7d8597), Color::hex(0x8a5320)};
    // The ribbons go first, because the disc, whose top is at y 40, must hide their lower ends at
    // y 56 to 62.
    c.fillPolygon(std::vector<Vec2>{{30, 4}, {54, 4}, {70, 56}, {50, 62}}, ui::kRed);
    c.fillPolygon(std::vector<Vec2>{{74, 4}, {98, 4}, {78, 62}, {58, 56}}, ui::kBlue);
    c.fillCircle({64, 80}, 40, rims[place]);
    c.fillCircle({64, 80}, 33, faces[place]);
    // The place as strokes: one, two or three bars.
    for (int i = 0; i <= place; ++i) {
        // Centres the group of bars on x 64 with 14 pixels between them: place 0 gives 64, place 1
        // gives 57 and 71, place 2 gives 50, 64 and 78.
        const float x = 64 + (static_cast<float>(i) - static_cast<float>(place) / 2) * 14;
        c.fillRoundedRect(x - 4, 64, 8, 32, 4, rims[place]);
    }
    c.fillEllipse({50, 66}, {9, 5}, Color(1, 1, 1, 0.55f));
}

// Makes a drawing with the same border on all four sides, for a face that is stretched to
// different sizes. The border should be wider than the rounded corner, so that the corner lies
// wholly inside it and keeps its shape; the row's corner, for instance, ends at 2 + 30 = 32 within
// a border of 36.
Pictures::Drawing sliced(int w, int h, float border, std::function<void(VectorCanvas&)> draw) {
    Pictures::Drawing d;
    d.width = w;
    d.height = h;
    d.borderLeft = d.borderRight = d.borderTop = d.borderBottom = border;
    d.draw = std::move(draw);
    return d;
}

// A row of the board: a rounded strip, in gold, silver or bronze for the first three.
Pictures::Drawing rowFace(Color face, Color rim) {
    // The colours are captured by value, since the callback outlives this call.
    return sliced(96, 96, 36, [face, rim](VectorCanvas& c) {
        // The face lies 4 pixels inside the rim on each side, and the pale strip on top gives the
        // shine.
        c.fillRoundedRect(2, 2, 92, 92, 30, rim);
        c.fillRoundedRect(6, 6, 84, 84, 26, face);
        c.fillRoundedRect(12, 10, 72, 20, 10, Color(1, 1, 1, 0.3f));
    });
}

using Stripes = std::vector<Color>;

// Flags 96 × 64: stripes across or down, then whatever the flag adds on top.
void stripes(VectorCanvas& c, const Stripes& colours, bool down) {
    // Each stripe is an equal share of the flag, so a colour listed twice in a row makes a double
    // stripe.
    const float n = static_cast<float>(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const float at = static_cast<float>(i);
        // The extra half pixel runs under the next stripe, which is drawn later and covers it;
        // this keeps a hairline from showing where a share is not a whole number of pixels, as
        // with 64 / 13.
        if (down)
            c.fillRect(at * 96 / n, 0, 96 / n + 0.5f, 64, colours[i]);
        else
            c.fillRect(0, at * 64 / n, 96, 64 / n + 0.5f, colours[i]);
    }
}

// Ten points 36 degrees apart, alternating between the full radius and 0.42 of it, make the five
// tips and five notches. The first point is turned to the top, so the star stands upright.
void star(VectorCanvas& c, Vec2 at, float r, Color colour) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * kPi / 5 - kPi / 2;
        const float rr = i % 2 == 0 ? r : r * 0.42f;
        points.push_back({at.x + rr * std::cos(a), at.y + rr * std::sin(a)});
    }
    c.fillPolygon(points, colour);
}

// Draws the flag for one of the codes in flagCodes. Any other code leaves just the thin outline,
// so a new code needs a branch here as well as its entry in the list.
void drawFlag(VectorCanvas& c, const std::string& code) {
    const Color red = Color::hex(0xd52b1e), white = Color::white(), blue = Color::hex(0x1f3f8f);
    if (code == "DE") {
        stripes(c, {Color::hex(0x1b1b1b), red, Color::hex(0xffce00)}, false);
    } else if (code == "ES") {
        // Yellow is listed twice to take the middle half: 16, 32 and 16 pixels.
        stripes(c, {Color::hex(0xc60b1e), Color::hex(0xffc400), Color::hex(0xffc400), Color::hex(0xc60b1e)},
                false);
    } else if (code == "IT") {
        stripes(c, {Color::hex(0x009246), white, Color::hex(0xce2b37)}, true);
    } else if (code == "RU") {
        stripes(c, {white, Color::hex(0x0039a6), red}, false);
    } else if (code == "CN") {
        c.fillRect(0, 0, 96, 64, Color::hex(0xde2910));
        star(c, {18, 17}, 10, Color::hex(0xffde00));
        for (const Vec2 at : {Vec2{34, 7}, Vec2{40, 14}, Vec2{40, 24}, Vec2{34, 31}})
            star(c, at, 3.5f, Color::hex(0xffde00));
    } else if (code == "GB") {
        // Painted from back to front: the white diagonals, the red ones inside them, then the
        // white upright cross and the red one on top. Each red bar is narrower than the white one
        // below it, and the difference is the white edge, 4 pixels a side on the upright cross.
        c.fillRect(0, 0, 96, 64, blue);
        c.strokeLine({0, 0}, {96, 64}, 12, white);
        c.strokeLine({96, 0}, {0, 64}, 12, white);
        c.strokeLine({0, 0}, {96, 64}, 4, red);
        c.strokeLine({96, 0}, {0, 64}, 4, red);
        c.fillRect(38, 0, 20, 64, white);
        c.fillRect(0, 22, 96, 20, white);
        c.fillRect(42, 0, 12, 64, red);
        c.fillRect(0, 26, 96, 12, red);
    } else if (code == "US") {
        Stripes s;
        // Thirteen stripes starting with red, so the last is red too.
        for (int i = 0; i < 13; ++i)
            s.push_back(i % 2 == 0 ? Color::hex(0xb22234) : white);
        stripes(c, s, false);
        // Drawn over the stripes; its 34 pixels come to about seven stripes of 4.9 each. Twenty
        // dots in 4 rows of 5 stand in for the stars, which would be too small to read.
        c.fillRect(0, 0, 42, 34, Color::hex(0x3c3b6e));
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col)
                c.fillCircle({5.0f + static_cast<float>(col) * 8, 5.0f + static_cast<float>(row) * 8}, 1.8f,
                             white);
    }
    // A faint dark outline, drawn last on each flag so that white areas stay visible on a light
    // row.
    c.strokeRoundedRect(1, 1, 94, 62, 4, 2, Color(0, 0, 0, 0.25f));
}

// No known country: a grey field with a globe.
void drawNeutralFlag(VectorCanvas& c) {
    c.fillRoundedRect(0, 0, 96, 64, 4, Color::hex(0xc9ced8));
    c.strokeCircle({48, 32}, 22, 3, Color::hex(0x5d6578));
    c.strokeLine({26, 32}, {70, 32}, 3, Color::hex(0x5d6578));
    // The narrow ellipse is as tall as the circle and reads as the globe's meridian; the final
    // true closes the line.
    c.strokePolyline(VectorCanvas::arc({48, 32}, {10, 22}, 0, 360, 24), 3, Color::hex(0x5d6578), true);
}

// For pictures without borders; a name already registered keeps its picture.
void add(const std::string& name, int w, int h, std::function<void(VectorCanvas&)> draw) {
    Pictures::addOnce(name, w, h, std::move(draw));
}

// The same rule for a drawing that brings its own borders.
void addOnce(const std::string& name, Pictures::Drawing d) {
    if (!Pictures::contains(name))
        Pictures::add(name, std::move(d));
}

}  // namespace

// The rank board fills its regions in this order and takes the first match, so the order counts.
const std::vector<std::string>& flagCodes() {
    static const std::vector<std::string> codes = {"DE", "ES", "IT", "RU", "CN", "GB", "US"};
    return codes;
}

std::string avatarPicture(int id) {
    return "avatar" + std::to_string(id);
}
std::string framePicture(int id) {
    return "frame" + std::to_string(id);
}

// Ids run from 0 up to but not including the given counts, so a picture for a higher id is not
// registered here.
void registerProfileArt(int avatars, int frames) {
    // The calendar's avatar and frame are the profile's too: one picture under each name.
    registerLoginArt();
    // Each callback holds its own copy of the id, because it is kept after the loop has moved on.
    for (int id = 0; id < avatars; ++id)
        add(avatarPicture(id), kSide, kSide, [id](VectorCanvas& c) { drawFace(c, id); });
    for (int id = 0; id < frames; ++id)
        add(framePicture(id), kSide, kSide, [id](VectorCanvas& c) { drawFrame(c, id); });
    for (int place = 0; place < 3; ++place)
        add("rank" + std::to_string(place), kSide, kSide, [place](VectorCanvas& c) { drawMedal(c, place); });
    addOnce("slotrank0", rowFace(Color::hex(0xffe89a), Color::hex(0xd9a520)));
    addOnce("slotrank1", rowFace(Color::hex(0xeef1f6), Color::hex(0xa9b1c0)));
    addOnce("slotrank2", rowFace(Color::hex(0xf6d7b8), Color::hex(0xb97a45)));
    addOnce("slotranknormal", rowFace(ui::kCream, ui::kSum));
    // The code is copied into the callback as well; it becomes part of the picture's name and also
    // selects the branch in drawFlag.
    for (const std::string& code : flagCodes())
        add("flag/" + code, 96, 64, [code](VectorCanvas& c) { drawFlag(c, code); });
    add(kNeutralFlag, 96, 64, drawNeutralFlag);
    add(kPlainFrame, kSide, kSide, [](VectorCanvas& c) { c.strokeCircle({64, 64}, 58, 6, ui::kFrame); });
    add(kLockPicture, 96, 96, [](VectorCanvas& c) {
        c.fillCircle({48, 48}, 46, Color(0.05f, 0.07f, 0.12f, 0.55f));
        // The shackle's ends meet the top of the body at y 42, and the keyhole goes on last, over
        // the body.
        c.strokePolyline(VectorCanvas::arc({48, 42}, {14, 16}, 180, 360, 16), 7, Color::white());
        c.fillRoundedRect(28, 42, 40, 30, 6, Color::white());
        c.fillCircle({48, 55}, 5, ui::kFrame);
    });
    // The tabs: the chosen one orange and taller, the other blue.
    addOnce("AvatarTabOn", sliced(300, 96, 30, [](VectorCanvas& c) {
                // The face starts 4 pixels from the top but ends 8 above the bottom (4 + 84 = 88
                // of 96), so the darker colour shows as a thicker lower edge. The other tab and
                // both button faces use the same margins.
                c.fillRoundedRect(0, 0, 300, 96, 28, Color::hex(0xc9731c));
                c.fillRoundedRect(4, 4, 292, 84, 24, ui::kOrange);
                c.fillRoundedRect(14, 10, 272, 24, 12, Color(1, 1, 1, 0.25f));
            }));
    addOnce("AvatarTabOff", sliced(280, 84, 28, [](VectorCanvas& c) {
                c.fillRoundedRect(0, 0, 280, 84, 26, Color::hex(0x3667b8));
                c.fillRoundedRect(4, 4, 272, 72, 22, ui::kBlue);
            }));
    // The shared button: a slate face while the mission is under way, a green one to collect.
    addOnce("avatarprogress", sliced(120, 96, 34, [](VectorCanvas& c) {
                c.fillRoundedRect(0, 0, 120, 96, 32, Color::hex(0x5d6578));
                c.fillRoundedRect(4, 4, 112, 84, 28, ui::kGrey);
            }));
    addOnce("avatarclaim", sliced(120, 96, 34, [](VectorCanvas& c) {
                c.fillRoundedRect(0, 0, 120, 96, 32, Color::hex(0x2f7d24));
                c.fillRoundedRect(4, 4, 112, 84, 28, ui::kGreen);
                c.fillRoundedRect(14, 10, 92, 22, 11, Color(1, 1, 1, 0.28f));
            }));
}

}  // namespace ts::game
