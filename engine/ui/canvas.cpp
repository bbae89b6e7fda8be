/*
 * Flattens a canvas's object tree into a list of widgets and serves both drawing and pointer hits
 * from it. walk() carries matrix, alpha and clip down from parent to child; draw() goes through
 * the resulting nodes forwards and hitTest() backwards, so what is drawn last is hit first. While
 * enabled, a canvas has an overlay in the Renderer that calls draw() and an entry in the world's
 * CanvasList, which inDrawOrder() reads; onDisable() takes both away.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_focus.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_scale.h"
#include "engine/ui/ui_skin.h"
#include "engine/ui/widget.h"

namespace ts {
namespace {

constexpr UiRect kCanvasRect{0, 0, Canvas::kWidth, Canvas::kHeight};

// Depth first: an object's widgets come before those of its children, and earlier children before
// later ones. A widget gets the clip handed down to its object; the rect of a clipping widget
// narrows only the children's.
void walk(const GameObject& object, const UiMatrix& parent, float parentAlpha, const UiRect& clip, bool root,
          bool canvasLive, bool includeHidden, std::vector<UiNode>& out) {
    const bool active = object.activeInHierarchy();
    if (!active && !includeHidden)
        return;
    // The canvas's own object is the canvas origin, wherever its transform puts it.
    const UiMatrix m = root ? UiMatrix{} : parent * localUiMatrix(object);
    const std::vector<Widget*> widgets = object.getComponents<Widget>();
    UiRect childClip = clip;
    for (Widget* w : widgets) {
        const float a = parentAlpha * w->alpha();
        const bool visible = canvasLive && w->isActiveAndEnabled() && a > 0;
        if (visible || includeHidden)
            out.push_back({w, m, a, clip, visible});
        if (w->clipsChildren() && w->isActiveAndEnabled()) {
            childClip = UiRect::intersection(childClip, m.mapRect(w->localRect()));
        }
    }
    // Children take the alpha of the object's first widget only: with widgets at 0.5 and 0.8 under
    // a parent alpha of 1, the nodes get 0.5 and 0.8 and the children start from 0.5.
    const float childAlpha = widgets.empty() ? parentAlpha : parentAlpha * widgets.front()->alpha();
    for (const GameObject* child : object.transform().children()) {
        if (child->getComponent<Canvas>())
            continue;  // a tree of its own
        walk(*child, m, childAlpha, childClip, false, canvasLive, includeHidden, out);
    }
}

// Edges round outwards so that partly covered pixels stay in: at scale 0.5 and offset 0, left 3
// and right 7 map to 1.5 and 3.5 and give pixel 1 with width 3.
RectI toOutputRect(const UiRect& r, const Canvas::Letterbox& box) {
    const float l = std::floor(r.left() * box.scale + box.offset.x),
                t = std::floor(r.top() * box.scale + box.offset.y);
    const float rt = std::ceil(r.right() * box.scale + box.offset.x);
    const float b = std::ceil(r.bottom() * box.scale + box.offset.y);
    return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(std::max(0.0f, rt - l)),
            static_cast<int>(std::max(0.0f, b - t))};
}

}  // namespace

Canvas::Letterbox Canvas::letterbox(Vec2 outputSize) {
    // An output of 1280x1024 gives min(0.667, 0.948) = 0.667, so the canvas covers 1280x720 with
    // bars of 152 above and below.
    const float scale = std::max(0.0f, std::min(outputSize.x / kWidth, outputSize.y / kHeight));
    return {scale, {(outputSize.x - kWidth * scale) * 0.5f, (outputSize.y - kHeight * scale) * 0.5f}};
}

Vec2 Canvas::canvasToOutput(Vec2 p, Vec2 outputSize) {
    const Letterbox box = letterbox(outputSize);
    return p * box.scale + box.offset;
}

Vec2 Canvas::outputToCanvas(Vec2 p, Vec2 outputSize) {
    const Letterbox box = letterbox(outputSize);
    // An output with no area has scale 0, which can't be divided by.
    if (box.scale <= 0)
        return {};
    return (p - box.offset) / box.scale;
}

Vec2 Canvas::canvasToScreen(Vec2 p, Vec2 screenSize) {
    const Vec2 out = canvasToOutput(p, screenSize);
    return {out.x, screenSize.y - out.y};
}

Vec2 Canvas::screenToCanvas(Vec2 p, Vec2 screenSize) {
    return outputToCanvas({p.x, screenSize.y - p.y}, screenSize);
}

Vec2 Canvas::canvasToScreen(Vec2 p) const {
    return canvasToScreen(p, world().system<Input>().screenSize());
}
Vec2 Canvas::screenToCanvas(Vec2 p) const {
    return screenToCanvas(p, world().system<Input>().screenSize());
}

void Canvas::setSortingOrder(int order) {
    if (order == sortingOrder_)
        return;
    sortingOrder_ = order;
    // The renderer was given the order when the overlay was added, so the overlay is added anew. A
    // disabled canvas has none and uses the new order in onEnable().
    if (overlay_) {
        removeOverlay();
        addOverlay();
    }
}

std::vector<UiNode> Canvas::nodes(bool includeHidden) const {
    std::vector<UiNode> out;
    walk(gameObject(), {}, 1, kCanvasRect, true, isActiveAndEnabled(), includeHidden, out);
    return out;
}

Widget* Canvas::hitTest(Vec2 p) const {
    const std::vector<UiNode> all = nodes();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (!it->visible || !it->widget->raycastTarget() || !it->clip.contains(p))
            continue;
        // The clip is in canvas units but hitRect() is in the widget's own, so the point goes back
        // through the inverse matrix.
        if (it->widget->hitRect().contains(it->matrix.inverse().apply(p)))
            return it->widget;
    }
    return nullptr;
}

void Canvas::draw(RenderDevice& device) const {
    const Letterbox box =
        letterbox({static_cast<float>(device.width()), static_cast<float>(device.height())});
    std::optional<UiRect> clip;
    RectI outputClip;
    for (const UiNode& n : nodes()) {
        if (n.clip.empty())
            continue;
        // The device's clip is set only when it changes; the empty optional makes the first drawn
        // node set it.
        if (!clip || !(*clip == n.clip)) {
            clip = n.clip;
            outputClip = toOutputRect(n.clip, box);
            device.setClip(outputClip);
        }
        UiDraw d{device, box.scale, box.offset, n.matrix, n.alpha, outputClip};
        n.widget->draw(d);
    }
    // Left set, the last clip would cut whatever is drawn next.
    device.setClip(std::nullopt);
}

namespace {

// The world's live canvases in the order they came alive: asked for every frame by
// the pointer, so kept as a list instead of searched for among all components.
struct CanvasList : System {
    explicit CanvasList(World&) {}
    std::vector<Ref<Canvas>> live;
};

}  // namespace

std::vector<Canvas*> Canvas::inDrawOrder(World& world) {
    std::vector<Canvas*> all;
    for (const Ref<Canvas>& c : world.system<CanvasList>().live) {
        if (Canvas* canvas = c.get(); canvas && canvas->isActiveAndEnabled())
            all.push_back(canvas);
    }
    // Stable, so equal orders keep the order of enabling; a canvas turned off and on again moves
    // behind its equals in the list.
    std::stable_sort(all.begin(), all.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return all;
}

Widget* Canvas::hitTestAll(World& world, Vec2 p) {
    const std::vector<Canvas*> all = inDrawOrder(world);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (Widget* hit = (*it)->hitTest(p))
            return hit;
    }
    return nullptr;
}

void Canvas::awake() {
    registerUiSkin();
}
void Canvas::onEnable() {
    addOverlay();
    auto& live = world().system<CanvasList>().live;
    std::erase_if(live, [](const Ref<Canvas>& c) { return !c; });
    live.push_back(this);
}

void Canvas::onDisable() {
    removeOverlay();
    std::erase(world().system<CanvasList>().live, Ref<Canvas>(this));
}
void Canvas::update() {
    world().system<UiScale>().layOut();
    world().system<UiPointer>().process();
    world().system<UiFocus>().process();
}

void Canvas::addOverlay() {
    // The callback holds a Ref instead of `this`, so a call after the canvas is gone draws
    // nothing.
    Ref<Canvas> self(this);
    overlay_ =
        world().system<Renderer>().addOverlay(kOverlayOrder + sortingOrder_, [self](RenderDevice& device) {
            if (const Canvas* c = self.get())
                c->draw(device);
        });
}

void Canvas::removeOverlay() {
    if (!overlay_)
        return;
    if (Renderer* r = world().findSystem<Renderer>())
        r->removeOverlay(overlay_);
    overlay_ = 0;
}

}  // namespace ts
