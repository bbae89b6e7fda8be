/*
 * Gives each child that counts the next cell by its running number and moves its origin there;
 * repositionCentred() then shifts the grid itself by half the span of the cells just counted.
 */
#include "engine/ui/grid.h"

#include "engine/core/game_object.h"

namespace ts {

void Grid::reposition() {
    int i = 0;
    for (GameObject* child : transform().children()) {
        if (child->destroying())
            continue;
        if (hideInactive_ && !child->activeSelf())
            continue;
        const int along = maxPerLine_ > 0 ? i % maxPerLine_ : i;
        const int line = maxPerLine_ > 0 ? i / maxPerLine_ : 0;
        const bool horizontal = arrangement_ == Arrangement::Horizontal;
        const float x = static_cast<float>(horizontal ? along : line) * cellWidth_;
        const float y = static_cast<float>(horizontal ? line : along) * cellHeight_;
        Transform& t = child->transform();
        t.setLocalPosition({x, y, t.localPosition().z});
        ++i;
    }
    cells_ = i;
}

void Grid::repositionCentred() {
    reposition();
    // Steps from the first origin to the last, taking all cells as one line: 4 cells 200 wide span
    // 600, so the grid moves to x = -300.
    const float span = static_cast<float>(cells_ > 0 ? cells_ - 1 : 0);
    const Vec2 at = localPosition();
    if (arrangement_ == Arrangement::Horizontal) {
        setLocalPosition({-span * cellWidth_ / 2, at.y});
    } else {
        setLocalPosition({at.x, -span * cellHeight_ / 2});
    }
}

}  // namespace ts
