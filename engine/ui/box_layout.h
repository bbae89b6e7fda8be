#pragma once
// BoxLayout: lays its children out one after another along an axis — a column (top to bottom)
// or a row (left to right) — with `gap` canvas units between them and `padding` inside the
// box's own rect. Across the axis each child is aligned to the start, the centre or the end of
// the padded rect; along it the run of children is packed to the start, the centre or the end.
// A child's extent is the local rect of its object's first widget (a label sized to its text
// takes the text's room; an object with no widget takes none but keeps its place in the order); inactive
// children are skipped. Children keep their own z.
//
// When it lays out: on start, whenever layout() is called, and in lateUpdate whenever the
// children it would place differ from those of the last layout (one added, removed, shown,
// hidden or resized), so a screen that shows a row or changes a caption's box needs no call.
// A box that fits its content takes the size of its children plus gaps and padding. layout()
// lays out the boxes directly below it first, so nested fitted boxes settle in one call; left
// to lateUpdate, an outer box follows an inner one's new size a frame later at most.
#include <vector>

#include "engine/ui/sprite_mesh.h"
#include "engine/ui/widget.h"

namespace ts {

class BoxLayout : public Widget {
public:
    enum class Axis { Column, Row };
    enum class Align { Start, Center, End };

    explicit BoxLayout(Axis axis = Axis::Column) : axis_(axis) { setSize({0, 0}); }

    Axis axis() const { return axis_; }
    // Canvas units between one child and the next.
    float gap() const { return gap_; }
    void setGap(float gap) { gap_ = gap; }
    // Canvas units kept clear inside the box's rect.
    Edges padding() const { return padding_; }
    void setPadding(Edges padding) { padding_ = padding; }
    void setPadding(float all) { padding_ = {all, all, all, all}; }
    // Across the axis (left/centre/right in a column, top/middle/bottom in a row); default Center.
    Align align() const { return align_; }
    void setAlign(Align align) { align_ = align; }
    // Where the run of children sits along the axis; default Start.
    Align justify() const { return justify_; }
    void setJustify(Align justify) { justify_ = justify; }
    // Off (default): the box keeps the size it is given. On: it takes its content's size.
    bool fitContent() const { return fitContent_; }
    void setFitContent(bool fit) { fitContent_ = fit; }

    // Lays the children out now.
    void layout();
    // The length of the children, their gaps and the padding along the axis at the last layout,
    // and the widest child plus padding across it.
    Vec2 contentSize() const { return contentSize_; }

    const char* typeName() const override { return axis_ == Axis::Column ? "ColumnBox" : "RowBox"; }
    void start() override { layout(); }
    void lateUpdate() override;

private:
    struct Placed {
        GameObject* object;
        UiRect rect;  // the child's local rect, about its origin
    };
    std::vector<Placed> children() const;

    Axis axis_;
    float gap_ = 0;
    Edges padding_;
    Align align_ = Align::Center;
    Align justify_ = Align::Start;
    bool fitContent_ = false;
    Vec2 contentSize_;
    Vec2 laidOutSize_{-1, -1};
    std::vector<Placed> laidOut_;
};

// Children from top to bottom.
class ColumnBox : public BoxLayout {
public:
    ColumnBox() : BoxLayout(Axis::Column) {}
};

// Children from left to right.
class RowBox : public BoxLayout {
public:
    RowBox() : BoxLayout(Axis::Row) {}
};

}  // namespace ts
