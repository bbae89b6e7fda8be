#pragma once
// LineRenderer: a polyline of some width through world (or local) points, its
// width and colour running from the start values to the end values along its
// length. Corners are mitred (a very sharp one is held to twice the width) and
// the edges are feathered over one pixel so lines look smooth at any angle.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/render_device.h"
#include "engine/render/renderable.h"

namespace ts {

class LineRenderer : public Renderable {
public:
    std::vector<Vec3> positions;  // the points, in order
    bool useWorldSpace = true;    // false: positions are in the object's local space
    float startWidth = 0.1f;      // world units, across the line at the first point
    float endWidth = 0.1f;        // … and at the last
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool loop = false;  // joins the last point back to the first

    Bounds bounds() const override;
    void draw(RenderDevice& device, const CameraView& view) override;

private:
    Vec2 worldPoint(const Vec3& p) const;

    std::vector<Vec2> points_;  // scratch, reused between frames
    std::vector<float> along_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace ts
