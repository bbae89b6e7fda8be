#include "engine/ui/ui_scale.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace ts {
namespace {

// A container reaches across this share of the canvas's width or height.
constexpr float kContainerShare = 0.9f;
// An element drawn over one of its canvas at least this many times its area rides on it,
// when at least this share of it lies over that one.
constexpr float kRiderArea = 2.5f;
constexpr float kRiderShare = 0.1f;
// Canvas units by which each of two elements may come over the other as they grow.
constexpr float kSlack = 12;
// Two elements that share less than this of the smaller one's area stand apart.
constexpr float kOverShare = 0.5f;

constexpr UiRect kCanvas{0, 0, Canvas::kWidth, Canvas::kHeight};

// Objects laid out over every world: while there are none, localUiMatrix asks no world.
std::size_t gLaidOut = 0;

// The canvas-unit bounds of the visible widgets of `object`'s tree (none: nullopt).
std::optional<UiRect> treeBounds(const GameObject& object, const UiMatrix& m, float alpha = 1) {
    std::optional<UiRect> bounds;
    bool clips = false;  // what lies under a scroll view shows only inside it
    const std::vector<Widget*> widgets = object.getComponents<Widget>();
    for (const Widget* w : widgets) {
        if (!w->isActiveAndEnabled() || alpha * w->alpha() <= 0)
            continue;
        const UiRect r = m.mapRect(w->localRect());
        bounds = bounds ? UiRect::united(*bounds, r) : r;
        clips = clips || w->clipsChildren();
    }
    if (clips)
        return bounds;
    // Children fade with the first widget of their parent, as the canvas draws them.
    const float childAlpha = widgets.empty() ? alpha : alpha * widgets.front()->alpha();
    if (childAlpha <= 0)
        return bounds;
    for (const GameObject* child : object.transform().children()) {
        if (!child->activeInHierarchy() || child->getComponent<Canvas>())
            continue;
        if (std::optional<UiRect> b = treeBounds(*child, m * localUiMatrix(*child), childAlpha))
            bounds = bounds ? UiRect::united(*bounds, *b) : *b;
    }
    return bounds;
}

// Where along one axis an element of [lo, hi] grows from on a canvas of `size`: the point that
// splits it as its two margins split their sum, so both margins shrink alike.
float growFrom(float lo, float hi, float size) {
    const float before = std::max(0.0f, lo), after = std::max(0.0f, size - hi);
    if (before + after <= 0)
        return (lo + hi) / 2;
    return lo + (hi - lo) * before / (before + after);
}

// The factor at which two spans of one axis, each growing about its own point, meet: 0 when they
// overlap, and "never" (a large number) when they do not face each other on this axis.
float meetingFactor(float aLo, float aHi, float aFrom, float bLo, float bHi, float bFrom) {
    constexpr float kNever = 1e9f;
    if (aHi <= bLo) {
        const float reach = (aHi - aFrom) + (bFrom - bLo);
        return reach > 0 ? (bFrom - aFrom) / reach : kNever;
    }
    if (bHi <= aLo) {
        const float reach = (bHi - bFrom) + (aFrom - aLo);
        return reach > 0 ? (aFrom - bFrom) / reach : kNever;
    }
    return 0;
}

// Two elements that overlap a little at their own size (a panel's edge under a counter in the
// corner) are read as meeting where the smaller one's edge is: the larger one's rect is cut back
// there, on the axis where they overlap least. False when they overlap more than that (one lies
// over the other: a badge, or a panel over the screen behind it), which holds neither back.
bool separate(UiRect& a, UiRect& b) {
    const UiRect shared = UiRect::intersection(a, b);
    if (shared.empty())
        return true;
    const bool aSmaller = a.w * a.h < b.w * b.h;
    const UiRect& small = aSmaller ? a : b;
    UiRect& large = aSmaller ? b : a;
    if (shared.w * shared.h >= kOverShare * small.w * small.h)
        return false;
    if (shared.w < shared.h) {
        large = large.left() < small.left()
                    ? UiRect::fromEdges(large.left(), large.top(), small.left(), large.bottom())
                    : UiRect::fromEdges(small.right(), large.top(), large.right(), large.bottom());
    } else {
        large = large.top() < small.top()
                    ? UiRect::fromEdges(large.left(), large.top(), large.right(), small.top())
                    : UiRect::fromEdges(large.left(), small.bottom(), large.right(), large.bottom());
    }
    return !large.empty();
}

}  // namespace

UiScale::~UiScale() {
    gLaidOut -= extra_.size();
}

void UiScale::setFactor(float factor) {
    factor_ = std::isfinite(factor) ? std::clamp(factor, 1.0f, 2.0f) : 1.0f;
}

void UiScale::layOut() {
    const std::uint64_t frame = world_.time().frameCount();
    if (frame == frame_ && laidOutFactor_ == factor_)
        return;
    frame_ = frame;
    laidOutFactor_ = factor_;
    gLaidOut -= extra_.size();
    extra_.clear();
    if (factor_ <= 1)
        return;
    std::vector<Element> elements;
    for (const Canvas* canvas : Canvas::inDrawOrder(world_))
        collect(*canvas, canvas->gameObject(), {}, elements);
    // A small element drawn over a larger one (a badge, a tag, a timer on its button) rides it:
    // it takes the larger one's growth, so it stays where it was on it.
    for (std::size_t j = 0; j < elements.size(); ++j) {
        const float area = elements[j].bounds.w * elements[j].bounds.h;
        for (std::size_t i = j; i-- > 0;) {
            const Element& host = elements[i];
            const UiRect shared = UiRect::intersection(host.bounds, elements[j].bounds);
            if (host.host < 0 && host.canvas == elements[j].canvas &&
                host.bounds.w * host.bounds.h >= kRiderArea * area && !shared.empty() &&
                shared.w * shared.h >= kRiderShare * area) {
                elements[j].host = static_cast<int>(i);
                break;
            }
        }
    }
    // Each other element as large as the factor, the canvas and its neighbours let it be: two
    // that stand apart grow only until they would meet (one that already overlaps another at its
    // own size, such as a panel over the screen behind it, is not held back by it).
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Element& a = elements[i];
        if (a.host >= 0)
            continue;
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            Element& b = elements[j];
            if (b.host >= 0)
                continue;
            // Edges are let overlap by a hair: the corner of a title may brush a button.
            UiRect ra = a.bounds.expanded(-kSlack, -kSlack, -kSlack, -kSlack),
                   rb = b.bounds.expanded(-kSlack, -kSlack, -kSlack, -kSlack);
            // On one canvas two that overlap at their own size were laid out to: they grow
            // over each other as they did. Across canvases (a counter over every screen) they
            // are kept from covering more of each other than they did.
            const bool apart =
                a.canvas == b.canvas ? UiRect::intersection(a.bounds, b.bounds).empty() : separate(ra, rb);
            if (!apart)
                continue;
            const float meet =
                std::max(meetingFactor(ra.left(), ra.right(), a.from.x, rb.left(), rb.right(), b.from.x),
                         meetingFactor(ra.top(), ra.bottom(), a.from.y, rb.top(), rb.bottom(), b.from.y));
            a.factor = std::min(a.factor, meet);
            b.factor = std::min(b.factor, meet);
        }
    }
    for (const Element& e : elements) {
        const Element& grows = e.host >= 0 ? elements[static_cast<std::size_t>(e.host)] : e;
        if (grows.factor <= 1.0001f)
            continue;
        const UiMatrix grow = UiMatrix::translation(grows.from) *
                              UiMatrix::trs({}, 0, {grows.factor, grows.factor}) *
                              UiMatrix::translation(-grows.from);
        extra_[e.object] = e.parentMatrix.inverse() * grow * e.parentMatrix;
    }
    gLaidOut += extra_.size();
}

void UiScale::collect(const Canvas& canvas, const GameObject& parent, const UiMatrix& parentMatrix,
                      std::vector<Element>& out) const {
    for (const GameObject* child : parent.transform().children()) {
        if (!child->activeInHierarchy() || child->getComponent<Canvas>())
            continue;
        const UiMatrix m = parentMatrix * localUiMatrix(*child);
        const std::optional<UiRect> bounds = treeBounds(*child, m);
        // Nothing visible, or all of it off the canvas (a panel slid out): nothing to lay out.
        if (!bounds || bounds->empty() || UiRect::intersection(*bounds, kCanvas).empty())
            continue;
        if (bounds->w >= kContainerShare * Canvas::kWidth || bounds->h >= kContainerShare * Canvas::kHeight) {
            collect(canvas, *child, m, out);
            continue;
        }
        const float fit = std::min({factor_, Canvas::kWidth / bounds->w, Canvas::kHeight / bounds->h});
        const Vec2 from{growFrom(bounds->left(), bounds->right(), Canvas::kWidth),
                        growFrom(bounds->top(), bounds->bottom(), Canvas::kHeight)};
        out.push_back({&canvas, child, parentMatrix, *bounds, from, fit});
    }
}

const UiMatrix* UiScale::extraFrame(const GameObject& object) const {
    auto it = extra_.find(&object);
    return it == extra_.end() ? nullptr : &it->second;
}

// How the element frames reach every frame of the UI.
bool uiScaleLaidOut() {
    return gLaidOut > 0;
}

}  // namespace ts
