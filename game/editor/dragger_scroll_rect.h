#pragma once
// DraggerScrollRect: the elastic limits of a list that is dragged up and down (the map grid). A
// drag anywhere on it moves the list's content; once let go, content pulled above its lower limit
// or below its upper limit glides back to it in about `smoothTime`.
//
// The editor's lists count y upwards, as their layout does (the card under another sits 500
// lower, at y − 500); the canvas counts y downwards. listY and listPosition convert.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/widget.h"

namespace ts {
class GameObject;
}

namespace ts::game {

// An object's y in a list's upward count, and the local position of (x, y) in it.
float listY(const GameObject& object);
inline Vec3 listPosition(float x, float y) {
    return {x, -y, 0};
}

class DraggerScrollRect : public Widget {
public:
    DraggerScrollRect() : Widget(true) {}

    float limitUp = 0;         // the content's y never rests below this
    float limitDown = 0;       // nor above this (set by the grid: 500 per card)
    Ref<GameObject> rectList;  // the content
    bool drag = false;         // between drag begin and drag end
    float smoothTime = 0.1f;   // seconds
    Vec3 velocity{2, 2, 2};    // the smoothing's state, carried from frame to frame

    const char* typeName() const override { return "DraggerScrollRect"; }
    bool clipsChildren() const override { return true; }
    void update() override;

protected:
    bool handlesDrag() const override { return true; }
    bool handlesScroll() const override { return true; }
    void onDragStart(Vec2) override { drag = true; }
    void onDrag(Vec2 canvasDelta, Vec2) override;
    void onDragEnd() override { drag = false; }
    void onScrollWheel(float notches) override;

private:
    void moveBy(float canvasDy);
};

}  // namespace ts::game
