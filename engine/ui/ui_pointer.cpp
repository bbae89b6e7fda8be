#include "engine/ui/ui_pointer.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace ts {
namespace {

// The first visible widget at or above `hit` (the hit itself, the rest of its
// object, then each parent's widgets up to the canvas) that passes `wants`.
template <class Wants>
Widget* handlerAbove(Widget* hit, Wants wants) {
    if (!hit)
        return nullptr;
    if (wants(*hit))
        return hit;
    const Canvas* canvas = hit->canvas();
    for (const GameObject* g = &hit->gameObject(); g; g = g->transform().parent()) {
        for (Widget* w : g->getComponents<Widget>()) {
            if (w != hit && w->visible() && wants(*w))
                return w;
        }
        if (canvas && g == &canvas->gameObject())
            break;
    }
    return nullptr;
}

}  // namespace

void UiPointer::process() {
    const std::uint64_t frame = world_.time().frameCount();
    if (frame == frame_)
        return;
    frame_ = frame;
    Input* input = world_.findSystem<Input>();
    if (!input)
        return;

    if (selected_ && !selected_->visible())
        select(nullptr);
    const State s = read();
    const Vec2 p = Canvas::screenToCanvas(s.screen, input->screenSize());
    if (s.up && s.down && s.held) {  // let go and pressed again within the frame
        if (holding_)
            releaseAt(p, false);
        pressAt(p);
    } else {
        if (s.down) {
            if (holding_)
                releaseAt(position_, true);
            pressAt(p);
        } else if (holding_) {
            moveTo(p);
        }
        if (s.up && holding_)
            releaseAt(p, s.canceled);
    }
    // The first frame only learns where the pointer is: that is no move.
    const bool moved = placed_ && (p.x != position_.x || p.y != position_.y);
    placed_ = true;
    position_ = p;

    // A pointer standing still over a still screen needs no new hit test every
    // frame: it is redone when the pointer acts or moves, and now and then for
    // widgets that move under it.
    const bool idle = !moved && !s.down && !s.up && !s.held && !holding_ && input->mouseScrollDelta() == 0;
    // With no pointer yet (a run with nobody at the controls) there is nothing to hover.
    seen_ = seen_ || !idle;
    if (!seen_)
        return;
    if (idle && frame - lastHitTest_ < kIdleHitTestFrames)
        return;
    lastHitTest_ = frame;
    Widget* under = Canvas::hitTestAll(world_, p);
    under_ = under;
    const auto pressable = [](const Widget& w) { return w.handlesPress(); };
    setHovered(!usingTouch_ || holding_ ? handlerAbove(under, pressable) : nullptr);

    if (const float wheel = input->mouseScrollDelta(); wheel != 0) {
        const auto scrolls = [](const Widget& w) { return w.handlesScroll(); };
        if (Widget* target = handlerAbove(under, scrolls))
            target->onScrollWheel(wheel);
    }
}

UiPointer::State UiPointer::read() {
    const Input& input = world_.system<Input>();
    State s;
    const bool mouseBusy =
        input.getMouseButtonDown(0) || input.getMouseButton(0) || input.getMouseButtonUp(0);
    if (mouseBusy || input.touchCount() == 0 || (holding_ && !usingTouch_)) {
        usingTouch_ = false;
        s.screen = input.mousePosition();
        s.down = input.getMouseButtonDown(0);
        s.held = input.getMouseButton(0);
        s.up = input.getMouseButtonUp(0);  // with down and not held: a tap between two frames
        return s;
    }
    const Touch* touch = nullptr;
    if (holding_ && usingTouch_) {
        for (int i = 0; i < input.touchCount(); ++i) {
            if (input.getTouch(i).fingerId == touchFinger_)
                touch = &input.getTouch(i);
        }
        if (!touch) {  // gone without an end: let go where it was last seen
            s.screen = Canvas::canvasToScreen(position_, input.screenSize());
            s.up = s.canceled = true;
            return s;
        }
    } else {
        touch = &input.getTouch(0);
    }
    usingTouch_ = true;
    touchFinger_ = touch->fingerId;
    s.screen = touch->position;
    switch (touch->phase) {
        case TouchPhase::Began:
            s.down = s.held = true;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            s.held = holding_;
            break;  // one that began before we looked is not ours
        case TouchPhase::Ended:
            s.up = true;
            s.down = !holding_;
            break;
        case TouchPhase::Canceled:
            s.up = s.canceled = holding_;
            break;
    }
    return s;
}

void UiPointer::pressAt(Vec2 p) {
    if (keyHeld_)
        return;  // a key holds a press: this one is a second finger
    Widget* hit = Canvas::hitTestAll(world_, p);
    Widget* press = handlerAbove(hit, [](const Widget& w) { return w.handlesPress(); });
    Widget* drag = handlerAbove(hit, [](const Widget& w) { return w.handlesDrag(); });
    if (selected_ && selected_.get() != press)
        select(nullptr);
    holding_ = true;
    pressHitUi_ = hit != nullptr;
    dragging_ = false;
    pressCanceled_ = false;
    pressPosition_ = p;
    pressed_ = press;
    drag_ = drag;
    if (press)
        press->onPointerPress(true, p);
    if (drag && drag->dragsAtOnce()) {
        dragging_ = true;
        drag->onDragStart(p);
    }
}

void UiPointer::moveTo(Vec2 p) {
    Vec2 delta = p - position_;
    Widget* drag = drag_.get();
    if (!drag)
        return;
    if (!dragging_) {
        if ((p - pressPosition_).length() < kDragThreshold)
            return;
        // The press turns into a drag: the pressed widget lets go without a click.
        dragging_ = true;
        pressCanceled_ = true;
        if (Widget* press = pressed_.get(); press && press != drag) {
            press->onPointerPress(false, p);
            pressed_.reset();
        }
        drag->onDragStart(pressPosition_);
        delta = p - pressPosition_;
    }
    if (delta.x != 0 || delta.y != 0)
        drag->onDrag(delta, p);
}

void UiPointer::releaseAt(Vec2 p, bool canceled) {
    if (dragging_) {
        if (Widget* drag = drag_.get())
            drag->onDragEnd();
    }
    Widget* press = pressed_.get();
    const bool click = press && !pressCanceled_ && !canceled && press->visible() &&
                       handlerAbove(Canvas::hitTestAll(world_, p),
                                    [](const Widget& w) { return w.handlesPress(); }) == press;
    holding_ = false;
    dragging_ = false;
    pressed_.reset();
    drag_.reset();
    if (!press)
        return;
    press->onPointerPress(false, p);
    if (!click)
        return;
    if (press->selectable())
        select(press);
    // Looked up again: onPointerPress may have hidden or destroyed it.
    if (press->visible())
        press->onPointerClick();
}

bool UiPointer::reachable(const Widget& widget) const {
    if (!widget.visible() || !widget.handlesPress())
        return false;
    Widget* hit = Canvas::hitTestAll(world_, widget.canvasRect().center());
    return handlerAbove(hit, [](const Widget& w) { return w.handlesPress(); }) == &widget;
}

bool UiPointer::keyPress(Widget& widget) {
    if (keyHeld_ || holding_ || !reachable(widget))
        return false;
    keyHeld_ = &widget;
    widget.onPointerHover(true);
    widget.onPointerPress(true, widget.canvasRect().center());
    return true;
}

void UiPointer::keyRelease() {
    Widget* widget = keyHeld_.get();
    keyHeld_.reset();
    if (!widget)
        return;
    widget->onPointerPress(false, widget->canvasRect().center());
    widget->onPointerHover(hovered_.get() == widget);
    // Looked up again: letting go may have hidden or destroyed it.
    if (widget->visible())
        widget->onPointerClick();
}

bool UiPointer::keyTap(Widget& widget) {
    if (!keyPress(widget))
        return false;
    keyRelease();
    return true;
}

void UiPointer::select(Widget* widget) {
    if (selected_.get() == widget)
        return;
    Widget* old = selected_.get();
    selected_ = widget;
    if (old)
        old->onSelected(false);
    if (widget)
        widget->onSelected(true);
}

void UiPointer::setHovered(Widget* widget) {
    if (hovered_.get() == widget)
        return;
    Widget* old = hovered_.get();
    hovered_ = widget;
    if (old)
        old->onPointerHover(false);
    if (widget)
        widget->onPointerHover(true);
}

}  // namespace ts
