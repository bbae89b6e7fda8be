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

}  // namespace ts
