#pragma once
// The vehicles' art: each part's look is drawing code in vehicle units (the vehicle's
// root on the ground at the origin, y up, facing +x). A part's picture is framed by
// what its drawing covers, measured by running the drawing once without a canvas.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/color.h"

namespace ts {
class VectorCanvas;
}

namespace ts::game::vehicles {

inline constexpr float kVehiclePixelsPerUnit = 100;

enum class WheelStyle { Car, Spoked, Chunky, Sport, Wooden, Hover };

// Draws in vehicle units; without a canvas it only measures.
class VehiclePainter {
public:
    explicit VehiclePainter(VectorCanvas* canvas) : c_(canvas) {}

    Color ink = Color::hex(0x1d1b22);
    float edge = 0.035f;  // outline width

    // Filled shapes with the outline, lit from above.
    void poly(const std::vector<Vec2>& points, Color fill, bool outline = true);
    void box(Vec2 min, Vec2 max, float radius, Color fill, bool outline = true);
    void circle(Vec2 center, float radius, Color fill, bool outline = true);
    void ellipse(Vec2 center, Vec2 radii, Color fill, bool outline = true);
    // Plain strokes and spots.
    void line(Vec2 a, Vec2 b, float width, Color color);
    void polyline(const std::vector<Vec2>& points, float width, Color color);
    void dot(Vec2 center, float radius, Color color);
    // A glass pane: a pale sheen over blue.
    void window(const std::vector<Vec2>& points);
    void wheel(Vec2 center, float radius, WheelStyle style, Color rim);

    const Bounds& bounds() const { return bounds_; }

private:
    void cover(const std::vector<Vec2>& points, float margin);
    VectorCanvas* c_;
    Bounds bounds_ = Bounds::none();
};

using Look = std::function<void(VehiclePainter&)>;

// The frame a look covers, in vehicle units, snapped to whole pixels (empty when it draws nothing).
Bounds lookFrame(const Look& look);
// Registers `name` as the picture of `look`; returns its frame in vehicle units
// (empty when the look draws nothing).
Bounds registerLook(const std::string& name, const Look& look);

// A box from its corners, counter-clockwise.
std::vector<Vec2> rect(Vec2 min, Vec2 max);
Color darker(Color c, float f = 0.75f);

}  // namespace ts::game::vehicles
