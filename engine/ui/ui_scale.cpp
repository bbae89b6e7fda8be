#include "engine/ui/ui_scale.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace ts {
namespace {

// A container reaches across this share of the canvas's width or height.
constexpr float kContainerShare = 0.9f;

// Objects laid out over every world: while there are none, localUiMatrix asks no world.
std::size_t gLaidOut = 0;

// The canvas-unit bounds of the visible widgets of `object`'s tree (none: nullopt).
std::optional<UiRect> treeBounds(const GameObject& object, const UiMatrix& m) {
    std::optional<UiRect> bounds;
    for (const Widget* w : object.getComponents<Widget>()) {
        if (!w->isActiveAndEnabled())
            continue;
        const UiRect r = m.mapRect(w->localRect());
        bounds = bounds ? UiRect::united(*bounds, r) : r;
    }
    for (const GameObject* child : object.transform().children()) {
        if (!child->activeInHierarchy() || child->getComponent<Canvas>())
            continue;
        if (std::optional<UiRect> b = treeBounds(*child, m * localUiMatrix(*child)))
            bounds = bounds ? UiRect::united(*bounds, *b) : *b;
    }
    return bounds;
}

// Where along one axis an element of [lo, hi] grows from on a canvas of `size`: the point that
// splits it as its two margins split their sum, so both margins shrink alike.
float growFrom(float lo, float hi, float size) {
    const float before = std::max(0.0f, lo), after = std::max(0.0f, size - hi);
    if (before + after <= 0)
        return (lo + hi) / 2;
    return lo + (hi - lo) * before / (before + after);
}

}  // namespace

UiScale::~UiScale() {
    gLaidOut -= extra_.size();
}

void UiScale::setFactor(float factor) {
    factor_ = std::isfinite(factor) ? std::clamp(factor, 1.0f, 2.0f) : 1.0f;
}

void UiScale::layOut() {
    const std::uint64_t frame = world_.time().frameCount();
    if (frame == frame_ && laidOutFactor_ == factor_)
        return;
    frame_ = frame;
    laidOutFactor_ = factor_;
    gLaidOut -= extra_.size();
    extra_.clear();
    if (factor_ <= 1)
        return;
    for (const Canvas* canvas : Canvas::inDrawOrder(world_))
        place(canvas->gameObject(), {});
    gLaidOut += extra_.size();
}

void UiScale::place(const GameObject& parent, const UiMatrix& parentMatrix) {
    for (const GameObject* child : parent.transform().children()) {
        if (!child->activeInHierarchy() || child->getComponent<Canvas>())
            continue;
        const UiMatrix m = parentMatrix * localUiMatrix(*child);
        const std::optional<UiRect> bounds = treeBounds(*child, m);
        if (!bounds || bounds->empty())
            continue;
        if (bounds->w >= kContainerShare * Canvas::kWidth || bounds->h >= kContainerShare * Canvas::kHeight) {
            place(*child, m);
            continue;
        }
        const float f = std::min({factor_, Canvas::kWidth / bounds->w, Canvas::kHeight / bounds->h});
        if (f <= 1.0001f)
            continue;
        const Vec2 from{growFrom(bounds->left(), bounds->right(), Canvas::kWidth),
                        growFrom(bounds->top(), bounds->bottom(), Canvas::kHeight)};
        const UiMatrix grow =
            UiMatrix::translation(from) * UiMatrix::trs({}, 0, {f, f}) * UiMatrix::translation(-from);
        extra_[child] = parentMatrix.inverse() * grow * parentMatrix;
    }
}

const UiMatrix* UiScale::extraFrame(const GameObject& object) const {
    auto it = extra_.find(&object);
    return it == extra_.end() ? nullptr : &it->second;
}

// How the element frames reach every frame of the UI.
bool uiScaleLaidOut() {
    return gLaidOut > 0;
}

}  // namespace ts
