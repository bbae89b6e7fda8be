/*
 * Drives a scroll view by pointer, by wheel and by direct calls, and checks where its content
 * comes to rest. Each test builds its own List, feeds it input in canvas coordinates and reads the
 * result through top(), which is 0 at the start of the list and -700 at its end, so scrolling
 * further down makes it more negative. A drag leaves the pointer held, and the test must release
 * it before it can look at clicks, gliding or the spring back.
 */
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

// A 400×300 view (top at y 300) over a column of ten 100-high rows: the content
// is 1000 high, so it scrolls 700.
struct List : test::UiScene {
    // Declaration order matters here: content is parented to view's object and grid is added to
    // content, so each must be initialised before the next.
    ScrollView* view = add<ScrollView>("list", nullptr, {960, 450}, {400, 300});
    GameObject* content = world.createObject("content", &view->gameObject());
    Grid* grid = content->addComponent<Grid>();
    std::vector<Button*> rows;
    int clicks = 0;

    List() {
        content->transform().setLocalPosition({0, -100, 0});  // first row's centre 50 below the view's top
        grid->setCellSize(400, 100);
        grid->setArrangement(Grid::Arrangement::Vertical);
        for (int i = 0; i < 10; ++i) {
            auto* s = add<UISprite>("row" + std::to_string(i), content, {}, {400, 100});
            rows.push_back(s->gameObject().addComponent<Button>());
            rows.back()->onClick.subscribe([this] { ++clicks; });
        }
        // The rows are all created at the same place; the tests count on the grid having spaced
        // them 100 apart by the time the constructor returns.
        frames();
    }
    float top() const { return view->contentBounds().top() - view->localRect().top(); }
    // Moves in equal steps and lands exactly on the end point. For a given distance, fewer steps
    // mean a faster pointer, which the glide test depends on.
    void drag(Vec2 from, Vec2 to, int steps) {
        press(from);
        for (int i = 1; i <= steps; ++i)
            move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
};

TEST(ScrollView, DraggingMovesTheContentAndCancelsTheClick) {
    List ui;
    ASSERT_FLOAT_EQ(ui.top(), 0);
    ui.drag({960, 500}, {960, 300}, 4);
    EXPECT_FLOAT_EQ(ui.top(), -200);
    EXPECT_TRUE(ui.view->isDragging());
    ui.release({960, 300});
    EXPECT_EQ(ui.clicks, 0) << "a drag that began on a row is no click";

    // A small wobble is still a tap.
    ui.frames(120);
    ui.press({960, 500});
    ui.move({966, 505});
    ui.release({960, 500});
    EXPECT_EQ(ui.clicks, 1);
}

TEST(ScrollView, ClampsAndSpringsBackAfterAnOvershoot) {
    struct Case {
        const char* what;
        Vec2 from, to;
        float restsAt;  // content top relative to the view's top
    };
    const Case cases[] = {
        {"pulled down past the top", {960, 320}, {960, 620}, 0},
        {"pushed up past the end", {960, 590}, {960, -500}, -700},
    };
    for (const Case& c : cases) {
        List ui;
        if (c.restsAt < 0)
            ui.view->setDragAmount(0, 1);
        // The second case starts at -700, so the movement has to be measured from here and not
        // from 0.
        const float before = ui.top();
        ui.drag(c.from, c.to, 10);
        const float moved = ui.top() - before;
        EXPECT_LT(std::fabs(moved), std::fabs(c.to.y - c.from.y))
            << c.what << ": past an end it follows reluctantly";
        EXPECT_NE(ui.view->constrainOffset().y, 0) << c.what;
        ui.release(c.to);
        ui.frames(3);
        EXPECT_NE(ui.top(), c.restsAt) << c.what << ": it springs, it does not jump";
        ui.frames(60);
        EXPECT_NEAR(ui.top(), c.restsAt, 1e-3f) << c.what;
        EXPECT_NEAR(ui.view->constrainOffset().y, 0, 1e-3f) << c.what;
    }
}

TEST(ScrollView, GlidesOnAfterAFlickAndStopsWithinBounds) {
    List ui;
    ui.drag({960, 580}, {960, 480}, 4);  // 25 units a frame: 1500 units a second
    ui.release({960, 480});
    const float atRelease = ui.top();
    EXPECT_GT(ui.view->velocity().length(), 0);
    ui.frames(2);
    EXPECT_LT(ui.top(), atRelease) << "it keeps going";
    ui.frames(240);
    // Compared exactly: the glide has to end in a true standstill, not in an ever smaller drift.
    EXPECT_EQ(ui.view->velocity(), Vec2(0, 0));
    EXPECT_LE(ui.top(), 0);
    EXPECT_GE(ui.top(), -700);
    EXPECT_EQ(ui.view->movement(), ScrollView::Movement::Vertical);
    EXPECT_FLOAT_EQ(ui.view->contentBounds().left(), ui.view->localRect().left()) << "no sideways motion";
}

TEST(ScrollView, DragAmountAndResetPosition) {
    List ui;
    ui.view->setDragAmount(0, 0.5f);
    EXPECT_FLOAT_EQ(ui.top(), -350);
    EXPECT_FLOAT_EQ(ui.view->dragAmount().y, 0.5f);
    ui.view->setDragAmount(0, 3);
    EXPECT_FLOAT_EQ(ui.top(), -700) << "clamped to the end";
    ui.view->resetPosition();
    EXPECT_FLOAT_EQ(ui.top(), 0);

    // Content shorter than the view rests at its top, wherever it was dragged.
    for (int i = 3; i < 10; ++i)
        ui.rows[static_cast<size_t>(i)]->gameObject().setActive(false);
    // Rows 0 to 2 remain, 300 high in a view 300 high, so there is no room to scroll. With all ten
    // rows counted, the later push to -40 would be in range and would stay there.
    ui.view->moveContent({0, 40});
    ui.view->restrictWithinBounds(true);
    EXPECT_FLOAT_EQ(ui.top(), 0);
    ui.view->moveContent({0, -40});
    ui.view->restrictWithinBounds(true);
    EXPECT_FLOAT_EQ(ui.top(), 0);
}

TEST(ScrollView, TheWheelScrollsWithinBounds) {
    List ui;
    InputEvent wheel;
    wheel.type = InputEvent::Type::Wheel;
    wheel.wheel = -2;  // towards the player: further down the list
    ui.move({960, 450});
    ui.input.feed(wheel);
    ui.frames();
    // Two wheel units move 160, so 80 each. At that rate the next +10 would reach 640, and it has
    // to stop at 0 without a spring.
    EXPECT_FLOAT_EQ(ui.top(), -160);
    wheel.wheel = 10;
    ui.input.feed(wheel);
    ui.frames();
    EXPECT_FLOAT_EQ(ui.top(), 0);
}

}  // namespace
}  // namespace ts
