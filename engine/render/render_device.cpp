/*
 * Builds rectangles and quads out of two triangles each for the device's own drawTriangles, with
 * clear() a rectangle over the full output.
 */
#include "engine/render/render_device.h"

// The two devices live in offscreen_device.cpp and window_device.cpp, with their factories.

namespace ts {
namespace {
// Corners run round the quad, so 0-1-2 and 0-2-3 meet along the diagonal from corner 0 to corner
// 2.
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
}

void RenderDevice::clear(Color color) {
    fillRect(0, 0, static_cast<float>(width()), static_cast<float>(height()), color);
}

void RenderDevice::fillRect(float x, float y, float w, float h, Color color) {
    const Vertex v[4] = {
        {{x, y}, color, {}}, {{x + w, y}, color, {}}, {{x + w, y + h}, color, {}}, {{x, y + h}, color, {}}};
    drawTriangles(nullptr, v, kQuad);
}

void RenderDevice::drawQuad(const Picture* picture, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
    const Vertex v[4] = {{a, color, {0, 0}}, {b, color, {1, 0}}, {c, color, {1, 1}}, {d, color, {0, 1}}};
    drawTriangles(picture, v, kQuad);
}

}  // namespace ts
