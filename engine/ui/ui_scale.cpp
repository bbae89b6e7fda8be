#include "engine/ui/ui_scale.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace ts {
namespace {

// A container reaches across this share of the canvas's width or height.
constexpr float kContainerShare = 0.9f;
// An element drawn over one of its canvas at least this many times its area rides on it,
// when at least this share of it lies over that one.
constexpr float kRiderArea = 2.5f;
constexpr float kRiderShare = 0.1f;
// Canvas units by which two elements may come further over each other as they grow: the corner
// of a title may brush a button.
constexpr float kSlack = 8;
// Two elements that share this much of the smaller one's area lie one over the other.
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
        UiRect local = w->localRect();
        // A text printed wider or taller than its label's rect takes the room it is printed in.
        if (const auto* label = dynamic_cast<const Label*>(w)) {
            const Vec2 printed = label->printedSize();
            const Vec2 grow{std::max(0.0f, printed.x - local.w) / 2, std::max(0.0f, printed.y - local.h) / 2};
            local = local.expanded(grow.x, grow.y, grow.x, grow.y);
        }
        const UiRect r = m.mapRect(local);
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

// The factor up to which two spans of one axis, each growing about its own point, come over
// each other by no more than they did at their own size and kSlack more ("never", a large
// number, when they do not grow towards each other).
float holdFactor(float aLo, float aHi, float aFrom, float bLo, float bHi, float bFrom) {
    if (aFrom > bFrom) {
        std::swap(aLo, bLo);
        std::swap(aHi, bHi);
        std::swap(aFrom, bFrom);
    }
    const float reach = (aHi - aFrom) + (bFrom - bLo);
    if (reach <= 0)
        return 1e9f;
    const float before = std::max(0.0f, aHi - bLo);
    return (bFrom - aFrom + before + kSlack) / reach;
}

// One lies over the other: they share at least kOverShare of the smaller one's area (a panel over
// the screen behind it), and neither holds the other back.
bool oneOverTheOther(const UiRect& a, const UiRect& b) {
    const UiRect shared = UiRect::intersection(a, b);
    return !shared.empty() && shared.w * shared.h >= kOverShare * std::min(a.w * a.h, b.w * b.h);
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
    // that stand apart grow only until they would meet, two that touch only until they would
    // come further over each other (one that lies over another, such as a panel over the screen
    // behind it, is not held back by it).
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Element& a = elements[i];
        if (a.host >= 0)
            continue;
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            Element& b = elements[j];
            if (b.host >= 0)
                continue;
            if (oneOverTheOther(a.bounds, b.bounds))
                continue;
            // Apart on an axis, they are held on the axes they are apart on; touching on both,
            // on either.
            const UiRect& p = a.bounds;
            const UiRect& q = b.bounds;
            const bool apartX = p.right() <= q.left() || q.right() <= p.left();
            const bool apartY = p.bottom() <= q.top() || q.bottom() <= p.top();
            const float onX = holdFactor(p.left(), p.right(), a.from.x, q.left(), q.right(), b.from.x);
            const float onY = holdFactor(p.top(), p.bottom(), a.from.y, q.top(), q.bottom(), b.from.y);
            const float meet = apartX == apartY ? std::max(onX, onY) : (apartX ? onX : onY);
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
