/*
 * Drives a button with simulated mouse, touch and key presses and checks when it clicks, what it
 * blocks and how it looks. Input goes through the scene to the pointer system, which finds the
 * target under the position and passes the press on to the button; the button then raises its
 * click event and recolours the sprite on the same object. The tests share a fixture that counts
 * clicks, and build it afresh for each test or case so that counts start at zero. Positions are in
 * canvas units, with y growing downwards.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

// A sprite and a button sharing one object, 300×100 at the canvas centre.
struct OneButton : test::UiScene {
    // Declared before `button`, whose initializer uses it: members are initialized in the order
    // they are declared. The sprite covers x 810 to 1110 and y 490 to 590.
    UISprite* sprite = add<UISprite>("play", nullptr, {960, 540}, {300, 100});
    Button* button = sprite->gameObject().addComponent<Button>();
    int clicks = 0;
    OneButton() {
        // The handler keeps a pointer to this fixture, so the fixture must stay where it was
        // built.
        button->onClick.subscribe([this] { ++clicks; });
        // With no fade time, the tint can be compared with the exact state colour after an update.
        button->setTintDuration(0);
        frames();
    }
};

TEST(Button, ClickThroughInputEventsRaisesOnClickOnce) {
    OneButton ui;
    ui.press({960, 540});
    EXPECT_EQ(ui.clicks, 0) << "a press alone is no click";
    const UiPointer& pointer = ui.world.system<UiPointer>();
    EXPECT_TRUE(pointer.pressStartedOnUi()) << "game input leaves this press alone";
    EXPECT_EQ(pointer.underPointer(), ui.button);
    ui.release({960, 540});
    EXPECT_EQ(ui.clicks, 1);
    ui.frames(5);
    EXPECT_EQ(ui.clicks, 1) << "and it is not repeated";

    // This position is far outside the sprite, so the press belongs to the game and not to the UI.
    ui.press({100, 100});
    EXPECT_FALSE(pointer.pressStartedOnUi());
    EXPECT_EQ(pointer.underPointer(), nullptr);
    ui.release({100, 100});
    EXPECT_EQ(ui.clicks, 1);
}

TEST(Button, AKeyClicksItOnlyWhereATapWouldReachIt) {
    OneButton ui;
    UiPointer& pointer = ui.world.system<UiPointer>();
    EXPECT_TRUE(pointer.keyTap(*ui.button));
    EXPECT_EQ(ui.clicks, 1);

    // Under a veil (a sprite that stops the pointer), and hidden: no click.
    UISprite* veil = ui.add<UISprite>("veil", nullptr, {960, 540}, {1920, 1080});
    // Without this the veil would be drawn over the button but would not stop the tap.
    veil->setRaycastTarget(true);
    EXPECT_FALSE(pointer.keyTap(*ui.button));
    // The veil goes first, so that the next refusal is due to the button being hidden and not to
    // the veil.
    veil->gameObject().setActive(false);
    ui.sprite->gameObject().setActive(false);
    EXPECT_FALSE(pointer.keyTap(*ui.button));
    ui.sprite->gameObject().setActive(true);
    EXPECT_EQ(ui.clicks, 1);

    // One press at a time: the pointer presses nothing while a key holds the button, and a
    // key presses nothing while the pointer holds a press.
    ASSERT_TRUE(pointer.keyPress(*ui.button));
    ui.tap({960, 540});
    EXPECT_EQ(ui.clicks, 1);
    // The click comes on the release of the key, which also frees the pointer for the next press.
    pointer.keyRelease();
    EXPECT_EQ(ui.clicks, 2);
    ui.press({960, 540});
    EXPECT_FALSE(pointer.keyTap(*ui.button));
    ui.release({960, 540});
    EXPECT_EQ(ui.clicks, 3);
}

// The sprite's right and bottom edges are at 1110 and 590, so a release at (1105, 585) is still 5
// units inside, while x 1300 is well outside.
TEST(Button, OnlyAPressAndReleaseInsideClick) {
    struct Case {
        const char* what;
        Vec2 press, release;
        int clicks;
    };
    const Case cases[] = {
        {"release at the edge", {960, 540}, {1105, 585}, 1},
        {"slid off before release", {960, 540}, {1300, 540}, 0},
        {"pressed outside, released inside", {1300, 540}, {960, 540}, 0},
    };
    for (const Case& c : cases) {
        OneButton ui;
        ui.press(c.press);
        ui.move(c.release);
        ui.release(c.release);
        EXPECT_EQ(ui.clicks, c.clicks) << c.what;
    }
}

TEST(Button, ATapWithinOneFrameAndATouchEachClickOnce) {
    {
        OneButton ui;
        // Both events are queued before a frame runs, so the press and the release have to be
        // handled in order within that one frame.
        ui.pointer(InputEvent::Type::PointerDown, {960, 540});
        ui.pointer(InputEvent::Type::PointerUp, {960, 540});
        ui.frames();
        EXPECT_EQ(ui.clicks, 1) << "down and up between two frames";
    }
    {
        OneButton ui;
        ui.input.setMouseActsAsTouch(false);
        InputEvent e;
        e.type = InputEvent::Type::TouchDown;
        e.finger = 3;
        // Input events carry screen positions, which count y from the bottom, so the canvas
        // position is converted first.
        e.position = Canvas::canvasToScreen({960, 540}, ui.input.screenSize());
        ui.input.feed(e);
        ui.frames(2);
        // The same event is reused, so the release has the finger number and position of the
        // press.
        e.type = InputEvent::Type::TouchUp;
        ui.input.feed(e);
        ui.frames(2);
        EXPECT_EQ(ui.clicks, 1) << "a finger";
    }
}

TEST(Button, DisabledButtonsBlockButNeverClick) {
    OneButton ui;
    // Another button under it: a disabled button still covers it.
    auto* under = ui.add<UISprite>("under", nullptr, {960, 540}, {600, 600});
    // Added last, it would be drawn on top; index 0 moves it behind the button under test.
    under->transform().setSiblingIndex(0);
    auto* underButton = under->gameObject().addComponent<Button>();
    int underClicks = 0;
    underButton->onClick.subscribe([&] { ++underClicks; });

    ui.button->setIsEnabled(false);
    ui.tap({960, 540});
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(ui.button->state(), Button::State::Disabled);
    EXPECT_EQ(ui.sprite->tint(), ui.button->stateColor(Button::State::Disabled));

    // This hides the sprite as well, since both components sit on one object. The tap then reaches
    // the 600 × 600 button behind.
    ui.button->gameObject().setActive(false);
    ui.tap({960, 540});
    EXPECT_EQ(underClicks, 1) << "a hidden button lets presses through";
}

TEST(Button, TintsItsSpriteForHoverAndPress) {
    OneButton ui;
    ui.button->setStatePicture(Button::State::Pressed, "ui/button_pressed");
    ui.sprite->setPictureName("ui/button");
    ui.move({960, 540});
    EXPECT_EQ(ui.button->state(), Button::State::Hover);
    EXPECT_EQ(ui.sprite->tint(), ui.button->stateColor(Button::State::Hover));
    ui.press({960, 540});
    EXPECT_EQ(ui.button->state(), Button::State::Pressed);
    ui.frames();  // the tint follows in the button's update
    EXPECT_EQ(ui.sprite->tint(), ui.button->stateColor(Button::State::Pressed));
    EXPECT_EQ(ui.sprite->pictureName(), "ui/button_pressed");
    // The press is still held here; leaving the button drops the pressed look before the release.
    ui.move({1500, 900});
    EXPECT_EQ(ui.button->state(), Button::State::Normal) << "held, but off it";
    ui.release({1500, 900});
    ui.frames();
    EXPECT_EQ(ui.sprite->pictureName(), "ui/button") << "its own picture comes back";
    EXPECT_EQ(ui.sprite->tint(), ui.button->stateColor(Button::State::Normal));
}

TEST(Button, PaddingWidensTheHitArea) {
    OneButton ui;
    EXPECT_EQ(ui.button->canvasRect(), ui.sprite->canvasRect())
        << "a zero-size button takes its sprite's rect";
    // The sprite ends at y 590, so 610 misses it by 20. Padding the bottom by 20 brings the edge
    // to exactly 610, and a point on the edge counts as a hit.
    EXPECT_EQ(Canvas::hitTestAll(ui.world, {960, 610}), nullptr);
    ui.button->setPadding({0, 0, 0, 20});
    EXPECT_EQ(Canvas::hitTestAll(ui.world, {960, 610}), ui.button);
    EXPECT_EQ(Canvas::hitTestAll(ui.world, {960, 460}), nullptr) << "only the bottom was padded";
}

}  // namespace
}  // namespace ts
