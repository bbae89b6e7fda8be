#pragma once
// Canvas: the root of a widget tree. The UI is laid out on a 1920×1080 canvas
// (origin top-left, y down) that is letterboxed into the output: one uniform
// scale, min(w / 1920, h / 1080), and centred, so bars fill the rest.
//
// Each frame the first live canvas to update hands the pointer to every canvas
// (UiPointer) and moves the keyboard's and controller's focus (UiFocus), and each canvas draws its tree in a
// Renderer overlay after the cameras; a higher sorting order draws later and is hit first. Without a render
// device nothing is drawn, and layout, hit tests and clicks work the same.
//
// Screen positions (Input) have their origin at the bottom-left with y up; output
// pixels (RenderDevice) at the top-left with y down.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/render_device.h"
#include "engine/ui/ui_geometry.h"

namespace ts {

class Widget;

// A widget as the canvas walks its tree.
struct UiNode {
    Widget* widget = nullptr;
    UiMatrix matrix;  // local → canvas units
    float alpha = 1;  // final alpha
    UiRect clip;      // where it may draw and be hit, canvas units
    bool visible = false;
};

class Canvas : public Component {
public:
    static constexpr float kWidth = 1920, kHeight = 1080;
    // Overlay order of sorting order 0 (the UI draws above anything ordered lower).
    static constexpr int kOverlayOrder = 1000;

    // output = canvas · scale + offset
    struct Letterbox {
        float scale = 1;
        Vec2 offset;
    };
    static Letterbox letterbox(Vec2 outputSize);
    static Vec2 canvasToOutput(Vec2 canvasPoint, Vec2 outputSize);
    static Vec2 outputToCanvas(Vec2 outputPoint, Vec2 outputSize);
    static Vec2 canvasToScreen(Vec2 canvasPoint, Vec2 screenSize);
    static Vec2 screenToCanvas(Vec2 screenPoint, Vec2 screenSize);
    // The same, against the world's Input screen size.
    Vec2 canvasToScreen(Vec2 canvasPoint) const;
    Vec2 screenToCanvas(Vec2 screenPoint) const;

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    // The tree's widgets in draw order; hidden ones only when asked (with visible false).
    std::vector<UiNode> nodes(bool includeHidden = false) const;
    // The widget the pointer would hit at a canvas point: the last drawn visible
    // raycast target containing it, not clipped away; nullptr for none.
    Widget* hitTest(Vec2 canvasPoint) const;
    // Draws the tree into `device` (the overlay calls this).
    void draw(RenderDevice& device) const;

    // Live canvases, lowest sorting order first (draw order); ties in creation order.
    static std::vector<Canvas*> inDrawOrder(World& world);
    // Over every canvas, top first.
    static Widget* hitTestAll(World& world, Vec2 canvasPoint);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void addOverlay();
    void removeOverlay();

    int sortingOrder_ = 0;
    int overlay_ = 0;
};

}  // namespace ts
