#pragma once
// Widget: the base of everything on a canvas. A widget is a rectangle of `size`
// canvas units placed so that its `pivot` sits at its object's origin; the
// object's Transform gives that origin (local position x, y in canvas units from
// the parent object's origin, y down), its turn (local z angle, degrees,
// counter-clockwise on screen) and scale (x, y). Objects without widgets in
// between pass their transforms through, so a widget's local position is relative
// to its parent widget's pivot.
//
// Draw order is depth-first hierarchy order below the Canvas (components of one
// object in the order they were added, then the children); hit tests go the
// other way, so the widget drawn last is hit first. Hidden widgets — inactive,
// disabled or fully transparent — are neither drawn nor hit, and neither is any
// part of a widget clipped away by a ScrollView above it.
#include <span>
#include <string>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/render_device.h"
#include "engine/ui/ui_geometry.h"

namespace ts {

class Canvas;
struct Picture;

// Everything a widget needs to draw itself: the device, the canvas → output map,
// and the widget's own local → canvas map and final alpha, filled in by the canvas.
struct UiDraw {
    RenderDevice& device;
    float scale = 1;  // output pixels per canvas unit
    Vec2 offset;      // output position of the canvas origin
    UiMatrix matrix;  // the widget's local frame → canvas units
    float alpha = 1;  // the widget's alpha times every alpha above it
    RectI clip;       // where the canvas lets it draw, output pixels

    Vec2 toOutput(Vec2 local) const { return matrix.apply(local) * scale + offset; }
    // Narrows drawing to a local rect (its bounding box on the output) within the
    // canvas's clip, until restoreClip().
    void clipTo(const UiRect& local) const;
    void restoreClip() const { device.setClip(clip); }
    // Draws triangles given in the widget's local frame (positions are mapped in a copy).
    void triangles(const Picture* picture, std::span<const Vertex> local, std::span<const int> indices) const;
    // The picture over a local rect; `uv` picks the part of the picture (0..1, top-left origin).
    void quad(const Picture* picture, const UiRect& local, Color color,
              const UiRect& uv = {0, 0, 1, 1}) const;
};

class Widget : public Component {
public:
    // Size in canvas units.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    // Where the object's origin sits in the rect: (0, 0) top-left, (1, 1) bottom-right.
    // Default (0.5, 0.5), the centre.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    // The object's local position (x, y), canvas units relative to the parent's origin.
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 position);

    // 0..1; multiplies down the tree (an object's alpha is that of its first widget).
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = clamp01(alpha); }
    // This widget's alpha times every alpha above it.
    float finalAlpha() const;

    // Whether the pointer stops here. Buttons, sliders, scroll views and text inputs
    // are targets by default; labels and sprites are not (set it to make a sprite
    // block what lies under it).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // The canvas this widget is drawn on (the nearest above it), or nullptr.
    Canvas* canvas() const;
    // Live (active, enabled), on a live canvas, and not fully transparent.
    bool visible() const;
    // Position in its canvas's draw order (0 first); -1 when on no canvas.
    int depth() const;

    // The rect in the widget's own frame (pivot at the origin), before padding.
    virtual UiRect localRect() const;
    // The part of the local frame the pointer hits (the local rect unless a widget
    // pads it).
    virtual UiRect hitRect() const { return localRect(); }
    // Local frame → canvas units.
    UiMatrix canvasMatrix() const;
    // The bounding box of the widget in canvas units.
    UiRect canvasRect() const { return canvasMatrix().mapRect(localRect()); }

    // What the widget shows as text, for scripts and dumps ("" for most widgets).
    virtual std::string displayText() const { return ""; }
    // The kind of widget, as dumps name it ("Label", "Button" …).
    virtual const char* typeName() const { return "Widget"; }

    virtual void draw(UiDraw&) {}
    // Whether what lies below this widget's object is clipped to its rect (scroll views).
    virtual bool clipsChildren() const { return false; }

protected:
    Widget() = default;
    explicit Widget(bool raycastTarget) : raycastTarget_(raycastTarget) {}

    // --- the pointer (UiPointer calls these) ----------------------------------------
    // A widget that handles presses takes presses and clicks from the widgets hit
    // inside it; one that handles drags takes the drags. The first handler at or
    // above the widget hit is the one used.
    virtual bool handlesPress() const { return false; }
    virtual bool handlesDrag() const { return false; }
    // Drags at once on press (a slider); otherwise after the pointer has moved a little.
    virtual bool dragsAtOnce() const { return false; }
    virtual bool handlesScroll() const { return false; }
    virtual void onPointerPress(bool /*down*/, Vec2 /*canvasPoint*/) {}
    // Pressed and released inside, without a drag in between.
    virtual void onPointerClick() {}
    virtual void onPointerHover(bool /*over*/) {}
    virtual void onSelected(bool /*selected*/) {}
    // Whether a tap selects this widget (text inputs).
    virtual bool selectable() const { return false; }
    virtual void onDragStart(Vec2 /*canvasPoint*/) {}
    virtual void onDrag(Vec2 /*canvasDelta*/, Vec2 /*canvasPoint*/) {}
    virtual void onDragEnd() {}
    // Wheel notches, positive away from the player.
    virtual void onScrollWheel(float /*notches*/) {}

private:
    friend class UiPointer;

    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    float alpha_ = 1;
    bool raycastTarget_ = false;
};

// The frame a Transform's local values describe, in canvas units.
UiMatrix localUiMatrix(const GameObject& object);
// An object's local frame → canvas units (identity for the canvas's own object).
UiMatrix objectCanvasMatrix(const GameObject& object);
// The intersection of two output rects (zero size when they do not meet).
RectI intersect(const RectI& a, const RectI& b);

}  // namespace ts
