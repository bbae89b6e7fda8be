// Column and row boxes: children along the axis with gaps inside the padding, aligned across it,
// inactive ones skipped, and laid out again when a child changes.
#include "engine/ui/box_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

// One row of the placement table. `children` and `expected` run in parallel: expected[i] is where
// the child of size children[i] must end up, so the two lists need the same length.
struct LayoutCase {
    const char* what;
    BoxLayout::Axis axis;
    float gap;
    Edges padding;
    BoxLayout::Align align, justify;
    std::vector<Vec2> children;  // sizes; pivots stay at the centre
    std::vector<Vec2> expected;  // the children's positions about the box's centre
};

// In the first case the 50 high child spans y -150 to -100, so its centre is -125; the gap of 10
// puts the next top at -90, and half of 30 more gives -75. In the centred row the contents measure
// 100 + 20 + 60 = 180 and start at x -90, which gives the centres -40 and 60.
TEST(BoxLayout, PlacesChildrenAlongTheAxisWithGapPaddingAndAlignment) {
    using A = BoxLayout::Align;
    const BoxLayout::Axis col = BoxLayout::Axis::Column, row = BoxLayout::Axis::Row;
    // The box is 400 × 300, centred at its origin: its rect runs from (-200, -150) to (200, 150).
    const LayoutCase cases[] = {
        {"a column from the top, centred across",
         col,
         10,
         {},
         A::Center,
         A::Start,
         {{100, 50}, {200, 30}},
         {{0, -125}, {0, -75}}},
        {"padding moves the start and the cross edge",
         col,
         0,
         {20, 30, 0, 0},
         A::Start,
         A::Start,
         {{100, 50}, {200, 30}},
         {{-130, -95}, {-80, -55}}},
        {"aligned to the end across, packed to the end along",
         col,
         5,
         {0, 0, 10, 10},
         A::End,
         A::End,
         {{100, 50}, {200, 30}},
         {{140, 80}, {90, 125}}},
        {"a row centred both ways",
         row,
         20,
         {},
         A::Center,
         A::Center,
         {{100, 40}, {60, 80}},
         {{-40, 0}, {60, 0}}},
        {"a row from the left with padding, on the top edge",
         row,
         0,
         {8, 12, 0, 0},
         A::Start,
         A::Start,
         {{100, 40}, {60, 80}},
         {{-142, -118}, {-62, -98}}},
    };
    // Packing to the end works back from the padded far edge. In the third case that edge is y 150
    // - 10 = 140, so the last child, 30 high, has its centre at 125; the one before it ends at 110
    // - 5 = 105 and has its centre at 80.
    for (const LayoutCase& c : cases) {
        test::UiScene scene;
        BoxLayout* box = scene.add<BoxLayout>("box", nullptr, {500, 500}, {400, 300}, c.axis);
        box->setGap(c.gap);
        box->setPadding(c.padding);
        box->setAlign(c.align);
        box->setJustify(c.justify);
        std::vector<Widget*> kids;
        for (size_t i = 0; i < c.children.size(); ++i)
            kids.push_back(
                scene.add<UISprite>("child" + std::to_string(i), &box->gameObject(), {}, c.children[i]));
        // Called directly, so the placement is checked without running a frame.
        box->layout();
        for (size_t i = 0; i < kids.size(); ++i) {
            EXPECT_FLOAT_EQ(kids[i]->localPosition().x, c.expected[i].x) << c.what << ", child " << i;
            EXPECT_FLOAT_EQ(kids[i]->localPosition().y, c.expected[i].y) << c.what << ", child " << i;
        }
    }
}

// Both children fill 100 × 50 slots stacked from the top-left corner, but a position names the
// pivot. The second slot runs from (-200, -100) to (-100, -50), so a pivot at the bottom-right
// corner puts that child at (-100, -50).
TEST(BoxLayout, PlacesByTheChildsOwnRectWhateverItsPivot) {
    test::UiScene scene;
    BoxLayout* box = scene.add<BoxLayout>("box", nullptr, {500, 500}, {400, 300}, BoxLayout::Axis::Column);
    box->setAlign(BoxLayout::Align::Start);
    Widget* a = scene.add<UISprite>("a", &box->gameObject(), {}, {100, 50});
    a->setPivot({0, 0});  // its origin is its top-left corner
    Widget* b = scene.add<UISprite>("b", &box->gameObject(), {}, {100, 50});
    b->setPivot({1, 1});
    box->layout();
    EXPECT_EQ(a->localPosition(), (Vec2{-200, -150}));
    EXPECT_EQ(b->localPosition(), (Vec2{-100, -50}));
}

// No call to layout() here: after each change a frame alone must bring the positions up to date.
// Each 50 high child with its gap takes 60, so the third centre starts at -150 + 120 + 25 = -5.
TEST(BoxLayout, SkipsInactiveChildrenAndLaysOutAgainWhenOneChanges) {
    test::UiScene scene;
    BoxLayout* box = scene.add<BoxLayout>("box", nullptr, {500, 500}, {400, 300}, BoxLayout::Axis::Column);
    box->setGap(10);
    Widget* a = scene.add<UISprite>("a", &box->gameObject(), {}, {100, 50});
    Widget* b = scene.add<UISprite>("b", &box->gameObject(), {}, {100, 50});
    Widget* c = scene.add<UISprite>("c", &box->gameObject(), {}, {100, 50});
    scene.frames();  // laid out on start
    EXPECT_FLOAT_EQ(c->localPosition().y, -150 + 2 * 60 + 25);

    b->gameObject().setActive(false);
    scene.frames();
    EXPECT_FLOAT_EQ(c->localPosition().y, -150 + 60 + 25) << "a hidden child takes no room";

    // The first child now takes 90 + 10 = 100 along the axis, which moves the third centre from
    // -65 to -25.
    a->setSize({100, 90});
    scene.frames();
    EXPECT_FLOAT_EQ(c->localPosition().y, -150 + 100 + 25) << "a child that grew pushes the next one down";

    b->gameObject().setActive(true);
    scene.frames();
    EXPECT_FLOAT_EQ(b->localPosition().y, -150 + 100 + 25) << "shown again, it takes its place back";
    EXPECT_FLOAT_EQ(c->localPosition().y, -150 + 100 + 60 + 25);
}

TEST(BoxLayout, AFittedBoxTakesItsContentsSizeAndNestedBoxesSettleInOneCall) {
    test::UiScene scene;
    BoxLayout* column =
        scene.add<BoxLayout>("column", nullptr, {500, 500}, {400, 300}, BoxLayout::Axis::Column);
    // The row starts with no size of its own, so the size checked below can only come from fitting
    // its contents.
    BoxLayout* row = scene.add<BoxLayout>("row", &column->gameObject(), {}, {}, BoxLayout::Axis::Row);
    row->setFitContent(true);
    row->setGap(10);
    row->setPadding(5);
    scene.add<UISprite>("a", &row->gameObject(), {}, {100, 40});
    scene.add<UISprite>("b", &row->gameObject(), {}, {60, 80});
    Widget* below = scene.add<UISprite>("below", &column->gameObject(), {}, {100, 20});
    // Only the outer box is asked. The row has to be fitted before the column places what follows
    // it, or `below` would be put down using the row's old zero height.
    column->layout();
    EXPECT_EQ(row->size(), (Vec2{5 + 100 + 10 + 60 + 5, 5 + 80 + 5}));
    // The fitted row is 90 high, so its centre lies 45 below the column's top edge.
    EXPECT_FLOAT_EQ(row->localPosition().y, -150 + 45);
    EXPECT_FLOAT_EQ(below->localPosition().y, -150 + 90 + 10) << "placed after the row's fitted height";
}

}  // namespace
}  // namespace ts
