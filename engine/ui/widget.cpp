/*
 * Holds the geometry and visibility shared by widgets, and the helpers that carry their drawing to
 * the output. A point goes from a widget's local frame up through its ancestors to canvas units,
 * then by scale and offset to output pixels. Alpha is gathered by a similar walk up the parents.
 * Both walks depend on the nearest Canvas above the object to know where to stop.
 */
#include "engine/ui/widget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_scale.h"

namespace ts {

void UiDraw::triangles(const Picture* picture, std::span<const Vertex> local,
                       std::span<const int> indices) const {
    std::vector<Vertex> out(local.begin(), local.end());
    for (Vertex& v : out)
        v.position = toOutput(v.position);
    device.drawTriangles(picture, out, indices);
}

void UiDraw::quad(const Picture* picture, const UiRect& r, Color color, const UiRect& uv) const {
    const Vertex v[4] = {{{r.left(), r.top()}, color, {uv.left(), uv.top()}},
                         {{r.right(), r.top()}, color, {uv.right(), uv.top()}},
                         {{r.right(), r.bottom()}, color, {uv.right(), uv.bottom()}},
                         {{r.left(), r.bottom()}, color, {uv.left(), uv.bottom()}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    triangles(picture, v, kIndices);
}

void UiDraw::clipTo(const UiRect& local) const {
    const UiRect r = matrix.mapRect(local);
    // Left and top round down, right and bottom round up, so a pixel partly covered is kept: edges
    // at 10.4 and 20.2 give 10 to 21.
    const int l = static_cast<int>(std::floor(r.left() * scale + offset.x));
    const int t = static_cast<int>(std::floor(r.top() * scale + offset.y));
    const int rt = static_cast<int>(std::ceil(r.right() * scale + offset.x));
    const int b = static_cast<int>(std::ceil(r.bottom() * scale + offset.y));
    device.setClip(intersect(clip, {l, t, std::max(0, rt - l), std::max(0, b - t)}));
}

RectI intersect(const RectI& a, const RectI& b) {
    const int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    const int r = std::min(a.x + a.w, b.x + b.w), btm = std::min(a.y + a.h, b.y + b.h);
    return {l, t, std::max(0, r - l), std::max(0, btm - t)};
}

// The extra frame multiplies from the left because it is in the parent's units: a point passes
// through the Transform first, then through the enlargement. The uiScaleLaidOut test spares the
// system lookup while nothing is enlarged.
UiMatrix localUiMatrix(const GameObject& object) {
    const Transform& t = object.transform();
    const UiMatrix local = UiMatrix::trs(t.localPosition().xy(), t.localEulerAngles().z, t.localScale().xy());
    if (uiScaleLaidOut()) {
        if (const UiScale* scale = object.world().findSystem<UiScale>()) {
            if (const UiMatrix* extra = scale->extraFrame(object))
                return *extra * local;
        }
    }
    return local;
}

Vec2 Widget::localPosition() const {
    return transform().localPosition().xy();
}

void Widget::setLocalPosition(Vec2 position) {
    const float z = transform().localPosition().z;
    transform().setLocalPosition({position, z});
}

Canvas* Widget::canvas() const {
    return gameObject().getComponentInParent<Canvas>();
}

float Widget::finalAlpha() const {
    const Canvas* c = canvas();
    float a = alpha_;
    // A widget on the canvas's own object has no ancestors that count, so its own alpha is the
    // answer.
    if (!c || &c->gameObject() == &gameObject())
        return a;
    // The walk starts at the parent, so a second widget on the same object does not dim this one.
    // The canvas's object is multiplied in before the loop stops there.
    for (const GameObject* g = gameObject().transform().parent(); g; g = g->transform().parent()) {
        if (const Widget* w = g->getComponent<Widget>())
            a *= w->alpha();
        if (g == &c->gameObject())
            break;
    }
    return a;
}

bool Widget::visible() const {
    if (!isActiveAndEnabled())
        return false;
    const Canvas* c = canvas();
    return c && c->isActiveAndEnabled() && finalAlpha() > 0;
}

int Widget::depth() const {
    const Canvas* c = canvas();
    if (!c)
        return -1;
    const std::vector<UiNode> all = c->nodes(true);
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].widget == this)
            return static_cast<int>(i);
    }
    return -1;
}

UiRect Widget::localRect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

UiMatrix objectCanvasMatrix(const GameObject& object) {
    const Canvas* c = object.getComponentInParent<Canvas>();
    const GameObject* stop = c ? &c->gameObject() : nullptr;
    UiMatrix m;
    // Each ancestor goes on the left, so the innermost frame is applied first. The canvas's own
    // Transform is left out; without a canvas the walk runs to the root.
    for (const GameObject* g = &object; g && g != stop; g = g->transform().parent())
        m = localUiMatrix(*g) * m;
    return m;
}

UiMatrix Widget::canvasMatrix() const {
    return objectCanvasMatrix(gameObject());
}

}  // namespace ts
