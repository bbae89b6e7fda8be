/*
 * Turns drawing functions written in vehicle units into named pictures. A look runs first on a
 * painter without a canvas, which only gathers bounds, and again with a canvas when the picture is
 * drawn into that frame. Painter shapes therefore grow the bounds before they test for a canvas,
 * and a look has to draw the same thing on each run or its picture would be cut off. Filled shapes
 * mostly go through poly, which adds the shading and the ink outline.
 */
#include "game/content/vehicles/vehicle_art.h"

#include <cmath>

#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"

namespace ts::game::vehicles {
namespace {

constexpr float kTwoPi = 2 * kPi;

// Scales and then lifts each channel, so even black brightens a little: 0.5 becomes 0.625 and 0
// becomes 0.05. Alpha is kept, so tinted glass stays see-through.
Color lighter(Color c) {
    return {std::min(1.0f, c.r * 1.15f + 0.05f), std::min(1.0f, c.g * 1.15f + 0.05f),
            std::min(1.0f, c.b * 1.15f + 0.05f), c.a};
}

// Light at the top, shade at the bottom, over the shape's own height.
Paint shaded(Color c, const std::vector<Vec2>& points) {
    // The starting values lie far outside vehicle coordinates, so the first point replaces both.
    float top = -1e9f, bottom = 1e9f;
    for (Vec2 p : points) {
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y);
    }
    return Paint::linear({0, top}, {0, bottom}, lighter(c), darker(c, 0.82f));
}

std::vector<Vec2> ellipsePoints(Vec2 center, Vec2 radii) {
    std::vector<Vec2> points;
    constexpr int kSegments = 40;
    for (int i = 0; i < kSegments; ++i) {
        // Steps of 9 degrees that stop short of 360, so the first point isn't repeated; the closed
        // outline joins the ends.
        const float a = kTwoPi * static_cast<float>(i) / kSegments;
        points.push_back(center + Vec2{std::cos(a) * radii.x, std::sin(a) * radii.y});
    }
    return points;
}

}  // namespace

// Keeps alpha and doesn't clamp, so f should stay between 0 and 1.
Color darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

std::vector<Vec2> rect(Vec2 min, Vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

void VehiclePainter::cover(const std::vector<Vec2>& points, float margin) {
    for (Vec2 p : points) {
        bounds_.encapsulate(p - Vec2{margin, margin});
        bounds_.encapsulate(p + Vec2{margin, margin});
    }
}

void VehiclePainter::poly(const std::vector<Vec2>& points, Color fill, bool outline) {
    // The margin is the full outline width although a centred stroke reaches out only half of it,
    // which leaves some room at the corners.
    cover(points, edge);
    if (!c_)
        return;
    // The fill goes first so that the inner half of the outline stays visible on top of it.
    c_->fillPolygon(points, shaded(fill, points));
    if (outline)
        c_->strokePolyline(points, edge, ink, true);
}

void VehiclePainter::box(Vec2 min, Vec2 max, float radius, Color fill, bool outline) {
    const std::vector<Vec2> points =
        VectorCanvas::roundedRect(min.x, min.y, max.x - min.x, max.y - min.y, radius);
    poly(points, fill, outline);
}

void VehiclePainter::ellipse(Vec2 center, Vec2 radii, Color fill, bool outline) {
    poly(ellipsePoints(center, radii), fill, outline);
}

void VehiclePainter::circle(Vec2 center, float radius, Color fill, bool outline) {
    ellipse(center, {radius, radius}, fill, outline);
}

void VehiclePainter::line(Vec2 a, Vec2 b, float width, Color color) {
    cover({a, b}, width * 0.5f);
    if (c_)
        c_->strokeLine(a, b, width, color);
}

void VehiclePainter::polyline(const std::vector<Vec2>& points, float width, Color color) {
    cover(points, width * 0.5f);
    if (c_)
        c_->strokePolyline(points, width, color);
}

void VehiclePainter::dot(Vec2 center, float radius, Color color) {
    cover({center}, radius);
    if (c_)
        c_->fillCircle(center, radius, color);
}

void VehiclePainter::window(const std::vector<Vec2>& points) {
    // Paints directly instead of calling poly, because the glass has its own two colours, so it
    // has to do its own bounds and canvas check.
    cover(points, edge);
    if (!c_)
        return;
    float top = -1e9f, bottom = 1e9f;
    for (Vec2 p : points) {
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y);
    }
    c_->fillPolygon(points, Paint::linear({0, top}, {0, bottom}, Color::hex(0xd8f1ff), Color::hex(0x6aa9d8)));
    c_->strokePolyline(points, edge, ink, true);
}

void VehiclePainter::wheel(Vec2 center, float r, WheelStyle style, Color rim) {
    const Color tyre = Color::hex(0x2a2a30);
    switch (style) {
        case WheelStyle::Spoked:
            circle(center, r, tyre);
            circle(center, r * 0.86f, Color::hex(0, 0), false);
            // This direct canvas call needs its own null check. It can skip the bounds because the
            // tyre circle already covers a larger radius.
            if (c_)
                c_->fillCircle(center, r * 0.84f, Color::hex(0xf4f1ea, 0.15f));
            for (int i = 0; i < 12; ++i) {
                const float a = kTwoPi * static_cast<float>(i) / 12;
                line(center, center + Vec2{std::cos(a), std::sin(a)} * (r * 0.84f), 0.025f,
                     Color::hex(0xc9ccd2));
            }
            circle(center, r * 0.12f, rim);
            return;
        case WheelStyle::Chunky:
            // Knobbly treads all around.
            for (int i = 0; i < 16; ++i) {
                const float a = kTwoPi * static_cast<float>(i) / 16;
                const Vec2 d{std::cos(a), std::sin(a)};
                // d points outward and s along the rim. Each tread narrows from 0.8r to r, and the
                // 0.9r disc drawn afterwards hides its inner half, leaving knobs 0.1r high.
                const Vec2 s{-d.y, d.x};
                poly({center + d * (r * 0.8f) - s * (r * 0.1f), center + d * r - s * (r * 0.08f),
                      center + d * r + s * (r * 0.08f), center + d * (r * 0.8f) + s * (r * 0.1f)},
                     tyre);
            }
            circle(center, r * 0.9f, tyre);
            circle(center, r * 0.5f, rim);
            for (int i = 0; i < 6; ++i) {
                const float a = kTwoPi * static_cast<float>(i) / 6;
                dot(center + Vec2{std::cos(a), std::sin(a)} * (r * 0.32f), r * 0.05f, darker(rim, 0.5f));
            }
            circle(center, r * 0.14f, darker(rim));
            return;
        case WheelStyle::Wooden:
            circle(center, r, Color::hex(0x6b4a2b));
            circle(center, r * 0.8f, Color::hex(0xc9955a));
            for (int i = 0; i < 8; ++i) {
                const float a = kTwoPi * static_cast<float>(i) / 8;
                line(center, center + Vec2{std::cos(a), std::sin(a)} * (r * 0.8f), r * 0.12f,
                     Color::hex(0x8a5f35));
            }
            circle(center, r * 0.2f, rim);
            return;
        case WheelStyle::Hover:
            circle(center, r, Color::hex(0x23233a));
            circle(center, r * 0.78f, Color::hex(0x3ee8ff, 0.9f), false);
            // Covers the middle of the bright disc, so only a ring from 0.6r to 0.78r still glows.
            // The order of these circles matters.
            circle(center, r * 0.6f, Color::hex(0x23233a), false);
            for (int i = 0; i < 3; ++i) {
                const float a = kTwoPi * static_cast<float>(i) / 3;
                line(center, center + Vec2{std::cos(a), std::sin(a)} * (r * 0.6f), r * 0.12f, rim);
            }
            circle(center, r * 0.18f, rim);
            return;
        case WheelStyle::Sport:
        case WheelStyle::Car: {
            circle(center, r, tyre);
            const float hub = style == WheelStyle::Sport ? 0.7f : 0.58f;
            circle(center, r * hub, rim);
            const int spokes = style == WheelStyle::Sport ? 5 : 6;
            for (int i = 0; i < spokes; ++i) {
                const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(spokes);
                // Spokes start at 0.15r, under the 0.16r cap drawn last, and end just inside the
                // rim: for Car at 0.58 * 0.92, about 0.53r.
                line(center + Vec2{std::cos(a), std::sin(a)} * (r * 0.15f),
                     center + Vec2{std::cos(a), std::sin(a)} * (r * hub * 0.92f), r * 0.09f,
                     darker(rim, 0.6f));
            }
            circle(center, r * 0.16f, darker(rim, 0.85f));
            return;
        }
    }
}

Bounds lookFrame(const Look& look) {
    VehiclePainter measure(nullptr);
    look(measure);
    Bounds frame = measure.bounds();
    // A look that draws nothing leaves the bounds empty, and there is no size to round.
    if (frame.empty())
        return frame;
    frame.expand(0.02f);
    // Whole pixels, so the sprite covers the frame exactly.
    frame.max = frame.min + Vec2{std::ceil(frame.size().x * kVehiclePixelsPerUnit),
                                 std::ceil(frame.size().y * kVehiclePixelsPerUnit)} /
                                kVehiclePixelsPerUnit;
    return frame;
}

Bounds registerLook(const std::string& name, const Look& look) {
    const Bounds frame = lookFrame(look);
    if (frame.empty())
        return frame;
    Pictures::Drawing drawing;
    // Rounds instead of truncating, because a float product such as 123.9999 would otherwise lose
    // a pixel.
    drawing.width = std::max(1, static_cast<int>(std::lround(frame.size().x * kVehiclePixelsPerUnit)));
    drawing.height = std::max(1, static_cast<int>(std::lround(frame.size().y * kVehiclePixelsPerUnit)));
    drawing.pixelsPerUnit = kVehiclePixelsPerUnit;
    // Captures copies, since the drawing is handed to Pictures and may run after this call has
    // returned.
    drawing.draw = [look, frame](VectorCanvas& canvas) {
        // Vehicle units, y up, onto picture pixels, y down.
        canvas.translate({-frame.min.x * kVehiclePixelsPerUnit, frame.max.y * kVehiclePixelsPerUnit});
        // The shift above is in pixels because it comes before the scale. A point at frame.max.y
        // lands on row 0, and lower points land further down.
        canvas.scale({kVehiclePixelsPerUnit, -kVehiclePixelsPerUnit});
        VehiclePainter painter(&canvas);
        look(painter);
    };
    Pictures::add(name, std::move(drawing));
    return frame;
}

}  // namespace ts::game::vehicles
