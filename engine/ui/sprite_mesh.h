#pragma once
// The triangles a UISprite is drawn with, in its local frame: one quad (simple),
// a 3×3 grid that keeps the corners of the picture unstretched (sliced), or the
// part of the rect a fill amount uncovers (filled). Vertices come out white;
// the sprite colours them.
#include <vector>

#include "engine/render/render_device.h"
#include "engine/ui/ui_geometry.h"

namespace ts {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts. Auto: left (horizontal), bottom (vertical), top (radial).
// A radial fill sweeps from the middle of that edge around the centre.
enum class FillOrigin { Auto, Left, Right, Top, Bottom };

struct SpriteMesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // triangles
};

// Edge widths, left, top, right and bottom.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;
};

SpriteMesh simpleMesh(const UiRect& rect);
// `borders` in local units, `uvBorders` as fractions of the picture. Borders wider
// than the rect shrink in proportion, so the two sides meet in the middle.
SpriteMesh slicedMesh(const UiRect& rect, Edges borders, Edges uvBorders);
// Nothing at amount ≤ 0, the whole rect at ≥ 1. A radial fill turns clockwise on
// screen when `clockwise`; its amount is the angle swept (0.25: a quarter turn),
// taken over the rect as if it were square. A radial mesh is a fan: vertex 0 is
// the centre, then the outline in sweep order.
SpriteMesh filledMesh(const UiRect& rect, FillMethod method, FillOrigin origin, bool clockwise, float amount);
// The part of the rect a horizontal or vertical fill uncovers.
UiRect fillRect(const UiRect& rect, FillMethod method, FillOrigin origin, float amount);
// A mesh of axis-aligned quads (simple or sliced) cut to `keep`, uvs following the
// cut: a sliced bar filled part-way keeps its rounded start.
SpriteMesh clipQuads(const SpriteMesh& quads, const UiRect& keep);

}  // namespace ts
