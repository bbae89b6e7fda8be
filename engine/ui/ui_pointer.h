#pragma once
// UiPointer: the one pointer the UI answers to, dispatched over every canvas once
// a frame. The pointer is the left mouse button, or touch 0 when the mouse is not
// pressed; a press and a release that arrive in the same frame still make a tap.
//
//   press    the top visible raycast target under the pointer is hit; the first
//            widget at or above it that handles presses is pressed, the first that
//            handles drags will take drags. Pressing anywhere else deselects.
//   drag     a slider drags at once; anything else once the pointer has moved
//            kDragThreshold canvas units, which cancels the press (no click).
//   release  a click when the release hits the widget that was pressed; a tap on
//            a selectable widget (a text input) selects it.
//   hover    the press handler under a free mouse pointer (no hover for touch).
//   keys     a key that stands in for a button presses it as a tap on its middle
//            would, and only where such a tap would reach it (shown, on top, under no
//            dialog). One press at a time: a key presses nothing while the pointer
//            holds a press, and the pointer presses nothing while a key holds one.
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_geometry.h"

namespace ts {

class Widget;

class UiPointer : public System {
public:
    // Canvas units the pointer moves before a press becomes a drag.
    static constexpr float kDragThreshold = 12;

    explicit UiPointer(World& world) : world_(world) {}

    // Reads Input and dispatches; runs once per frame however often it is called.
    void process();

    Widget* pressed() const { return pressed_.get(); }
    Widget* hovered() const { return hovered_.get(); }
    Widget* dragging() const { return dragging_ ? drag_.get() : nullptr; }
    Widget* selected() const { return selected_.get(); }
    // Selects (or, with nullptr, deselects) a widget as a tap would.
    void select(Widget* widget);
    // Where the pointer is, canvas units.
    Vec2 position() const { return position_; }
    // The raycast target under the pointer this frame (any, not only buttons), so
    // game input can leave alone what the UI takes.
    Widget* underPointer() const { return under_.get(); }
    // Whether the press being held began on a raycast target.
    bool pressStartedOnUi() const { return holding_ && pressHitUi_; }

    // Whether a tap on the middle of `widget` would press it.
    bool reachable(const Widget& widget) const;
    // A key goes down on `widget`: pressed as a tap would press it; false (and nothing
    // done) when a tap would not reach it or a press is already held.
    bool keyPress(Widget& widget);
    // The key lets go: the widget it pressed is released and, if it still shows, clicked.
    void keyRelease();
    // keyPress and keyRelease at once (a key that acts as it goes down).
    bool keyTap(Widget& widget);
    // The widget a key holds, or nullptr.
    Widget* keyHeld() const { return keyHeld_.get(); }

private:
    struct State {
        Vec2 screen;
        bool down = false, held = false, up = false, canceled = false;
    };
    State read();
    void pressAt(Vec2 p);
    void moveTo(Vec2 p);
    void releaseAt(Vec2 p, bool canceled);
    void setHovered(Widget* widget);

    World& world_;
    static constexpr std::uint64_t kIdleHitTestFrames = 10;
    std::uint64_t lastHitTest_ = 0;
    bool seen_ = false;    // a pointer has acted or moved at least once
    bool placed_ = false;  // position_ holds where the pointer was last frame
    std::uint64_t frame_ = 0;
    Vec2 position_;
    Vec2 pressPosition_;
    bool holding_ = false;
    bool dragging_ = false;
    bool pressCanceled_ = false;
    bool pressHitUi_ = false;
    int touchFinger_ = 0;
    bool usingTouch_ = false;
    Ref<Widget> pressed_, drag_, hovered_, selected_, under_;
    Ref<Widget> keyHeld_;
};

}  // namespace ts
