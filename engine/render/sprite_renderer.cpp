/*
 * Draws a picture as a two-triangle quad placed by the object's transform. Drawing and bounds both
 * start from the same four world corners, worked out from the picture's size in units and the
 * pivot, so they agree on where the sprite is. Without a usable picture the size is zero, which
 * stops both of them early.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/picture.h"
#include "engine/render/render_device.h"

namespace ts {

void SpriteRenderer::setPicture(std::string name) {
    pictureName_ = std::move(name);
    picture_ = nullptr;
    looked_ = false;
}

// A null pointer also counts as looked up, so picture() then returns null without a search by
// name.
void SpriteRenderer::setPicture(const Picture* picture) {
    pictureName_ = picture ? picture->name : std::string();
    picture_ = picture;
    looked_ = true;
}

const Picture* SpriteRenderer::picture() const {
    if (!looked_) {
        looked_ = true;
        picture_ = pictureName_.empty() ? nullptr : Pictures::find(pictureName_);
    }
    return picture_;
}

Vec2 SpriteRenderer::size() const {
    const Picture* p = picture();
    if (!p || p->pixelsPerUnit <= 0)
        return {};
    return Vec2{static_cast<float>(p->width()), static_cast<float>(p->height())} / p->pixelsPerUnit;
}

bool SpriteRenderer::corners(Vec2 out[4]) const {
    const Vec2 s = size();
    if (s.x <= 0 || s.y <= 0)
        return false;
    // A 64 × 32 picture at 32 pixels per unit with a centred pivot has s = (2, 1): x runs from −1
    // to 1 and y from −0.5 to 0.5.
    const float left = -pivot.x * s.x, right = left + s.x;
    const float bottom = -pivot.y * s.y, top = bottom + s.y;
    const Affine& m = transform().world();
    out[0] = m.apply({left, top, 0}).xy();
    out[1] = m.apply({right, top, 0}).xy();
    out[2] = m.apply({right, bottom, 0}).xy();
    out[3] = m.apply({left, bottom, 0}).xy();
    return true;
}

Bounds SpriteRenderer::bounds() const {
    Vec2 c[4];
    Bounds b = Bounds::none();
    if (!corners(c))
        return b;
    for (Vec2 p : c)
        b.encapsulate(p);
    return b;
}

void SpriteRenderer::draw(RenderDevice& device, const CameraView& view) {
    Vec2 c[4];
    if (!corners(c))
        return;
    // A flip swaps texture coordinates and leaves the corners where they are, so bounds() is
    // unaffected.
    const float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0;
    const float v0 = flipY ? 1.0f : 0.0f, v1 = 1 - v0;
    const Vertex v[4] = {{view.toDevice(c[0]), color, {u0, v0}},
                         {view.toDevice(c[1]), color, {u1, v0}},
                         {view.toDevice(c[2]), color, {u1, v1}},
                         {view.toDevice(c[3]), color, {u0, v1}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    device.drawTriangles(picture(), v, kQuad);
}

}  // namespace ts
