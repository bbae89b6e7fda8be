/*
 * Scrolls by moving the content object itself: no scroll offset is stored, and each query measures
 * the content's bounds afresh in the view's frame and compares them with the view's rect. Drag
 * handlers move the content and build up velocity_. lateUpdate then does one of three things:
 * fades the velocity while a drag is held, springs an overshoot back, or glides on. The glide and
 * the spring are exponential in unscaled time.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace ts {
namespace {

constexpr float kRestSpeed = 4;  // canvas units per second below which a glide stops
constexpr float kSnap = 0.5f;    // canvas units from rest at which a spring snaps home
constexpr float kElastic = 120;  // overshoot, canvas units, at which a drag moves the content at half speed

// Per axis: how far [c0, c1] must move to fit [v0, v1] (resting at v0 when shorter).
float axisOffset(float v0, float v1, float c0, float c1) {
    // Content that fits is sent to the start even if it already lies inside: view 0..100, content
    // 20..60 gives -20.
    if (c1 - c0 <= v1 - v0)
        return v0 - c0;
    // Longer content may leave a gap at one end: view 0..100, content 30..330 gives -30, while
    // content -250..50 gives +50.
    if (c0 > v0)
        return v0 - c0;
    if (c1 < v1)
        return v1 - c1;
    return 0;
}

}  // namespace

GameObject* ScrollView::content() const {
    if (GameObject* c = content_.get())
        return c;
    // The fallback is looked up on each call, so reordering the children changes which object
    // scrolls.
    return transform().childCount() > 0 ? transform().child(0) : nullptr;
}

Vec2 ScrollView::allowed(Vec2 v) const {
    if (movement_ == Movement::Horizontal)
        v.y = 0;
    if (movement_ == Movement::Vertical)
        v.x = 0;
    return v;
}

UiRect ScrollView::contentBounds() const {
    const GameObject* c = content();
    if (!c)
        return {};
    // Widget rects go through the canvas into the view's frame, so the result can be compared
    // directly with localRect().
    const UiMatrix toView = canvasMatrix().inverse();
    UiRect bounds;
    for (const Widget* w : c->getComponentsInChildren<Widget>()) {
        if (!w->isActiveAndEnabled())
            continue;
        bounds = UiRect::united(bounds, (toView * w->canvasMatrix()).mapRect(w->localRect()));
    }
    return bounds;
}

Vec2 ScrollView::constrainOffset() const {
    const UiRect c = contentBounds();
    if (c.empty())
        return {};
    const UiRect v = localRect();
    return allowed({axisOffset(v.left(), v.right(), c.left(), c.right()),
                    axisOffset(v.top(), v.bottom(), c.top(), c.bottom())});
}

void ScrollView::moveContent(Vec2 delta) {
    GameObject* c = content();
    delta = allowed(delta);
    if (!c || (delta.x == 0 && delta.y == 0))
        return;
    // The view's frame → the frame the content's local position is measured in.
    const GameObject* parent = c->transform().parent();
    const UiMatrix toParent = (parent ? objectCanvasMatrix(*parent) : UiMatrix{}).inverse() * canvasMatrix();
    // A displacement is converted as a vector, since a frame's translation must not be added to
    // it.
    const Vec2 d = toParent.applyVector(delta);
    Transform& t = c->transform();
    t.setLocalPosition(t.localPosition() + Vec3(d, 0));
}

void ScrollView::restrictWithinBounds(bool instant) {
    const Vec2 off = constrainOffset();
    if (off.x == 0 && off.y == 0)
        return;
    if (instant) {
        moveContent(off);
        velocity_ = {};
        return;
    }
    const float dt = world().time().unscaledDeltaTime();
    // The exponential makes the spring independent of frame rate. At strength 14 and 1/60 s a step
    // covers about 21% of what is left.
    Vec2 step = off * (1 - std::exp(-spring_ * dt));
    // An exponential approach never quite arrives, so the last bit is taken in one step.
    if ((off - step).length() < kSnap)
        step = off;
    moveContent(step);
}

Vec2 ScrollView::dragAmount() const {
    const UiRect c = contentBounds(), v = localRect();
    const auto amount = [](float v0, float vExtent, float c0, float cExtent) {
        // View 0..100 over content -50..250 gives 50 / 200 = 0.25. The result isn't clamped, so an
        // overshoot reads below 0 or above 1.
        return cExtent > vExtent ? (v0 - c0) / (cExtent - vExtent) : 0.0f;
    };
    return {amount(v.left(), v.w, c.left(), c.w), amount(v.top(), v.h, c.top(), c.h)};
}

void ScrollView::setDragAmount(float x, float y) {
    const UiRect c = contentBounds(), v = localRect();
    if (c.empty())
        return;
    const auto target = [](float amount, float v0, float vExtent, float cExtent) {
        // The inverse of dragAmount: where the content's start edge must lie. Content that fits
        // stays at the view's start.
        return v0 - clamp01(amount) * std::max(0.0f, cExtent - vExtent);
    };
    moveContent({target(x, v.left(), v.w, c.w) - c.left(), target(y, v.top(), v.h, c.h) - c.top()});
    velocity_ = {};
}

void ScrollView::resetPosition() {
    setDragAmount(0, 0);
}

void ScrollView::onDragStart(Vec2) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::onDrag(Vec2 canvasDelta, Vec2) {
    Vec2 d = allowed(canvasMatrix().inverse().applyVector(canvasDelta));
    // Past an end the content follows ever more reluctantly.
    const Vec2 off = constrainOffset();
    // off points back into bounds, so only a drag of the opposite sign is damped: with off.x =
    // -120, a drag of +10 moves the content 5.
    if (off.x != 0 && (d.x > 0) != (off.x > 0))
        d.x /= 1 + std::fabs(off.x) / kElastic;
    if (off.y != 0 && (d.y > 0) != (off.y > 0))
        d.y /= 1 + std::fabs(off.y) / kElastic;
    moveContent(d);
    const float dt = world().time().unscaledDeltaTime();
    // Averaging with the previous velocity smooths uneven pointer steps; a zero dt would divide by
    // zero.
    if (dt > 0)
        velocity_ = (velocity_ + d / dt) * 0.5f;
    movedThisFrame_ = true;
}

void ScrollView::onDragEnd() {
    // velocity_ is kept, and lateUpdate glides on with it.
    dragging_ = false;
}

void ScrollView::onScrollWheel(float notches) {
    Vec2 d{0, notches * wheelStep_};
    if (movement_ == Movement::Horizontal)
        d = {notches * wheelStep_, 0};
    moveContent(d);
    // The wheel stops dead at an end instead of springing back.
    restrictWithinBounds(true);
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::lateUpdate() {
    const float dt = world().time().unscaledDeltaTime();
    if (dragging_) {
        // Held still: the throw a release would give fades out.
        if (!movedThisFrame_)
            velocity_ *= 0.5f;
        movedThisFrame_ = false;
        return;
    }
    const Vec2 off = constrainOffset();
    if (off.x != 0 || off.y != 0) {
        // A glide that crossed an end in the last frame gives up its speed here, and the spring
        // takes over.
        velocity_ = {};
        restrictWithinBounds(false);
        return;
    }
    if (velocity_.x == 0 && velocity_.y == 0)
        return;
    moveContent(velocity_ * dt);
    velocity_ *= std::exp(-damping_ * dt);
    if (velocity_.length() < kRestSpeed)
        velocity_ = {};
}

}  // namespace ts
