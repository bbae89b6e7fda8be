// The focus of the keyboard and the controller: where it goes, what it skips, and that A
// and Return tap through the pointer's own path.
#include "engine/ui/ui_focus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

// Three buttons in an L, a disabled one and a hidden one between them, every click counted:
//
//   left (300,300)   [off (600,300) disabled]   [gone (750,300) hidden]   right (1200,300)
//                                                                          below (1200,800)
struct ThreeButtons : test::UiScene {
    std::map<std::string, Button*> buttons;
    // Filled through operator[] on a click, so an empty map means that no button has been clicked
    // at all.
    std::map<std::string, int> clicks;
    // The base class is built before this member, so the world is ready when the system is
    // fetched.
    UiFocus& focus = world.system<UiFocus>();

    ThreeButtons() {
        for (const auto& [name, at] : std::vector<std::pair<std::string, Vec2>>{{"left", {300, 300}},
                                                                                {"off", {600, 300}},
                                                                                {"gone", {750, 300}},
                                                                                {"right", {1200, 300}},
                                                                                {"below", {1200, 800}}}) {
            UISprite* face = add<UISprite>(name, nullptr, at, {200, 100});
            Button* b = face->gameObject().addComponent<Button>();
            // The name is copied into the lambda because the list it comes from is gone after the
            // loop. The captured this ties the handlers to this very object, so the fixture must
            // not be copied or moved.
            b->onClick.subscribe([this, n = name] { ++clicks[n]; });
            buttons[name] = b;
        }
        // Both are switched off only after the handlers are attached, so a stray click on either
        // would still be counted.
        buttons["off"]->setIsEnabled(false);
        buttons["gone"]->gameObject().setActive(false);
        // Announces a controller before any test sends pad events; the frame after it lets the
        // event be taken in.
        padEvent(InputEvent::Type::PadAdded);
        frames();
    }
    // Only queues the event: the caller runs the frames, which lets a test hold a button down for
    // as long as it likes.
    void padEvent(InputEvent::Type type, PadButton button = PadButton::A) {
        InputEvent e;
        e.type = type;
        e.padButton = button;
        input.feed(e);
    }
    // A full press: down and up each get their own frame, as in UiScene::key.
    void pad(PadButton button) {
        padEvent(InputEvent::Type::PadDown, button);
        frames();
        padEvent(InputEvent::Type::PadUp, button);
        frames();
    }
    // An empty string stands for no focus, so tests can compare names without checking for null.
    std::string at() const {
        const Button* b = focus.focused();
        return b ? b->gameObject().name() : "";
    }
};

TEST(UiFocus, MovesToTheNearestButtonThatWaySkippingDisabledAndHiddenOnes) {
    ThreeButtons ui;
    EXPECT_EQ(ui.at(), "") << "no focus until a focus key";
    // Five buttons less the disabled and the hidden one.
    EXPECT_EQ(ui.focus.candidates().size(), 3u);
    ui.key("Right");
    EXPECT_EQ(ui.at(), "left") << "the first press shows it on the first button";
    struct Step {
        const char* how;  // a key, or "pad:" and a controller button
        const char* to;
    };
    // Each step starts from where the one before left the focus, so the order matters: two rights
    // end on "right", down goes to "below", and so on.
    const Step steps[] = {
        {"Right", "right"},  // past the disabled and the hidden one
        {"Right", "right"},  // nothing further that way
        {"pad:down", "below"}, {"Up", "right"},  {"pad:left", "left"},
        {"Tab", "right"},      {"Tab", "below"}, {"Tab", "left"},  // round again
    };
    for (const Step& s : steps) {
        const std::string how = s.how;
        if (how.starts_with("pad:")) {
            // Dropping the four characters of "pad:" leaves the button's name, such as "down". It
            // must be a known name, since the result is dereferenced at once.
            ui.pad(*padButtonFromName(how.substr(4)));
        } else {
            ui.key(how);
        }
        EXPECT_EQ(ui.at(), s.to) << "after " << how;
    }
    // Shift+Tab goes back.
    InputEvent shift;
    // No KeyUp is fed, so Shift is still held while Tab is pressed. Going back from "left", the
    // first button, wraps round to "below", the last.
    shift.type = InputEvent::Type::KeyDown;
    shift.key = keyFromName("Left Shift");
    ui.input.feed(shift);
    ui.key("Tab");
    EXPECT_EQ(ui.at(), "below");
    EXPECT_TRUE(ui.clicks.empty()) << "moving taps nothing";
}

TEST(UiFocus, ATapsTheFocusedButtonOnceAndAPointerTapHidesTheFocus) {
    ThreeButtons ui;
    ui.pad(PadButton::A);
    EXPECT_TRUE(ui.clicks.empty()) << "with no focus, A taps nothing";
    ui.key("Tab");
    ui.padEvent(InputEvent::Type::PadDown, PadButton::A);
    // Ten frames show that holding the button neither clicks nor repeats.
    ui.frames(10);
    EXPECT_TRUE(ui.clicks.empty()) << "held: pressed, not yet clicked";
    EXPECT_EQ(ui.buttons["left"]->state(), Button::State::Pressed);
    ui.padEvent(InputEvent::Type::PadUp, PadButton::A);
    ui.frames(5);
    EXPECT_EQ(ui.clicks["left"], 1);
    ui.key("Return");
    EXPECT_EQ(ui.clicks["left"], 2);
    // One entry in the map means that no other button was clicked along the way.
    EXPECT_EQ(ui.clicks.size(), 1u);

    // The centre of "below". The pointer clicks it directly, and the focus on "left" stops
    // showing.
    ui.tap({1200, 800});
    EXPECT_FALSE(ui.focus.shown());
    EXPECT_EQ(ui.clicks["below"], 1);
    ui.pad(PadButton::A);
    EXPECT_EQ(ui.clicks["left"], 2) << "hidden, the focus taps nothing";
}

TEST(UiFocus, APanelOverTheButtonsTakesTheFocusToItsOwn) {
    ThreeButtons ui;
    ui.key("Tab");
    // A veil over the whole canvas with one button on it, as a panel opens.
    UISprite* veil = ui.add<UISprite>("veil", nullptr, {960, 540}, {1920, 1080});
    // The veil has to take pointer hits itself to cover the buttons below it.
    veil->setRaycastTarget(true);
    UISprite* face = ui.add<UISprite>("close", &veil->gameObject(), {0, 0}, {120, 120});
    face->gameObject().addComponent<Button>();
    // No key is pressed here: the focus moves to the veil's button by itself within these frames.
    ui.frames(12);
    EXPECT_EQ(ui.at(), "close");
    ui.key("Left");
    EXPECT_EQ(ui.at(), "close") << "the buttons under the veil are out of reach";
    veil->gameObject().setActive(false);
    // With the veil gone the focus returns to "left", where it stood before, and not merely to
    // some button.
    ui.frames(12);
    EXPECT_EQ(ui.at(), "left");
}

TEST(UiFocus, TheFocusedButtonWearsABrightRingJustOutsideItsEdge) {
    ThreeButtons ui;
    // "left" spans x 200…400, y 250…350; at one output pixel a canvas unit the band lies 3 to 7
    // pixels outside its edge, in a dark rim.
    auto pixel = [](const Image& img, int x, int y) {
        const uint8_t* p = &img.rgba[static_cast<size_t>((y * img.width + x) * 4)];
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
    };
    auto yellow = [](Color c) { return c.r > 0.9f && c.g > 0.75f && c.b < 0.2f; };
    // 1920×1080 is the canvas's own size, so canvas units and pixels agree and there are no bars.
    Image img = ui.world.system<Renderer>().capture(1920, 1080);
    EXPECT_FALSE(yellow(pixel(img, 195, 300))) << "no ring before the focus shows";
    ui.key("Tab");
    img = ui.world.system<Renderer>().capture(1920, 1080);
    // One point 5 pixels outside each of the four edges, in the middle of the 3 to 7 pixel band.
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{195, 300}, {405, 300}, {300, 245}, {300, 355}})
        EXPECT_TRUE(yellow(pixel(img, x, y))) << x << "," << y;
    // x 191 is 9 pixels outside the left edge at 200, beyond the band.
    const Color rim = pixel(img, 191, 300);
    EXPECT_LT(rim.r + rim.g + rim.b, 0.6f) << "a dark rim outside the band";
    // "right" starts at x 1100, so 1095 is where its band would be if it had one.
    EXPECT_FALSE(yellow(pixel(img, 1095, 300))) << "only the focused button wears it";
}

TEST(UiFocus, TheStickStepsPastItsDeadZoneAndRepeatsWhileHeld) {
    ThreeButtons ui;
    // One event sets the position and none follows while the stick is held, so the repeats come
    // from the input system's own timing.
    auto stick = [&](Vec2 at) {
        InputEvent e;
        e.type = InputEvent::Type::PadStick;
        e.stick = at;
        ui.input.feed(e);
    };
    stick({0.3f, 0});
    ui.frames();
    EXPECT_FALSE(ui.input.padStep(PadButton::Right)) << "inside the dead zone";
    stick({0.9f, 0.2f});
    std::vector<int> stepped;  // the frames it stepped on, over one second
    // A frame lasts 1/60 s, so the expected delay of 24 frames is 0.4 s and the later gap of 7 is
    // about 0.12 s.
    for (int i = 0; i < 60; ++i) {
        ui.frames();
        if (ui.input.padStep(PadButton::Right))
            stepped.push_back(i);
    }
    // Stops the test here if there are fewer than three steps, as the next lines read the first
    // three.
    ASSERT_GE(stepped.size(), 3u);
    EXPECT_EQ(stepped[0], 0) << "as it leans";
    EXPECT_NEAR(stepped[1], 24, 1) << "again after the delay";
    EXPECT_NEAR(stepped[2] - stepped[1], 7, 1) << "then faster";
    // Steps after the second change nothing, since no button lies further right.
    EXPECT_EQ(ui.at(), "right") << "the steps move the focus: left first, then right";
    stick({0, 0});
    ui.frames();
    EXPECT_FALSE(ui.input.padStep(PadButton::Right));
}

}  // namespace
}  // namespace ts
