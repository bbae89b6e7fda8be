/*
 * Turns a doll's costume into named vector pictures of its body parts and registers them with the
 * picture store. A part's frame fixes the picture's pixel size, and a stored callback does the
 * painting when it is run. That callback maps part units to pixels, then paints the shared body,
 * the face on a head, and last the costume's own details, so later layers cover earlier ones. The
 * callbacks keep copies of what they need, because the costume they were made from may be gone by
 * then.
 */
#include "game/content/dolls/doll_art.h"

#include <cmath>
#include <vector>

#include "engine/render/picture.h"

namespace ts::game::dolls {
namespace {

// These words become part of the picture names, so changing one changes the name under which that
// picture is registered.
const char* kindName(PartKind kind) {
    switch (kind) {
        case PartKind::Hip:
            return "hip";
        case PartKind::Spine:
            return "spine";
        case PartKind::Chest:
            return "chest";
        case PartKind::Head:
            return "head";
        case PartKind::Arm:
            return "arm";
        case PartKind::Forearm:
            return "forearm";
        case PartKind::Thigh:
            return "thigh";
        case PartKind::Shin:
            return "shin";
        case PartKind::Foot:
            return "foot";
    }
    // Reached only by a value outside the enumerators, since the switch returns for each of them.
    return "part";
}

// Naming and registration both ask this, so a part gets side suffixes exactly when it gets two
// pictures.
bool hasSides(PartKind kind) {
    return kind == PartKind::Arm || kind == PartKind::Forearm || kind == PartKind::Thigh ||
           kind == PartKind::Shin || kind == PartKind::Foot;
}

// A soft top light over a flat colour, so round parts read as round.
Paint shaded(Color c, Vec2 from, Vec2 to) {
    // The lift adds a constant as well as a factor, so even black gains a little light. A channel
    // of 0.5 becomes 0.6, while 0.9 would reach 1.048 and is held at 1.
    const Color light{std::min(1.0f, c.r * 1.12f + 0.04f), std::min(1.0f, c.g * 1.12f + 0.04f),
                      std::min(1.0f, c.b * 1.12f + 0.04f), c.a};
    // Scaling down cannot leave the range, so no clamp is needed here: 0.5 becomes 0.41.
    const Color dark{c.r * 0.82f, c.g * 0.82f, c.b * 0.82f, c.a};
    return Paint::linear(from, to, light, dark);
}

// The shared body in the costume's colours.
void drawBase(const Painter& p, const Costume& k, PartKind kind) {
    const float w = k.limbWidth;
    // The stick body ignores the costume's colours and widths. It uses the shapes without
    // outlines, so overlapping ends merge into one plain white figure.
    if (k.stick) {
        const Color white = Color::white();
        switch (kind) {
            case PartKind::Hip:
                p.dot({0, 0}, 0.075f, white);
                break;
            case PartKind::Spine:
                p.line({0, 0}, {0, 0.27f}, 0.09f, white);
                break;
            case PartKind::Chest:
                p.line({0, 0}, {0, 0.3f}, 0.09f, white);
                break;
            case PartKind::Head:
                p.line({0, 0}, {0, 0.1f}, 0.08f, white);
                p.dot({0, 0.22f}, 0.17f, white);
                break;
            case PartKind::Arm:
                p.line({0, 0}, {0, -0.33f}, 0.08f, white);
                break;
            case PartKind::Forearm:
                p.line({0, 0}, {0, -0.32f}, 0.075f, white);
                p.dot({0, -0.35f}, 0.05f, white);
                break;
            case PartKind::Thigh:
                p.line({0, 0}, {0, -0.44f}, 0.09f, white);
                break;
            case PartKind::Shin:
                p.line({0, 0}, {0, -0.42f}, 0.085f, white);
                break;
            case PartKind::Foot:
                p.line({-0.02f, -0.05f}, {0.18f, -0.055f}, 0.085f, white);
                break;
        }
        return;
    }
    // Trunk parts grow upwards from the pivot and limbs hang below it, so the details of a costume
    // must use the same directions.
    switch (kind) {
        case PartKind::Hip:
            p.box({-0.145f, -0.11f}, {0.145f, 0.1f}, 0.09f, shaded(k.hip, {0, 0.1f}, {0, -0.11f}));
            break;
        case PartKind::Spine:
            // The waist is 0.82 of the torso width, so the default 0.29 gives about 0.238 and the
            // chest stays broader.
            p.limb({0, 0}, {0, 0.26f}, k.torsoWidth * 0.82f, shaded(k.belly, {-0.12f, 0}, {0.12f, 0}));
            break;
        case PartKind::Chest:
            // The chest frame is 0.22 to each side. With the 0.02 outline, a torso wider than 0.4
            // would run out of the picture.
            p.box({-k.torsoWidth * 0.5f, -0.03f}, {k.torsoWidth * 0.5f, 0.36f}, 0.11f,
                  shaded(k.chest, {-0.15f, 0.3f}, {0.15f, 0}));
            break;
        case PartKind::Head:
            // The neck comes first so that the head covers its upper end.
            p.limb({0, 0}, {0, 0.12f}, 0.085f, k.neck);
            p.circle({0, 0.22f}, 0.185f,
                     Paint::radial({0.06f, 0.3f}, 0.26f, k.head,
                                   Color(k.head.r * 0.8f, k.head.g * 0.8f, k.head.b * 0.8f)));
            break;
        case PartKind::Arm:
            // The shading runs from -w to w while the limb fills only half of that, so the limb
            // shows the gentle middle of the gradient rather than its extremes.
            p.limb({0, 0}, {0, -0.33f}, w, shaded(k.upperArm, {-w, 0}, {w, 0}));
            break;
        case PartKind::Forearm:
            p.limb({0, 0}, {0, -0.3f}, w * 0.92f, shaded(k.forearm, {-w, 0}, {w, 0}));
            p.circle({0, -0.355f}, 0.062f, k.hand);
            break;
        case PartKind::Thigh:
            p.limb({0, 0}, {0, -0.44f}, w * 1.18f, shaded(k.thigh, {-w, 0}, {w, 0}));
            break;
        case PartKind::Shin:
            p.limb({0, 0}, {0, -0.42f}, w * 1.06f, shaded(k.shin, {-w, 0}, {w, 0}));
            break;
        case PartKind::Foot:
            // The ankle takes the shin's colour and lies under the foot, which hides its lower
            // part.
            p.circle({0, -0.02f}, 0.058f, k.shin);
            p.box({-0.075f, -0.105f}, {0.225f, -0.005f}, 0.048f, shaded(k.foot, {0, 0}, {0, -0.1f}));
            break;
    }
}

void drawFace(const Painter& p) {
    p.dot({0.09f, 0.255f}, 0.03f, p.ink);
    p.dot({0.1f, 0.265f}, 0.009f, Color::white());
    p.line({0.055f, 0.3f}, {0.125f, 0.31f}, 0.016f, p.ink);
    p.line({0.085f, 0.155f}, {0.15f, 0.17f}, 0.018f, p.ink);
}

void drawPicture(VectorCanvas& canvas, PartFrame frame, Color outline,
                 const std::function<void(const Painter&)>& draw) {
    // Part units, y up, onto picture pixels, y down.
    canvas.translate({-frame.min.x * kDollPixelsPerUnit, frame.max.y * kDollPixelsPerUnit});
    // The shift is set before the scale and so counts in pixels. For the hip frame it is (44,
    // 30.8), which puts the pivot there and the frame's top left corner at pixel (0, 0).
    canvas.scale({kDollPixelsPerUnit, -kDollPixelsPerUnit});
    draw(Painter(canvas, outline, 0.02f));
}

Pictures::Drawing drawingFor(PartFrame frame, std::function<void(VectorCanvas&)> draw) {
    Pictures::Drawing drawing;
    // Rounding keeps float noise from costing a pixel. The hip frame of 0.4 by 0.34 gives 88 by
    // 75, the height being 74.8 before rounding.
    drawing.width = static_cast<int>(std::lround((frame.max.x - frame.min.x) * kDollPixelsPerUnit));
    drawing.height = static_cast<int>(std::lround((frame.max.y - frame.min.y) * kDollPixelsPerUnit));
    drawing.pixelsPerUnit = kDollPixelsPerUnit;
    drawing.draw = std::move(draw);
    return drawing;
}

}  // namespace

// A frame must hold the outline and the costume details too, not just the base shape. The head's
// is large because hats and crests are painted into it, and the forearm's leaves room for the
// pirate's hook.
PartFrame partFrame(PartKind kind) {
    switch (kind) {
        case PartKind::Hip:
            return {{-0.2f, -0.2f}, {0.2f, 0.14f}};
        case PartKind::Spine:
            return {{-0.16f, -0.06f}, {0.16f, 0.33f}};
        case PartKind::Chest:
            return {{-0.22f, -0.07f}, {0.22f, 0.44f}};
        case PartKind::Head:
            return {{-0.34f, -0.06f}, {0.34f, 0.7f}};
        case PartKind::Arm:
            return {{-0.11f, -0.43f}, {0.11f, 0.08f}};
        case PartKind::Forearm:
            return {{-0.12f, -0.47f}, {0.12f, 0.08f}};
        case PartKind::Thigh:
            return {{-0.12f, -0.53f}, {0.12f, 0.08f}};
        case PartKind::Shin:
            return {{-0.11f, -0.51f}, {0.11f, 0.08f}};
        case PartKind::Foot:
            return {{-0.11f, -0.14f}, {0.27f, 0.07f}};
    }
    return {};
}

// The ink goes first and is wider by one edge on either side, so the fill leaves an even rim. A
// limb of 0.11 with an edge of 0.02 has ink 0.15 wide.
void Painter::limb(Vec2 a, Vec2 b, float width, const Paint& fill) const {
    c.strokeLine(a, b, width + 2 * edge, ink);
    c.strokeLine(a, b, width, fill);
}

void Painter::circle(Vec2 center, float radius, const Paint& fill) const {
    c.fillCircle(center, radius + edge, ink);
    c.fillCircle(center, radius, fill);
}

void Painter::ellipse(Vec2 center, Vec2 radii, const Paint& fill) const {
    c.fillEllipse(center, radii + Vec2{edge, edge}, ink);
    c.fillEllipse(center, radii, fill);
}

void Painter::box(Vec2 min, Vec2 max, float radius, const Paint& fill) const {
    // The corner radius grows with the box, which keeps the rim equally thick around the corners.
    c.fillRoundedRect(min.x - edge, min.y - edge, max.x - min.x + 2 * edge, max.y - min.y + 2 * edge,
                      radius + edge, ink);
    c.fillRoundedRect(min.x, min.y, max.x - min.x, max.y - min.y, radius, fill);
}

void Painter::polygon(std::initializer_list<Vec2> points, const Paint& fill) const {
    const std::vector<Vec2> pts(points);
    // The stroke is centred on the border, so half of its width lies inside and is covered by the
    // fill. One edge of ink remains outside.
    c.strokePolyline(pts, 2 * edge, ink, true);
    c.fillPolygon(pts, fill);
}

void Painter::flat(std::initializer_list<Vec2> points, const Paint& paint) const {
    const std::vector<Vec2> pts(points);
    c.fillPolygon(pts, paint);
}

// `left` has no effect on a part without sides: doll 3's head is "doll3/head" either way.
std::string partPictureName(int dollId, PartKind kind, bool left) {
    std::string name = "doll" + std::to_string(dollId) + "/" + kindName(kind);
    if (hasSides(kind))
        name += left ? "_left" : "_right";
    return name;
}

void registerPartPictures(int dollId, const Costume& costume) {
    constexpr PartKind kinds[] = {PartKind::Hip,   PartKind::Spine, PartKind::Chest,
                                  PartKind::Head,  PartKind::Arm,   PartKind::Forearm,
                                  PartKind::Thigh, PartKind::Shin,  PartKind::Foot};
    for (PartKind kind : kinds) {
        for (bool left : {false, true}) {
            // Without this skip the four trunk parts would be registered twice under one name. A
            // doll ends up with 14 pictures, four single and five in pairs.
            if (left && !hasSides(kind))
                continue;
            const PartFrame frame = partFrame(kind);
            Pictures::add(partPictureName(dollId, kind, left),
                          drawingFor(frame, [costume, kind, left, frame](VectorCanvas& canvas) {
                              // The inner callback may capture by reference because drawPicture
                              // calls it before returning.
                              drawPicture(canvas, frame, costume.outline, [&](const Painter& p) {
                                  drawBase(p, costume, kind);
                                  if (kind == PartKind::Head && !costume.stick) {
                                      // An empty function cannot be called, so it selects the base
                                      // face. A function that paints nothing still counts as set
                                      // and leaves the head without one.
                                      if (costume.face) {
                                          costume.face(p);
                                      } else {
                                          drawFace(p);
                                      }
                                  }
                                  if (costume.details)
                                      costume.details(p, kind, left);
                              });
                          }));
        }
    }
}

void registerUnitPicture(const std::string& name, PartFrame frame,
                         const std::function<void(const Painter&)>& draw, Color outline) {
    Pictures::add(name, drawingFor(frame, [frame, draw, outline](VectorCanvas& canvas) {
                      drawPicture(canvas, frame, outline, draw);
                  }));
}

void registerSharedDollPictures() {
    // A bone with a crack, shown over a part as it breaks.
    registerUnitPicture("doll/bone", {{-0.08f, -0.2f}, {0.08f, 0.2f}}, [](const Painter& p) {
        const Color bone = Color::hex(0xfaf3e0);
        p.limb({0, -0.13f}, {0, 0.13f}, 0.045f, bone);
        // Two knobs at either end; with radius and outline they reach 0.192, inside the frame's
        // 0.2.
        for (float y : {-0.14f, 0.14f}) {
            p.circle({-0.025f, y}, 0.032f, bone);
            p.circle({0.025f, y}, 0.032f, bone);
        }
        p.limb({0, -0.13f}, {0, 0.13f}, 0.045f - 2 * p.edge, bone);
        // The crack is three strokes, each starting where the one before ended.
        p.line({-0.03f, 0.02f}, {0.0f, -0.01f}, 0.014f, Color::hex(0xc0262d));
        p.line({0.0f, -0.01f}, {-0.005f, 0.035f}, 0.012f, Color::hex(0xc0262d));
        p.line({-0.005f, 0.035f}, {0.03f, 0.0f}, 0.012f, Color::hex(0xc0262d));
    });
    // The launch arrow behind a doll that is pushed off on foot.
    registerUnitPicture("doll/push_arrow", {{-0.9f, -0.22f}, {0.05f, 0.22f}}, [](const Painter& p) {
        const Paint fill =
            Paint::linear({-0.9f, 0}, {0, 0}, Color::hex(0xffd23f, 0.15f), Color::hex(0xffb400, 0.95f));
        // The shaft runs to -0.23, past the back of the head at -0.3, so no gap shows between
        // them.
        p.c.fillRoundedRect(-0.88f, -0.07f, 0.65f, 0.14f, 0.07f, fill);
        p.c.fillPolygon(std::vector<Vec2>{{-0.3f, -0.19f}, {0.03f, 0}, {-0.3f, 0.19f}},
                        Color::hex(0xffb400, 0.95f));
        p.c.strokePolyline(std::vector<Vec2>{{-0.3f, -0.19f}, {0.03f, 0}, {-0.3f, 0.19f}}, 0.025f,
                           Color::hex(0x8a5200, 0.9f), true);
    });
}

}  // namespace ts::game::dolls
