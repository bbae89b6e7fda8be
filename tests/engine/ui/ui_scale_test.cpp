// The interface drawn larger: elements grow within the canvas, apart from each other, with
// their badges, and the pointer hits what is drawn.
#include "engine/ui/ui_scale.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

using test::UiScene;

constexpr UiRect kCanvasRect{0, 0, Canvas::kWidth, Canvas::kHeight};

bool inside(const UiRect& outer, const UiRect& r) {
    constexpr float e = 0.01f;
    return r.left() >= outer.left() - e && r.top() >= outer.top() - e && r.right() <= outer.right() + e &&
           r.bottom() <= outer.bottom() + e;
}

struct Screen {
    UiScene s;
    GameObject* screen = nullptr;  // a full-canvas root: a container
    Widget *corner, *left, *right, *badge, *panel, *cardA, *cardB;
    Screen() {
        GameObject* root = &s.add<UISprite>("screenRoot", nullptr, {960, 540}, {1920, 1080})->gameObject();
        screen = root;
        corner = s.add<UISprite>("corner", root, {-860, -480}, {120, 80});  // top-left at (40, 20)
        left = s.add<UISprite>("left", root, {-200, 400}, {300, 120});      // a row of two, 40 apart
        right = s.add<UISprite>("right", root, {140, 400}, {300, 120});
        badge = s.add<UISprite>("badge", root, {280, 350}, {48, 48});  // on the right one's corner
        panel = s.add<UISprite>("panel", root, {0, -40}, {1000, 500});
        cardA = s.add<UISprite>("cardA", root, {-700, 0}, {300, 200});  // a stack whose shadows touch
        cardB = s.add<UISprite>("cardB", root, {-700, 190}, {300, 200});
    }
    void scale(float f) {
        s.world.system<UiScale>().setFactor(f);
        s.frames();
    }
};

TEST(UiScale, AtOneEveryFrameIsTheTransformsOwn) {
    Screen a;
    const UiRect before = a.right->canvasRect();
    a.scale(1);
    EXPECT_EQ(a.right->canvasRect(), before);
    EXPECT_FALSE(uiScaleLaidOut());
}

TEST(UiScale, ElementsGrowWithinTheCanvasApartAndWithTheirBadges) {
    for (float factor : {1.25f, 1.5f}) {
        Screen a;
        const UiRect corner = a.corner->canvasRect(), left = a.left->canvasRect(),
                     right = a.right->canvasRect();
        const Vec2 badgeOnRight = a.badge->canvasRect().center() - right.center();
        a.scale(factor);
        // The full-canvas root keeps its size; the corner button grows away from its corner.
        EXPECT_EQ(a.screen->getComponent<Widget>()->canvasRect(), kCanvasRect);
        const UiRect c = a.corner->canvasRect();
        EXPECT_NEAR(c.w, corner.w * factor, 0.01f) << factor;
        EXPECT_TRUE(inside(kCanvasRect, c));
        EXPECT_LT(c.left(), corner.left());
        EXPECT_GT(c.left(), 0);
        // The panel grows only as far as the canvas takes it, about its centre.
        const UiRect p = a.panel->canvasRect();
        EXPECT_TRUE(inside(kCanvasRect, p)) << factor;
        EXPECT_GT(p.w, 1000);
        // Two buttons of a row grow until they would meet, not over each other.
        const UiRect l = a.left->canvasRect(), r = a.right->canvasRect();
        EXPECT_GT(l.w, left.w);
        EXPECT_GT(r.w, right.w);
        EXPECT_LE(l.right(), r.left() + 8.01f) << "over each other by at most a hair";
        // Two that touch come no further over each other than by a hair.
        EXPECT_GT(a.cardA->canvasRect().w, 300);
        EXPECT_LE(a.cardA->canvasRect().bottom() - a.cardB->canvasRect().top(), 10 + 8.01f);
        // The badge rides its button.
        const float grown = r.w / right.w;
        const Vec2 badgeNow = a.badge->canvasRect().center() - r.center();
        EXPECT_NEAR(badgeNow.x, badgeOnRight.x * grown, 0.5f);
        EXPECT_NEAR(badgeNow.y, badgeOnRight.y * grown, 0.5f);
    }
}

TEST(UiScale, ThePointerHitsTheGrownButtonAndTheSettingChangesAtOnce) {
    Screen a;
    GameObject& host = a.corner->gameObject();
    Button* button = host.addComponent<Button>();
    int taps = 0;
    button->onClick.subscribe([&] { ++taps; });
    const UiRect before = a.corner->canvasRect();
    const Vec2 grownPart{before.right() + 20, before.bottom() + 10};  // outside it at its own size
    a.scale(1.5f);
    a.s.tap(grownPart);
    EXPECT_EQ(taps, 1);
    a.scale(1);
    a.s.tap(grownPart);
    EXPECT_EQ(taps, 1) << "back to its own size";
    EXPECT_EQ(a.corner->canvasRect(), before);
}

}  // namespace
}  // namespace ts
