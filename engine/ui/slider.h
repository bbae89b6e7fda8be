#pragma once
// Slider: a value 0..1 along the widget's rect, set by pressing and dragging
// anywhere on it. A thumb object (optional) is kept at the value's place and a
// foreground sprite (optional, filled) shows the value as its fill amount.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/widget.h"

namespace ts {

class Slider : public Widget {
public:
    enum class Direction { LeftToRight, BottomToTop };

    Slider() : Widget(true) {}

    // Raised with the new value whenever it changes (by the pointer or by setValue).
    Event<float> onChange;

    float value() const { return value_; }
    void setValue(float value);
    // 0: continuous; n ≥ 2: the value snaps to n evenly spaced steps.
    void setNumberOfSteps(int steps) { steps_ = steps; }
    Direction direction() const { return direction_; }
    void setDirection(Direction d) { direction_ = d; }
    // The thumb: a child object placed at the value along the middle of the rect.
    void setThumb(GameObject* thumb) { thumb_ = thumb; }
    void setForeground(UISprite* sprite) { foreground_ = sprite; }

    // The value a canvas point stands for.
    float valueAt(Vec2 canvasPoint) const;

    const char* typeName() const override { return "Slider"; }
    void start() override { sync(); }
    void lateUpdate() override { sync(); }

protected:
    bool handlesPress() const override { return true; }
    bool handlesDrag() const override { return true; }
    bool dragsAtOnce() const override { return true; }
    void onDragStart(Vec2 p) override { setValue(valueAt(p)); }
    void onDrag(Vec2, Vec2 p) override { setValue(valueAt(p)); }

private:
    void sync();

    float value_ = 0;
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<GameObject> thumb_;
    Ref<UISprite> foreground_;
};

}  // namespace ts
