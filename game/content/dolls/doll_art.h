#pragma once
// The dolls' art: every doll's parts drawn as named pictures, from one shared body
// shape dressed in each doll's costume. A part picture is drawn in the part's own
// units (its pivot at the origin, y up, the doll facing +x) and shown by the part's
// "sprite" child.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/vector_canvas.h"

namespace ts::game::dolls {

enum class PartKind { Hip, Spine, Chest, Head, Arm, Forearm, Thigh, Shin, Foot };

// The part's picture frame in its own units, and so where its sprite sits.
struct PartFrame {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
};
PartFrame partFrame(PartKind kind);

// Pixels per unit of every doll picture.
inline constexpr float kDollPixelsPerUnit = 220;

// Draws in part units on a picture's canvas: shapes with the doll's outline.
class Painter {
public:
    Painter(VectorCanvas& canvas, Color outline, float outlineWidth)
        : c(canvas), ink(outline), edge(outlineWidth) {}

    // A rounded limb from a to b with the outline around it.
    void limb(Vec2 a, Vec2 b, float width, const Paint& fill) const;
    void circle(Vec2 center, float radius, const Paint& fill) const;
    void ellipse(Vec2 center, Vec2 radii, const Paint& fill) const;
    void box(Vec2 min, Vec2 max, float radius, const Paint& fill) const;
    void polygon(std::initializer_list<Vec2> points, const Paint& fill) const;
    // The same shapes without the outline.
    void line(Vec2 a, Vec2 b, float width, const Paint& paint) const { c.strokeLine(a, b, width, paint); }
    void dot(Vec2 center, float radius, const Paint& paint) const { c.fillCircle(center, radius, paint); }
    void flat(std::initializer_list<Vec2> points, const Paint& paint) const;
    void flatBox(Vec2 min, Vec2 max, float radius, const Paint& paint) const {
        c.fillRoundedRect(min.x, min.y, max.x - min.x, max.y - min.y, radius, paint);
    }

    VectorCanvas& c;
    Color ink;
    float edge;
};

// What a doll wears: the colours of the shared body and the details drawn over it.
struct Costume {
    Color outline = Color::hex(0x1d1b22);
    Color head, neck, chest, belly, hip;
    Color upperArm, forearm, hand;
    Color thigh, shin, foot;
    float limbWidth = 0.11f;
    float torsoWidth = 0.29f;
    // Plain lines and a bare round head, drawn in white for the doll's colours to tint.
    bool stick = false;
    // Drawn over the base of each part; `left` tells the far limbs from the near ones.
    std::function<void(const Painter&, PartKind kind, bool left)> details;
    // Replaces the base face (eye and mouth); empty keeps it.
    std::function<void(const Painter&)> face;
};

// The name of a doll part's picture ("doll5/forearm_left").
std::string partPictureName(int dollId, PartKind kind, bool left);
// Registers the pictures of every part kind of the doll.
void registerPartPictures(int dollId, const Costume& costume);
// Registers a picture drawn in units over a frame (decorations, the bone, the launch arrow).
void registerUnitPicture(const std::string& name, PartFrame frame,
                         const std::function<void(const Painter&)>& draw,
                         Color outline = Color::hex(0x1d1b22));
// The shared pictures: the bone shown on a break and the launch arrow.
void registerSharedDollPictures();

}  // namespace ts::game::dolls
