#pragma once
// Grid: lays its children out in cells. The first child's origin goes to the
// grid's origin, the next one cell further along the line (right for a horizontal
// arrangement, down for a vertical one), and after `maxPerLine` cells the next
// line starts below (or to the right). Children keep their own z.
#include "engine/ui/widget.h"

namespace ts {

class Grid : public Widget {
public:
    enum class Arrangement { Horizontal, Vertical };

    Grid() { setSize({0, 0}); }

    float cellWidth() const { return cellWidth_; }
    float cellHeight() const { return cellHeight_; }
    // Canvas units from one cell's origin to the next.
    void setCellSize(float width, float height) {
        cellWidth_ = width;
        cellHeight_ = height;
    }
    // Cells per line; 0 puts every child on one line.
    int maxPerLine() const { return maxPerLine_; }
    void setMaxPerLine(int cells) { maxPerLine_ = cells < 0 ? 0 : cells; }
    Arrangement arrangement() const { return arrangement_; }
    void setArrangement(Arrangement a) { arrangement_ = a; }
    // Inactive children take no cell (default on); off, they keep theirs, as gaps.
    bool hideInactive() const { return hideInactive_; }
    void setHideInactive(bool hide) { hideInactive_ = hide; }

    // Lays the children out now. Also runs on start; call it after adding,
    // removing, showing or hiding children.
    void reposition();
    // reposition(), then moves the grid along its line so that one line of cells stands centred
    // on the parent's origin (a row of rewards, a row of buttons).
    void repositionCentred();
    // The cells laid out by the last reposition().
    int cellCount() const { return cells_; }

    const char* typeName() const override { return "Grid"; }
    void start() override { reposition(); }

private:
    float cellWidth_ = 200, cellHeight_ = 200;
    int maxPerLine_ = 0;
    Arrangement arrangement_ = Arrangement::Horizontal;
    bool hideInactive_ = true;
    int cells_ = 0;
};

}  // namespace ts
