/*
 * Checks how a widget is found by name or path, how the whole UI is listed as JSON, and how a
 * found widget becomes a screen point that a tap can hit. The first two work on a shared scene of
 * a menu and a shop, where the name "close" occurs twice and so has to be settled by order, path
 * and visibility. The last builds its own scene and runs lookup, coordinate conversion and click
 * as one chain.
 */
#include "engine/ui/ui_dump.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

// ui/menu/{play (sprite, button, label "Play"), close}, ui/shop/close, ui/shop/name (text input).
struct Menus : test::UiScene {
    // Members initialise in the order they are declared, after the UiScene base, so a parent must
    // stand above its children. The same order decides which "close" comes first and which index
    // each widget has in the dump.
    UISprite* menu = add<UISprite>("menu", nullptr, {960, 540}, {800, 600});
    UISprite* play = add<UISprite>("play", &menu->gameObject(), {0, 100}, {300, 100});
    // One object now carries three widgets, so a lookup of "play" has to pick one while the dump
    // lists all three.
    Button* playButton = play->gameObject().addComponent<Button>();
    Label* playLabel = play->gameObject().addComponent<Label>("Play");
    UISprite* menuClose = add<UISprite>("close", &menu->gameObject(), {350, -250}, {80, 80});
    UISprite* shop = add<UISprite>("shop", nullptr, {960, 540}, {800, 600});
    UISprite* shopClose = add<UISprite>("close", &shop->gameObject(), {350, -250}, {80, 80});
    TextInput* name = add<TextInput>("name", &shop->gameObject(), {0, 0}, {400, 80});
    Menus() { name->setValue("Ann"); }
};

TEST(UiFind, NamesAndPathsResolveToTheFirstVisibleMatch) {
    Menus ui;
    // Hiding the parent is enough to hide shop/close; the close object itself is not touched.
    ui.shop->gameObject().setActive(false);
    EXPECT_EQ(findWidget(ui.world, "close"), ui.menuClose) << "first in draw order";
    EXPECT_EQ(findWidget(ui.world, "shop/close"), nullptr) << "the shop is hidden";
    // The third argument lets hidden widgets match too.
    EXPECT_EQ(findWidget(ui.world, "shop/close", true), ui.shopClose);
    ui.shop->gameObject().setActive(true);
    ui.menu->gameObject().setActive(false);
    EXPECT_EQ(findWidget(ui.world, "close"), ui.shopClose) << "the first visible one";
    ui.menu->gameObject().setActive(true);

    EXPECT_EQ(findWidget(ui.world, "ui/menu/close"), ui.menuClose) << "the whole path";
    EXPECT_EQ(findWidget(ui.world, "shop/close"), ui.shopClose) << "a path may start anywhere";
    EXPECT_EQ(findWidget(ui.world, "/ui/shop/close"), ui.shopClose) << "anchored at a root";
    EXPECT_EQ(findWidget(ui.world, "/shop/close"), nullptr) << "shop is no root";
    EXPECT_EQ(findWidget(ui.world, "op/close"), nullptr) << "names match whole";
    EXPECT_EQ(findWidget(ui.world, "play"), ui.play) << "the object's first widget";
    EXPECT_EQ(findWidget(ui.world, "nothing"), nullptr);
    EXPECT_EQ(findWidget(ui.world, ""), nullptr);
}

TEST(UiDump, ListsEveryWidgetWithPathRectAndText) {
    Menus ui;
    ui.shop->gameObject().setActive(false);
    const Json dump = dumpUi(ui.world);
    ASSERT_TRUE(dump.is_array());
    // Menu, three for play, the menu's close, shop, the shop's close and the text input make
    // eight; the canvas root adds none.
    ASSERT_EQ(dump.size(), 8u) << dump.dump(2);
    // The rect is left, top, width, height. The centre is (960, 540) + (0, 100) = (960, 640), so a
    // 300 by 100 box starts at (810, 590).
    EXPECT_EQ(dump[1], (Json{{"name", "play"},
                             {"path", "ui/menu/play"},
                             {"type", "UISprite"},
                             {"visible", true},
                             {"rect", {810, 590, 300, 100}},
                             {"text", "Play"}}))
        << "a sprite shows the text of the label beside it";
    EXPECT_EQ(dump[2]["type"], "Button");
    EXPECT_EQ(dump[2]["rect"], dump[1]["rect"]);
    EXPECT_EQ(dump[3]["type"], "Label");
    EXPECT_EQ(dump[5]["path"], "ui/shop");
    EXPECT_EQ(dump[5]["visible"], false) << "hidden widgets are listed too";
    EXPECT_EQ(dump[7]["text"], "Ann");
    EXPECT_EQ(dump[4]["text"], "");
}

TEST(UiFind, ATapAtTheTapPointClicksUnderLetterboxing) {
    // A tall window: the canvas sits in a band across its middle.
    test::UiScene ui({900, 1600});
    auto* panel = ui.add<UISprite>("panel", nullptr, {1500, 800}, {600, 400});
    auto* ok = ui.add<UISprite>("ok", &panel->gameObject(), {200, 120}, {160, 60});
    auto* button = ok->gameObject().addComponent<Button>();
    int clicks = 0;
    button->onClick.subscribe([&] { ++clicks; });
    ui.frames();

    Widget* found = findWidget(ui.world, "panel/ok");
    ASSERT_EQ(found, ok);
    const Vec2 screen = tapPoint(ui.world, *found);
    // The button's centre is canvas x 1500 + 200 = 1700. The width sets the scale here, so there
    // are no side bars to add and x comes to 796.875.
    EXPECT_NEAR(screen.x, 1700 * 900.0f / 1920, 1e-3f);
    // The point is already in screen pixels, so the events are fed directly; UiScene::pointer
    // would convert it a second time.
    for (const auto type : {InputEvent::Type::PointerMove, InputEvent::Type::PointerDown}) {
        InputEvent e;
        e.type = type;
        e.position = screen;
        ui.input.feed(e);
    }
    // The press gets a frame of its own before the release is fed.
    ui.frames();
    InputEvent up;
    up.type = InputEvent::Type::PointerUp;
    up.position = screen;
    ui.input.feed(up);
    ui.frames();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ts
