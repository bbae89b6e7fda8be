#pragma once
// ScrollView: a window onto content bigger than itself. Dragging anywhere inside
// it (buttons included, once the pointer has moved a little) moves the content;
// after release the content glides on and slows down, and when it has been
// pulled past its ends it springs back. Drawing and hits below the view are
// clipped to its rect. Everything runs on real time, so menus scroll when the
// game is paused.
//
// The content is an object below the view (by default its first child); its
// extent is the union of the rects of the visible widgets in it. Content smaller
// than the view rests against the view's top-left.
#include "engine/core/object.h"
#include "engine/ui/widget.h"

namespace ts {

class ScrollView : public Widget {
public:
    enum class Movement { Horizontal, Vertical, Both };

    ScrollView() : Widget(true) {}

    Movement movement() const { return movement_; }
    void setMovement(Movement m) { movement_ = m; }
    // The object that moves; nullptr picks the first child.
    GameObject* content() const;
    void setContent(GameObject* content) { content_ = content; }
    // Clip what is below to the view's rect (default on).
    bool clipping() const { return clipping_; }
    void setClipping(bool on) { clipping_ = on; }
    // How fast a glide dies down, per second (default 8), and how fast an overshoot
    // springs back, per second (default 14): both exponential.
    void setMomentumDamping(float perSecond) { damping_ = perSecond; }
    void setSpringStrength(float perSecond) { spring_ = perSecond; }
    // Canvas units one wheel notch scrolls (default 80).
    void setWheelStep(float units) { wheelStep_ = units; }

    bool isDragging() const { return dragging_; }
    // Glide velocity, canvas units per second in the view's frame.
    Vec2 velocity() const { return velocity_; }

    // The content's extent in the view's local frame.
    UiRect contentBounds() const;
    // How far the content must move (in the view's frame) to sit within bounds; 0 when it does.
    Vec2 constrainOffset() const;
    // Moves the content into bounds, at once or by springing back.
    void restrictWithinBounds(bool instant);
    // Moves the content by `delta` in the view's frame, as far as the allowed axes go.
    void moveContent(Vec2 delta);

    // 0..1 along each scrollable axis: 0 at the top / left, 1 at the bottom / right.
    Vec2 dragAmount() const;
    void setDragAmount(float x, float y);
    // Back to the top-left, standing still.
    void resetPosition();

    bool clipsChildren() const override { return clipping_; }
    const char* typeName() const override { return "ScrollView"; }
    void lateUpdate() override;
    void onDisable() override;

protected:
    bool handlesDrag() const override { return true; }
    bool handlesScroll() const override { return true; }
    void onDragStart(Vec2 canvasPoint) override;
    void onDrag(Vec2 canvasDelta, Vec2 canvasPoint) override;
    void onDragEnd() override;
    void onScrollWheel(float notches) override;

private:
    Vec2 allowed(Vec2 v) const;

    Movement movement_ = Movement::Vertical;
    Ref<GameObject> content_;
    bool clipping_ = true;
    float damping_ = 8;
    float spring_ = 14;
    float wheelStep_ = 80;
    bool dragging_ = false;
    bool movedThisFrame_ = false;
    Vec2 velocity_;
};

}  // namespace ts
