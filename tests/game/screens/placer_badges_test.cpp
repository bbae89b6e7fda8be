// The badges of placed props in the prop view: the prop's own picture over its placer, following
// the camera, tappable like the placer, gone when the prop or the prop view goes, and never under
// the HUD on any level.
#include "game/screens/placer_badges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_sprite.h"
#include "game/content/catalogue.h"
#include "game/content/levels/levels.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/ingame_shop_ui.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/run/level.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

constexpr double kFrame = 1.0 / 60;

struct PropView {
    World world{3};
    GameController* gc = nullptr;
    PlacerBadges* badges = nullptr;

    explicit PropView(const CatalogueEntry* level = nullptr) {
        gc = test::openGameplay(world, [&](World& w) {
            if (level)
                GameFlowData::instance(w)->levelPrefab = *level;
        });
        badges = world.findObjectOfType<PlacerBadges>(true);
    }
    PropPlacer& placer(size_t i) const { return *gc->currentLevel->placers.at(i); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.frame(kFrame);
    }
    // Stands prop `id` on placer `i` and opens the prop view, settled on the placers.
    void settleWith(size_t i, int id) {
        gc->placeProp(id, &placer(i));
        gc->selectProps();
        frames(60);
    }
    bool shown(size_t i) const {
        const Button* b = badges->badge(i);
        return b && b->gameObject().activeInHierarchy();
    }
    const UISprite& face(size_t i) const { return *badges->badge(i)->gameObject().getComponent<UISprite>(); }
    std::string picture(size_t i) const {
        const GameObject* p =
            badges->badge(i)->transform().find("placerBadge" + std::to_string(i) + "Picture");
        return p && p->activeInHierarchy() ? p->getComponent<UISprite>()->pictureName() : "";
    }
    // Where the placer stands on the canvas through the camera of this frame.
    Vec2 onCanvas(size_t i) {
        const Camera* camera = Camera::main(world);
        const Vec3 screen = camera->worldToScreenPoint(placer(i).transform().position());
        return Canvas::screenToCanvas(screen.xy(), camera->outputSize());
    }
    void tap(Vec2 canvasPoint) {
        Input& input = world.system<Input>();
        for (auto type :
             {InputEvent::Type::PointerMove, InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
            InputEvent e;
            e.type = type;
            e.position = Canvas::canvasToScreen(canvasPoint, input.screenSize());
            input.feed(e);
            frames();
        }
    }
};

TEST(PlacerBadges, APlacedPropShowsItsPictureOverItsPlacerUntilItOrThePropViewGoes) {
    PropView v;
    ASSERT_TRUE(v.gc && v.badges);
    ASSERT_GE(v.gc->currentLevel->placers.size(), 2u);
    v.gc->placeProp(0, &v.placer(1));
    v.frames();
    EXPECT_FALSE(v.shown(1)) << "before the prop view";

    v.gc->selectProps();
    // The camera smooths from the launch over to the placers: the badge shows once its placer
    // is in the picture, and keeps over it.
    int followed = 0;
    for (int f = 0; f < 40; ++f) {
        v.frames();
        SCOPED_TRACE(f);
        const Vec2 at = v.onCanvas(1);
        if (!UiRect::fromEdges(0, 0, 1920, 1080).contains(at)) {
            EXPECT_FALSE(v.shown(1)) << "its placer is not in the picture yet";
            continue;
        }
        ASSERT_TRUE(v.shown(1));
        if (at.x > 1500)
            continue;  // passing under the power bar, the badge is pushed aside
        const UiRect r = v.face(1).canvasRect();
        EXPECT_NEAR(r.center().x, at.x, 0.5f);
        EXPECT_LT(r.bottom(), at.y) << "above the placer";
        EXPECT_GT(r.bottom(), at.y - 40) << "just above it";
        ++followed;
    }
    EXPECT_GT(followed, 15);
    EXPECT_FALSE(v.shown(0)) << "an empty placer shows its target instead";
    EXPECT_EQ(v.picture(1), "prop0");
    const UiRect r = v.face(1).canvasRect();
    EXPECT_NEAR(r.w, PlacerBadges::kDiameter, 0.5f);
    // The pad fills the disk's width, where in the world it is a sliver a few pixels high.
    const UiRect pad =
        v.badges->badge(1)->transform().find("placerBadge1Picture")->getComponent<UISprite>()->canvasRect();
    EXPECT_GT(pad.w, 0.5f * PlacerBadges::kDiameter);

    v.gc->placeProp(4, &v.placer(1));
    v.frames();
    EXPECT_EQ(v.picture(1), "prop4") << "a changed prop changes its picture";

    v.gc->ClearProps();
    v.frames();
    EXPECT_FALSE(v.shown(1));

    v.gc->placeProp(3, &v.placer(0));
    v.frames();
    EXPECT_TRUE(v.shown(0));
    EXPECT_EQ(v.picture(0), "prop3");
    v.gc->readySimulate();
    v.frames();
    EXPECT_FALSE(v.shown(0)) << "back at the launch";
    EXPECT_TRUE(v.placer(0).currentProp) << "the prop itself stays";
}

TEST(PlacerBadges, ATapOnABadgeOpensThePropListForItsPlacer) {
    PropView v;
    ASSERT_TRUE(v.gc && v.badges);
    v.settleWith(2, 0);
    ASSERT_TRUE(v.shown(2));
    IngameShopUI& shop = *v.gc->ingameShopUI;
    ASSERT_FALSE(shop.dialog->activeSelf());
    v.tap(v.face(2).canvasRect().center());
    EXPECT_TRUE(shop.dialog->activeSelf());
    EXPECT_EQ(shop.t, SHOP_TYPE::PROP);
    EXPECT_EQ(shop.placerProccessing.get(), &v.placer(2));
}

TEST(PlacerBadges, ABadgeIsPushedTheShortWayOutOfWhatItWouldCover) {
    const UiRect area = UiRect::fromEdges(0, 0, 1920, 1080);
    const UiRect pill = UiRect::fromEdges(680, 0, 1240, 130);
    const UiRect bar = UiRect::fromEdges(1680, 360, 1840, 880);
    const std::vector<UiRect> hud = {pill, bar};
    struct Case {
        const char* what;
        UiRect badge, expected;
    };
    const Case cases[] = {
        {"in the open it stays", {400, 400, 100, 120}, {400, 400, 100, 120}},
        {"under the pill's lower edge: down", {900, 60, 100, 120}, {900, 130, 100, 120}},
        {"under the bar's left edge: left", {1620, 500, 100, 120}, {1580, 500, 100, 120}},
        {"past the canvas's edge: back in", {1900, -50, 100, 120}, {1820, 0, 100, 120}},
        {"pulled in under the bar, then out of it", {1800, 500, 100, 120}, {1580, 500, 100, 120}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacerBadges::keepOut(c.badge, hud, area), c.expected) << c.what;
}

// A HUD widget moved over a badge: the badge moves out from under it, whether it is on the
// in-run screen or the coin counter's own canvas.
TEST(PlacerBadges, ABadgeMovesOutFromUnderAnyHudWidgetOverIt) {
    for (const char* name : {"lbScorePill", "ClearProps", "coin"}) {
        SCOPED_TRACE(name);
        PropView v;
        ASSERT_TRUE(v.gc && v.badges);
        v.settleWith(1, 0);
        ASSERT_TRUE(v.shown(1));
        const UiRect before = v.face(1).canvasRect();
        Widget* hud = nullptr;
        for (Widget* w : v.world.findObjectsOfType<Widget>())
            hud = w->gameObject().name() == name ? w : hud;
        ASSERT_NE(hud, nullptr);
        hud->setLocalPosition(hud->localPosition() + (before.center() - hud->canvasRect().center()));
        v.frames();
        const UiRect after = v.face(1).canvasRect();
        EXPECT_TRUE(UiRect::intersection(after, hud->canvasRect()).empty());
        EXPECT_LT((after.center() - before.center()).length(), 400) << "as near as it can";
    }
}

// The HUD that shows in the prop view, by name: what a badge must never sit under.
std::vector<UiRect> hudInThePropView(World& world) {
    std::vector<UiRect> rects;
    for (const char* name : {"pauseGame", "lbScorePill", "lbBestPill", "coin", "OnTryDollButton",
                             "OnViewMapButton", "ClearProps", "ready", "meterFrame"}) {
        for (const Widget* w : world.findObjectsOfType<Widget>()) {
            if (w->gameObject().name() == name && w->visible())
                rects.push_back(w->canvasRect());
        }
    }
    return rects;
}

TEST(PlacerBadges, OnEveryLevelTheBadgesShowClearOfTheHudAt1280By720) {
    registerAll();
    for (const CatalogueEntry& entry : levelCatalogue()) {
        SCOPED_TRACE(entry.templateName);
        PropView v(&entry);
        ASSERT_TRUE(v.gc && v.badges && v.gc->currentLevel);
        for (const Ref<PropPlacer>& p : v.gc->currentLevel->placers)
            v.gc->placeProp(4, p.get());  // the barrel, the tallest
        v.gc->selectProps();
        v.frames(90);  // the camera settles on the placers
        const std::vector<UiRect> hud = hudInThePropView(v.world);
        ASSERT_GE(hud.size(), 7u);
        for (size_t i = 0; i < v.gc->currentLevel->placers.size(); ++i) {
            ASSERT_TRUE(v.shown(i)) << i;
            const UiRect r = v.face(i).canvasRect();
            EXPECT_TRUE(UiRect::intersection(r, UiRect::fromEdges(0, 0, 1920, 1080)) == r)
                << i << " off the canvas";
            for (const UiRect& h : hud)
                EXPECT_TRUE(UiRect::intersection(r, h).empty()) << "badge " << i << " under the HUD";
        }
    }
}

}  // namespace
}  // namespace ts::game
