// The kit's parts: each builds its named pieces, a titled panel's close button hides it, a
// confirmation closes on either answer, a tab bar keeps one tab selected, a price button shows
// whether the player can afford it.
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/store/image.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/ui/list_row.h"
#include "game/ui/palette.h"
#include "game/ui/panel.h"
#include "game/ui/price_button.h"
#include "game/ui/tab_bar.h"
#include "tests/engine/ui/ui_scene.h"
#include "tests/log_capture.h"

namespace ts::game::ui {
namespace {

Vec2 centreOf(const Widget* w) {
    return w->canvasRect().center();
}

TEST(KitParts, ATitledPanelOpensHidesOnItsCloseButtonAndLaysOutItsContent) {
    test::UiScene scene;
    GameObject* holder = scene.world.createObject("holder", scene.root);
    holder->transform().setLocalPosition({300, 200, 0});  // the panel is centred whatever its parent
    const TitledPanel p =
        titledPanel(scene.world, holder, "levelPanel", "Levels", {1000, 700}, "HideLevelPanel");
    EXPECT_FALSE(p.veil->activeSelf()) << "built hidden";
    EXPECT_EQ(p.close->gameObject().name(), "HideLevelPanel");
    EXPECT_EQ(p.title->text(), "Levels");
    EXPECT_EQ(p.content->gameObject().name(), "levelPanelContent");
    Widget* first = scene.add<UISprite>("first", &p.content->gameObject(), {}, {300, 100});
    Widget* second = scene.add<UISprite>("second", &p.content->gameObject(), {}, {300, 100});
    p.open();
    scene.frames();
    EXPECT_TRUE(p.veil->activeInHierarchy());
    EXPECT_EQ(centreOf(p.panel), (Vec2{960, 540}));
    EXPECT_GT(first->canvasRect().top(), p.title->canvasRect().bottom()) << "content starts below the title";
    EXPECT_GT(second->canvasRect().top(), first->canvasRect().bottom()) << "one below the other, a gap apart";

    scene.tap(centreOf(p.close));
    EXPECT_FALSE(p.veil->activeSelf()) << "the close button hides the panel";
}

TEST(KitParts, AConfirmationClosesOnEitherAnswerAfterTheCallersAction) {
    for (const bool answerYes : {true, false}) {
        test::UiScene scene;
        const Confirmation c =
            confirmation(scene.world, scene.root, "sure", "Buy it?", "OnYesButton", "OnNoButton");
        int yes = 0, no = 0;
        c.yes->onClick.subscribe([&] { ++yes; });
        c.no->onClick.subscribe([&] { ++no; });
        EXPECT_EQ(c.question->text(), "Buy it?");
        c.open();
        scene.frames();
        EXPECT_LT(c.question->canvasRect().bottom(), c.yes->canvasRect().top())
            << "the question above the answers";
        EXPECT_LT(c.yes->canvasRect().right(), c.no->canvasRect().left()) << "yes on the left";
        scene.tap(centreOf(answerYes ? c.yes : c.no));
        EXPECT_EQ(yes, answerYes ? 1 : 0);
        EXPECT_EQ(no, answerYes ? 0 : 1);
        EXPECT_FALSE(c.veil->activeSelf());
    }
}

TEST(KitParts, ATabBarSelectsOneTabAtATime) {
    test::UiScene scene;
    TabBar* bar = tabBar(scene.world, scene.root, "shopTabs",
                         {{"tabDolls", "Dolls"}, {"tabKits", "Kits"}, {"tabProps", "Props"}}, 0);
    bar->gameObject().transform().setLocalPosition({960, 300, 0});
    std::vector<int> selected;
    bar->onSelect.subscribe([&](int i) { selected.push_back(i); });
    scene.frames();
    ASSERT_EQ(bar->tabs.size(), 3u);
    auto face = [&](int i) { return bar->tabs[static_cast<size_t>(i)]->target(); };
    auto looksSelected = [&](int i) { return face(i)->color() == kOrange; };

    scene.tap(centreOf(face(2)));
    scene.tap(centreOf(face(2)));  // the selected tab again: nothing new
    EXPECT_EQ(bar->selected(), 2);
    EXPECT_EQ(selected, (std::vector<int>{2}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(looksSelected(i), i == 2) << "tab " << i;
    EXPECT_GT(face(2)->size().y, face(0)->size().y) << "the selected tab stands taller";
    EXPECT_FLOAT_EQ(face(2)->canvasRect().bottom(), face(0)->canvasRect().bottom()) << "on one base line";

    test::LogCapture log;
    bar->select(7);
    EXPECT_EQ(bar->selected(), 2) << "no such tab: the selection stays";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no tab 7"), std::string::npos);
}

TEST(KitParts, AListRowAndAPriceButtonBuildTheirPiecesInsideTheRow) {
    test::UiScene scene;
    const ListRow row = listRow(scene.world, scene.root, "dollDora", 1, 900, "Daredevil Dora");
    row.row->setLocalPosition({960, 540});
    const PriceButton price = priceButton(scene.world, &row.right->gameObject(), "dollDoraBuy", 250, false);
    const ListRow owned = listRow(scene.world, scene.root, "dollRick", 0, 900, "Ragdoll Rick", "Owned");
    scene.frames();
    EXPECT_EQ(row.caption->text(), "Daredevil Dora");
    EXPECT_EQ(row.figure, nullptr);
    ASSERT_NE(owned.figure, nullptr);
    EXPECT_EQ(owned.figure->text(), "Owned");
    EXPECT_NE(row.row->color(), owned.row->color()) << "rows alternate stripes";

    const UiRect r = row.row->canvasRect(), b = price.button->canvasRect();
    EXPECT_NEAR(b.right(), r.right() - 24, 0.5f) << "the price sits against the row's right padding";
    EXPECT_NEAR(b.center().y, r.center().y, 0.5f);
    EXPECT_LT(row.caption->canvasRect().right(), b.left()) << "the caption keeps clear of it";

    EXPECT_EQ(price.price->text(), "250");
    EXPECT_LT(price.coin->canvasRect().right(), price.price->canvasRect().left()) << "coin, then price";
    EXPECT_EQ(price.button->target()->color(), kGrey) << "out of reach";
    price.setAffordable(true);
    EXPECT_EQ(price.button->target()->color(), kGreen);
}

// The price button as drawn: whatever the digits measure when they are drawn (headless, the layout
// only estimates them), the number starts clear of the coin and ends inside the face, whether the
// price is set as the button is built or later (the level list and the shop change it).
TEST(KitParts, APriceReadsWithAGapAfterTheCoinUpToAMillion) {
    struct Case {
        int built;  // the price the button is built with
        const char* shown;
        float width;
    };
    for (const Case c : {Case{10075, "10075", 260}, Case{0, "10075", 260}, Case{0, "1000000", 260},
                         Case{1000000, "1000000", 210}, Case{99999, "1500", 200}, Case{0, "150", 260}}) {
        SCOPED_TRACE(c.shown);
        test::UiScene scene;
        const PriceButton p = priceButton(scene.world, scene.root, "buy", c.built, true, {c.width, 68});
        p.button->setLocalPosition({960, 540});
        p.price->setText(c.shown);
        p.price->setColor(Color(1, 0, 1));  // magenta: no other part of the button is
        scene.frames(2);
        const Image img = scene.world.system<Renderer>().capture(1920, 1080);  // a pixel a canvas unit
        const UiRect coin = p.coin->canvasRect(), face = p.button->canvasRect();
        int first = img.width, last = -1;
        for (int y = static_cast<int>(face.top()); y < static_cast<int>(face.bottom()); ++y) {
            for (int x = static_cast<int>(face.left()); x < static_cast<int>(face.right()); ++x) {
                const unsigned char* px = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
                if (px[0] > 150 && px[2] > 150 && px[0] - px[1] > 80) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        ASSERT_GE(last, 0) << "the number is drawn";
        EXPECT_GE(first, coin.right() + theme::kIconGap / 2) << "a gap between the coin and the number";
        EXPECT_LE(last, face.right() - theme::kRowPadding / 2) << "the number keeps inside the face";
        // Centred as one: the coin as far from the face's left as the number's end from its right.
        EXPECT_NEAR(coin.left() - face.left(), face.right() - last, 24);
    }
}

}  // namespace
}  // namespace ts::game::ui
