// Controllers through SDL's game-controller API with no video at all: SDL's virtual
// controller is plugged in and out while frames run, and its buttons and stick reach Input.
#include "engine/input/gamepads.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"

namespace ts {
namespace {

TEST(Gamepads, AControllerPluggedInAndOutMidRunIsPickedUpAndLetsGoOfWhatItHeld) {
    World world;
    Gamepads& pads = world.system<Gamepads>();
    ASSERT_TRUE(pads.open());
    Input& input = world.system<Input>();
    world.runFrames(3);
    EXPECT_EQ(input.padCount(), 0);

    auto pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->plugged());
    world.runFrames(1);
    EXPECT_EQ(pads.count(), 1);
    EXPECT_EQ(input.padCount(), 1);

    // Each button comes through as itself, in the frame it is pressed.
    for (std::size_t i = 0; i < kPadButtonCount; ++i) {
        const auto b = static_cast<PadButton>(i);
        SCOPED_TRACE(padButtonName(b));
        pad->set(b, true);
        world.runFrames(1);
        EXPECT_TRUE(input.getPadButtonDown(b));
        EXPECT_TRUE(input.getPadButton(b));
        pad->set(b, false);
        world.runFrames(1);
        EXPECT_TRUE(input.getPadButtonUp(b));
        EXPECT_FALSE(input.getPadButton(b));
    }
    pad->setStick({0, -1});
    world.runFrames(1);
    EXPECT_EQ(input.padStickDirection(), PadButton::Up);
    EXPECT_TRUE(input.padStep(PadButton::Up));

    // Unplugged while A is held: A lets go, and the controller is gone.
    pad->set(PadButton::A, true);
    world.runFrames(1);
    pad.reset();
    world.runFrames(1);
    EXPECT_EQ(pads.count(), 0);
    EXPECT_EQ(input.padCount(), 0);
    EXPECT_TRUE(input.getPadButtonUp(PadButton::A));
    EXPECT_FALSE(input.getPadButton(PadButton::A));
    EXPECT_EQ(input.padStickDirection(), std::nullopt);

    // And one plugged in again is picked up again.
    pad = std::make_unique<VirtualPad>();
    world.runFrames(1);
    EXPECT_EQ(input.padCount(), 1);
}

TEST(Gamepads, ControllerButtonNamesReadBothWays) {
    for (std::size_t i = 0; i < kPadButtonCount; ++i) {
        const auto b = static_cast<PadButton>(i);
        EXPECT_EQ(padButtonFromName(padButtonName(b)), b);
    }
    EXPECT_EQ(padButtonFromName("A"), std::nullopt);  // the script's names are SDL's, lower case
    EXPECT_EQ(padButtonFromName("dpup"), std::nullopt);
    EXPECT_EQ(padButtonFromName(""), std::nullopt);
}

}  // namespace
}  // namespace ts
