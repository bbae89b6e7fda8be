/*
 * Places child objects one after another along an axis and keeps them placed as they change.
 * children() takes a snapshot of the children to place and their local rects; layout() measures
 * it, may resize the box, moves the children and stores the snapshot, and lateUpdate() lays out
 * again when a fresh snapshot or the box's size differs. Gap, padding and alignment are not in
 * that comparison, so a change to them needs a call to layout().
 */
#include "engine/ui/box_layout.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace ts {

std::vector<BoxLayout::Placed> BoxLayout::children() const {
    std::vector<Placed> out;
    for (GameObject* child : transform().children()) {
        if (child->destroying() || !child->activeSelf())
            continue;
        const Widget* w = child->getComponent<Widget>();
        out.push_back({child, w ? w->localRect() : UiRect{}});
    }
    return out;
}

void BoxLayout::layout() {
    for (GameObject* child : transform().children()) {
        if (BoxLayout* inner = child->getComponent<BoxLayout>(); inner && child->activeSelf())
            inner->layout();
    }
    // Taken after the inner boxes have settled, since fitting may have changed their rects.
    const std::vector<Placed> placed = children();
    const bool column = axis_ == Axis::Column;
    // Along the axis is "main", across it is "cross"; a row is a column with x and y swapped.
    auto main = [column](Vec2 v) { return column ? v.y : v.x; };
    auto cross = [column](Vec2 v) { return column ? v.x : v.y; };
    const float padStart = column ? padding_.top : padding_.left;
    const float padEnd = column ? padding_.bottom : padding_.right;
    const float padCrossStart = column ? padding_.left : padding_.top;
    const float padCrossEnd = column ? padding_.right : padding_.bottom;

    auto extent = [](const UiRect& r) { return Vec2{r.w, r.h}; };
    float length = 0, widest = 0;
    for (const Placed& p : placed) {
        length += main(extent(p.rect));
        widest = std::max(widest, cross(extent(p.rect)));
    }
    // With no children, size() - 1 would wrap round to a huge unsigned number.
    if (placed.size() > 1)
        length += gap_ * static_cast<float>(placed.size() - 1);
    contentSize_ = column ? Vec2{widest + padCrossStart + padCrossEnd, length + padStart + padEnd}
                          : Vec2{length + padStart + padEnd, widest + padCrossStart + padCrossEnd};
    if (fitContent_)
        setSize(contentSize_);

    // Read after setSize, so a fitted box places its children in its new rect.
    const UiRect r = localRect();
    const float mainStart = (column ? r.top() : r.left()) + padStart;
    const float mainRoom = main(size()) - padStart - padEnd;
    const float crossStart = (column ? r.left() : r.top()) + padCrossStart;
    const float crossRoom = cross(size()) - padCrossStart - padCrossEnd;
    auto share = [](Align a) { return a == Align::Start ? 0.0f : a == Align::Center ? 0.5f : 1.0f; };

    // A run of 300 in a room of 500 starts 100 in when centred and 200 in at End; a run longer
    // than the room gets a negative shift and sticks out before the start.
    float at = mainStart + (mainRoom - (main(contentSize_) - padStart - padEnd)) * share(justify_);
    for (const Placed& p : placed) {
        // The origin goes where the rect's start edge lands on `at`.
        const Vec2 size = extent(p.rect), start{p.rect.left(), p.rect.top()};
        // A child 100 high with its top at -50 gets its origin at 70 when `at` is 20.
        const float m = at - main(start);
        const float c = crossStart + (crossRoom - cross(size)) * share(align_) - cross(start);
        Transform& t = p.object->transform();
        t.setLocalPosition({column ? Vec2{c, m} : Vec2{m, c}, t.localPosition().z});
        at += main(size) + gap_;
    }
    laidOut_ = placed;
    laidOutSize_ = size();
}

void BoxLayout::lateUpdate() {
    const std::vector<Placed> now = children();
    // The counts are compared first because std::equal reads as many entries from laidOut_ as
    // `now` has.
    const bool same =
        now.size() == laidOut_.size() && size() == laidOutSize_ &&
        std::equal(now.begin(), now.end(), laidOut_.begin(),
                   [](const Placed& a, const Placed& b) { return a.object == b.object && a.rect == b.rect; });
    if (!same)
        layout();
}

}  // namespace ts
