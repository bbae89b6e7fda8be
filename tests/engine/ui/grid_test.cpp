/*
 * Checks that a grid places its child objects in equal cells, filling a line up to its limit
 * before starting the next. Settings and children are put in place first, then the layout runs,
 * either through a direct call or on the first frame. Inactive children either keep a cell or are
 * passed over, which shifts the cells of those after them.
 */
#include "engine/ui/grid.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace ts {
namespace {

TEST(Grid, RepositionLaysChildrenOutInCells) {
    using P = std::vector<Vec2>;
    // A `maxPerLine` of 0 sets no limit. Where inactive children are passed over, child 2 stays at
    // {0, 0}, where it was created. In columns of three, children 0, 1 and 3 fill the first column
    // and child 4 starts the next at x 100.
    struct Case {
        const char* what;
        Grid::Arrangement arrangement;
        int maxPerLine;
        bool hideInactive;
        P positions;  // of the five children; child 2 is inactive
    };
    const Case cases[] = {
        {"one row", Grid::Arrangement::Horizontal, 0, true, {{0, 0}, {100, 0}, {0, 0}, {200, 0}, {300, 0}}},
        {"rows of two",
         Grid::Arrangement::Horizontal,
         2,
         true,
         {{0, 0}, {100, 0}, {0, 0}, {0, 50}, {100, 50}}},
        {"columns of three",
         Grid::Arrangement::Vertical,
         3,
         true,
         {{0, 0}, {0, 50}, {0, 0}, {0, 100}, {100, 0}}},
        {"gaps kept",
         Grid::Arrangement::Horizontal,
         2,
         false,
         {{0, 0}, {100, 0}, {0, 50}, {100, 50}, {0, 100}}},
    };
    for (const Case& c : cases) {
        World world;
        GameObject* g = world.createObject("grid");
        auto* grid = g->addComponent<Grid>();
        grid->setCellSize(100, 50);
        grid->setArrangement(c.arrangement);
        grid->setMaxPerLine(c.maxPerLine);
        grid->setHideInactive(c.hideInactive);
        std::vector<GameObject*> kids;
        for (int i = 0; i < 5; ++i) {
            kids.push_back(world.createObject("cell" + std::to_string(i), g));
            // A depth other than zero shows that the layout changes x and y only.
            kids.back()->transform().setLocalPosition({0, 0, 7});
        }
        kids[2]->setActive(false);
        grid->reposition();
        for (size_t i = 0; i < kids.size(); ++i) {
            const Vec3 p = kids[i]->transform().localPosition();
            EXPECT_EQ(p.xy(), c.positions[i]) << c.what << ", child " << i;
            EXPECT_EQ(p.z, 7) << "z stays";
        }
        EXPECT_EQ(grid->cellCount(), c.hideInactive ? 4 : 5) << c.what;
    }
}

TEST(Grid, LaysOutOnStartAndAgainWhenAsked) {
    World world;
    GameObject* g = world.createObject("grid");
    auto* grid = g->addComponent<Grid>();
    grid->setCellSize(10, 10);
    GameObject* a = world.createObject("a", g);
    GameObject* b = world.createObject("b", g);
    // The first frame starts the grid, which lays it out without a call to reposition().
    world.frame(1.0 / 60);
    EXPECT_EQ(b->transform().localPosition().xy(), Vec2(10, 0));
    a->setActive(false);
    grid->reposition();
    EXPECT_EQ(b->transform().localPosition().xy(), Vec2(0, 0)) << "the hidden child's cell closes up";
}

}  // namespace
}  // namespace ts
