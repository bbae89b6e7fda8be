#pragma once
// CameraView: one camera's view at one output size, the mapping every renderer
// draws with. World units, y up; device pixels, origin top-left, y down.
#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace ts {

struct CameraView {
    Vec2 center;                // world point at the middle of the output
    float halfHeight = 5;       // world units from the middle to the top edge
    float halfWidth = 5;        // halfHeight × the output's aspect
    int width = 1, height = 1;  // output pixels
    float pixelsPerUnit = 72;   // output pixels per world unit (height / (2·halfHeight))

    static CameraView make(Vec2 center, float halfHeight, int width, int height) {
        CameraView v;
        v.center = center;
        v.width = width > 0 ? width : 1;
        v.height = height > 0 ? height : 1;
        v.halfHeight = halfHeight > 1e-6f ? halfHeight : 1e-6f;
        v.halfWidth = v.halfHeight * static_cast<float>(v.width) / static_cast<float>(v.height);
        v.pixelsPerUnit = static_cast<float>(v.height) / (2 * v.halfHeight);
        return v;
    }

    // World point → device pixel (y down).
    Vec2 toDevice(Vec2 world) const {
        return {(world.x - center.x + halfWidth) * pixelsPerUnit,
                (center.y + halfHeight - world.y) * pixelsPerUnit};
    }
    // Device pixel → world point.
    Vec2 fromDevice(Vec2 pixel) const {
        return {pixel.x / pixelsPerUnit + center.x - halfWidth,
                center.y + halfHeight - pixel.y / pixelsPerUnit};
    }
    // What the output shows, in world units.
    Bounds worldBounds() const {
        return {center - Vec2{halfWidth, halfHeight}, center + Vec2{halfWidth, halfHeight}};
    }
};

}  // namespace ts
