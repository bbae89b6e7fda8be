/*
 * Checks how the fixed-size canvas maps to outputs of other shapes, where widgets end up on it,
 * and which widget a point hits. Hit testing builds on the other two: a screen position is turned
 * into canvas units, then compared with the widgets' transformed shapes, starting from the one
 * drawn last. Parents matter throughout, since position, scale, rotation, alpha and hiding carry
 * down to children. Canvas and output positions count y from the top, screen positions from the
 * bottom.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

using test::UiScene;

// The scale is the smaller of the width and height ratios, and the space left over is split evenly
// between the two sides. For 1080 × 1920 the ratios are 0.5625 and about 1.78, so the canvas is
// drawn 607.5 high and (1920 - 607.5) / 2 = 656.25 stays free above and below.
TEST(Canvas, LetterboxesIntoWideAndTallOutputs) {
    struct Case {
        const char* what;
        Vec2 output;
        float scale;
        Vec2 offset;
    };
    const Case cases[] = {
        {"same shape", {1280, 720}, 2.0f / 3.0f, {0, 0}},
        {"wide: bars left and right", {2560, 1080}, 1, {320, 0}},
        {"tall: bars above and below", {1080, 1920}, 0.5625f, {0, 656.25f}},
        {"tiny", {192, 216}, 0.1f, {0, 54}},
    };
    for (const Case& c : cases) {
        const Canvas::Letterbox box = Canvas::letterbox(c.output);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.what;
        EXPECT_FLOAT_EQ(box.offset.x, c.offset.x) << c.what;
        EXPECT_FLOAT_EQ(box.offset.y, c.offset.y) << c.what;

        // The canvas corners land on the letterbox; screen positions count y from the bottom.
        const Vec2 topLeft = Canvas::canvasToOutput({0, 0}, c.output);
        const Vec2 bottomRight = Canvas::canvasToOutput({Canvas::kWidth, Canvas::kHeight}, c.output);
        EXPECT_FLOAT_EQ(topLeft.x, c.offset.x) << c.what;
        EXPECT_FLOAT_EQ(bottomRight.x, c.output.x - c.offset.x) << c.what;
        EXPECT_FLOAT_EQ(bottomRight.y, c.output.y - c.offset.y) << c.what;
        // In the tall case the canvas top is 656.25 below the output's top, which is 1920 - 656.25
        // = 1263.75 counted from the bottom.
        const Vec2 screen = Canvas::canvasToScreen({0, 0}, c.output);
        EXPECT_FLOAT_EQ(screen.y, c.output.y - c.offset.y)
            << c.what << ": the canvas top is near the screen's top";

        // Each mapping must undo its opposite. The tolerance allows for float rounding in the
        // scaling there and back.
        for (const Vec2 p : {Vec2{0, 0}, Vec2{960, 540}, Vec2{1919, 3}, Vec2{17, 1080}}) {
            const Vec2 viaOutput = Canvas::outputToCanvas(Canvas::canvasToOutput(p, c.output), c.output);
            const Vec2 viaScreen = Canvas::screenToCanvas(Canvas::canvasToScreen(p, c.output), c.output);
            EXPECT_NEAR(viaOutput.x, p.x, 1e-3f);
            EXPECT_NEAR(viaOutput.y, p.y, 1e-3f);
            EXPECT_NEAR(viaScreen.x, p.x, 1e-3f);
            EXPECT_NEAR(viaScreen.y, p.y, 1e-3f);
        }
    }
    EXPECT_EQ(Canvas::outputToCanvas({5, 5}, {0, 0}), Vec2(0, 0)) << "no output: no division by zero";
}

// The panel is centred on (960, 540), so its top-left corner is (960 - 400, 540 - 300) = (560,
// 240). The corner widget sits at (-400, -300) with its pivot at its own top-left, so it starts at
// that same point.
TEST(Widget, RectsFollowPivotParentsAndTransforms) {
    UiScene ui;
    auto* panel = ui.add<UISprite>("panel", nullptr, {960, 540}, {800, 600});
    auto* corner = ui.add<UISprite>("corner", &panel->gameObject(), {-400, -300}, {100, 50});
    corner->setPivot({0, 0});
    EXPECT_EQ(panel->canvasRect(), (UiRect{560, 240, 800, 600}));
    EXPECT_EQ(corner->canvasRect(), (UiRect{560, 240, 100, 50})) << "relative to the parent's pivot";

    // An object without a widget in between passes its transform through.
    GameObject* holder = ui.world.createObject("holder", &panel->gameObject());
    holder->transform().setLocalPosition({10, 20, 0});
    auto* deep = ui.add<UISprite>("deep", holder, {5, 5}, {10, 10});
    // The centre is 960 + 10 + 5 = 975 across and 540 + 20 + 5 = 565 down; half the size of 10
    // comes off each.
    EXPECT_EQ(deep->canvasRect(), (UiRect{970, 560, 10, 10}));

    // The offset from the pivot halves too: 960 - 200 = 760 and 540 - 150 = 390.
    panel->transform().setLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(corner->canvasRect(), (UiRect{760, 390, 50, 25})) << "scale shrinks towards the parent's pivot";
    // Scale is put back first, so that the checks below see the rotation alone.
    panel->transform().setLocalScale({1, 1, 1});
    panel->transform().setLocalEulerAngles({0, 0, 90});
    const UiRect turned = panel->canvasRect();
    // The canvas rect is the upright box around the turned widget, so width and height change
    // places.
    EXPECT_NEAR(turned.w, 600, 1e-3f);
    EXPECT_NEAR(turned.h, 800, 1e-3f);
    // A quarter turn counter-clockwise on screen takes the top-left corner to the bottom-left.
    const UiRect c = corner->canvasRect();
    EXPECT_NEAR(c.left(), 960 - 300, 1e-3f);
    EXPECT_NEAR(c.bottom(), 540 + 400, 1e-3f);
}

TEST(Widget, AlphaMultipliesDownAndHidesAtZero) {
    UiScene ui;
    auto* panel = ui.add<UISprite>("panel", nullptr, {960, 540}, {400, 400});
    auto* icon = ui.add<UISprite>("icon", &panel->gameObject(), {0, 0}, {50, 50});
    panel->setAlpha(0.5f);
    icon->setAlpha(0.5f);
    EXPECT_FLOAT_EQ(icon->finalAlpha(), 0.25f);
    EXPECT_TRUE(icon->visible());
    // The icon keeps its own alpha of 0.5; the product with its parent's zero is what hides it.
    panel->setAlpha(0);
    EXPECT_FALSE(icon->visible());
    // Depth counts the widgets above this one and does not depend on alpha.
    EXPECT_EQ(icon->depth(), 1);
    EXPECT_EQ(panel->depth(), 0);
}

// Three overlapping targets: back, then front drawn over it, then a child of back.
struct Stack : UiScene {
    // The order of creation is the drawing order. `back` covers 300 to 700 on both axes and
    // `front` 400 to 800, so (650, 650) lies in both, while `backChild` covers 300 to 400 and
    // stays clear of the inside of `front`.
    UISprite* back = add<UISprite>("back", nullptr, {500, 500}, {400, 400});
    UISprite* backChild = add<UISprite>("backChild", &back->gameObject(), {-150, -150}, {100, 100});
    UISprite* front = add<UISprite>("front", nullptr, {600, 600}, {400, 400});
    Stack() {
        for (UISprite* s : {back, backChild, front})
            s->setRaycastTarget(true);
    }
};

TEST(Canvas, HitTestsTakeTheLastDrawnVisibleTarget) {
    Stack ui;
    EXPECT_EQ(ui.canvas->hitTest({650, 650}), ui.front) << "drawn last, hit first";
    EXPECT_EQ(ui.canvas->hitTest({350, 350}), ui.backChild) << "a child draws after its parent";
    // Left of `front` and below `backChild`, so only `back` is there.
    EXPECT_EQ(ui.canvas->hitTest({320, 500}), ui.back);
    EXPECT_EQ(ui.canvas->hitTest({1500, 100}), nullptr);

    struct Hide {
        const char* how;
        std::function<void(bool)> set;  // true hides
    };
    const Hide hides[] = {
        {"inactive", [&](bool h) { ui.front->gameObject().setActive(!h); }},
        {"disabled", [&](bool h) { ui.front->setEnabled(!h); }},
        {"transparent", [&](bool h) { ui.front->setAlpha(h ? 0 : 1); }},
        {"no raycast target", [&](bool h) { ui.front->setRaycastTarget(!h); }},
    };
    // Each way of hiding is undone before the next, and the second check proves it, so no case can
    // pass because of an earlier one.
    for (const Hide& h : hides) {
        h.set(true);
        EXPECT_EQ(ui.canvas->hitTest({650, 650}), ui.back) << h.how;
        h.set(false);
        EXPECT_EQ(ui.canvas->hitTest({650, 650}), ui.front) << h.how;
    }
    // Moving back in front by sibling order.
    ui.back->transform().setSiblingIndex(1);
    EXPECT_EQ(ui.canvas->hitTest({650, 650}), ui.back);
    // A hidden parent hides its children.
    ui.back->gameObject().setActive(false);
    // `front` does not reach (350, 350), so with `back` and its child gone nothing is left to hit.
    EXPECT_EQ(ui.canvas->hitTest({350, 350}), nullptr);
}

// Turned upright, the bar covers x 940 to 980 and y 340 to 740. The point (1100, 540) would be
// inside the unturned bar, so missing it shows that the rotation is used.
TEST(Canvas, HitTestsFollowTurnedWidgetsAndSkipClippedParts) {
    UiScene ui;
    auto* bar = ui.add<UISprite>("bar", nullptr, {960, 540}, {400, 40});
    bar->setRaycastTarget(true);
    bar->transform().setLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(ui.canvas->hitTest({960, 700}), bar) << "standing up now";
    EXPECT_EQ(ui.canvas->hitTest({1100, 540}), nullptr);

    auto* view = ui.add<ScrollView>("view", nullptr, {300, 300}, {200, 200});
    GameObject* content = ui.world.createObject("content", &view->gameObject());
    // The item covers y 350 to 550, but the view ends at y 400. At y 420 the point is inside the
    // item and outside the view, so clipping alone decides the result.
    auto* item = ui.add<UISprite>("item", content, {0, 150}, {100, 200});
    item->setRaycastTarget(true);
    EXPECT_EQ(ui.canvas->hitTest({300, 350}), item);
    EXPECT_EQ(ui.canvas->hitTest({300, 420}), nullptr) << "below the view: clipped away";
    view->setClipping(false);
    EXPECT_EQ(ui.canvas->hitTest({300, 420}), item);
}

TEST(Canvas, HigherSortingOrderIsHitFirstAndNothingIsHitInTheBars) {
    UiScene ui({2560, 1080});
    auto* low = ui.add<UISprite>("low", nullptr, {960, 540}, {1920, 1080});
    low->setRaycastTarget(true);
    GameObject* popupRoot = ui.world.createObject("popup");
    // A second canvas with its own root, so the dialog competes with `low` by canvas order and not
    // by sibling order.
    auto* popupCanvas = popupRoot->addComponent<Canvas>();
    GameObject* g = ui.world.createObject("dialog", popupRoot);
    g->transform().setLocalPosition({960, 540, 0});
    auto* dialog = g->addComponent<UISprite>();
    dialog->setRaycastTarget(true);

    EXPECT_EQ(Canvas::hitTestAll(ui.world, {960, 540}), dialog) << "equal orders: the later canvas is on top";
    popupCanvas->setSortingOrder(-1);
    EXPECT_EQ(Canvas::hitTestAll(ui.world, {960, 540}), low);
    // The list runs from the first drawn to the last, so the canvas with the lowest order comes
    // first.
    EXPECT_EQ(Canvas::inDrawOrder(ui.world).front(), popupCanvas);

    // Screen x 100 lies in the left bar: outside the canvas.
    const Vec2 bar = Canvas::screenToCanvas({100, 540}, {2560, 1080});
    // The bar is 320 wide at scale 1, so screen x 100 becomes 100 - 320 = -220. Even a sprite that
    // fills the canvas does not reach that far.
    EXPECT_LT(bar.x, 0);
    EXPECT_EQ(Canvas::hitTestAll(ui.world, bar), nullptr);
}

}  // namespace
}  // namespace ts
