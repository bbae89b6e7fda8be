#include "engine/ui/gui.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace ts {
namespace {

// Asks for one button each frame and counts its clicks.
struct Clicker : Component {
    int clicks = 0;
    void onGUI() override { clicks += world().system<Gui>().button({100, 100, 200, 80}, "Go"); }
};

TEST(GuiButton, ClicksOnAReleaseOverItAfterAPressOverIt) {
    World world;
    Input& input = world.system<Input>();
    input.setScreenSize({1920, 1080});
    auto* clicker = world.createObject("debug")->addComponent<Clicker>();
    auto pointer = [&](InputEvent::Type type, Vec2 canvas) {
        InputEvent e;
        e.type = type;
        e.position = Canvas::canvasToScreen(canvas, input.screenSize());
        input.feed(e);
        world.frame(1.0 / 60);
    };
    pointer(InputEvent::Type::PointerDown, {150, 120});
    pointer(InputEvent::Type::PointerUp, {160, 130});
    EXPECT_EQ(clicker->clicks, 1);
    // Pressed outside, released inside: no click; and the other way round.
    pointer(InputEvent::Type::PointerDown, {600, 600});
    pointer(InputEvent::Type::PointerUp, {150, 120});
    pointer(InputEvent::Type::PointerDown, {150, 120});
    pointer(InputEvent::Type::PointerUp, {600, 600});
    EXPECT_EQ(clicker->clicks, 1);
}

}  // namespace
}  // namespace ts
