#pragma once
// UiScale: the interface drawn larger (world.system<UiScale>()), by a factor from 1 to 2, while
// every screen still fits the canvas. Once a frame (the first canvas to update lays it out) each
// live canvas's tree is read as elements and containers:
//   - a container is an object whose visible widgets reach across most of the canvas's width or
//     height (a screen's root, a full-screen dimmer, a bar along an edge): it keeps its size, and
//     its children are read in turn;
//   - an element is any other object with visible widgets (a button, a corner group, a panel):
//     it is drawn `factor` times as large, or as large as the canvas takes when that is less, about
//     the point that splits it as its margins split the free space, so a corner button grows away
//     from its corner, a centred panel about its centre, and nothing grows off the canvas; two
//     elements (on any canvas) that stand apart grow only until they would meet, two that touch
//     only until they would come further over each other, and a small one drawn over a larger
//     one of its canvas (a badge, a tag) rides it, growing with it.
// The larger frame is part of each object's local frame (localUiMatrix), so drawing, hit tests,
// a widget's canvasRect and the pointer all agree. At factor 1 nothing is laid out and the frames
// are exactly the Transforms'.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui_geometry.h"

namespace ts {

class Canvas;
class GameObject;

class UiScale : public System {
public:
    explicit UiScale(World& world) : world_(world) {}
    ~UiScale() override;

    float factor() const { return factor_; }
    // Held to 1..2; a value that is not a number reads as 1.
    void setFactor(float factor);

    // Lays the live canvases out for the factor, once a frame (again at once when the factor
    // changed since).
    void layOut();

    // The frame `object` is drawn in over its Transform's, in its parent's units; nullptr for
    // none (every object at factor 1).
    const UiMatrix* extraFrame(const GameObject& object) const;

private:
    struct Element {
        const Canvas* canvas = nullptr;
        const GameObject* object = nullptr;
        UiMatrix parentMatrix;  // the parent's frame → canvas units
        UiRect bounds;          // canvas units, at its own size
        Vec2 from;              // the point it grows about
        float factor = 1;
        int host = -1;  // the element it rides on, or -1
    };
    void collect(const Canvas& canvas, const GameObject& parent, const UiMatrix& parentMatrix,
                 std::vector<Element>& out) const;

    World& world_;
    float factor_ = 1;
    float laidOutFactor_ = 1;
    std::uint64_t frame_ = ~std::uint64_t{0};
    std::unordered_map<const GameObject*, UiMatrix> extra_;
};

// Some object of some world is laid out larger (a quick test before asking its world).
bool uiScaleLaidOut();

}  // namespace ts
