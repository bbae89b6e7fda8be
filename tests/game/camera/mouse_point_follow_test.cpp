// The builder's stretch tool: the stretch for a pointer, and the square it grows.
#include "game/camera/mouse_point_follow.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/game.h"

namespace ts::game {
namespace {

// Checks the stretch tool as a calculation and then through input. The first test places an arrow
// and a ground by hand and asks for the stretch directly; the second loads the builder scene,
// feeds pointer events at world points and reads the square's scale after each frame.
constexpr float kDt = 1.0f / 60;

TEST(MousePointFollow, TheStretchIsThePointersReachAlongTheGroundToArrowLine) {
    World world;
    MousePointFollow* tool = world.createObject("tool")->addComponent<MousePointFollow>();
    tool->arrow = world.createObject("arrow");
    tool->ground = world.createObject("ground");
    tool->ground->transform().setPosition({0, -5, 0});
    struct Case {
        Vec2 pointer;
        float stretch;
    };
    // With θ measured at the arrow from the ground's direction, (3, 3) lies 4.24 away at 135°, and
    // -4.24 × cos 135° = 3.
    const Case cases[] = {
        {{0, 3}, 3},    // straight above the arrow: θ = 180°
        {{0, -3}, -3},  // toward the ground: θ = 0°
        {{4, 0}, 0},    // level with it: θ = 90°
        {{3, 3}, 3},    // the reach along the line, whatever the sideways part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x << ", " << c.pointer.y);
        EXPECT_NEAR(tool->stretchFor(c.pointer), c.stretch, 1e-4f);
    }
}

TEST(MousePointFollow, HoldingAboveTheArrowGrowsTheSquareInTheBuilderScene) {
    World world;
    registerAll();
    world.loadScene("builder", true);
    world.runFrames(1, kDt);
    MousePointFollow* tool = world.findObjectOfType<MousePointFollow>();
    ASSERT_NE(tool, nullptr);
    Transform& square = tool->Square->transform();
    const Camera* camera = Camera::main(world);
    ASSERT_NE(camera, nullptr);
    // Feeds the event and runs one frame, so each press also counts as a frame held.
    auto press = [&](InputEvent::Type type, Vec2 worldPoint) {
        InputEvent e;
        e.type = type;
        e.position = camera->worldToScreenPoint({worldPoint.x, worldPoint.y, 0}).xy();
        world.system<Input>().feed(e);
        world.runFrames(1, kDt);
    };
    const Vec2 arrow = tool->arrow->transform().position().xy();
    press(InputEvent::Type::PointerDown, arrow + Vec2{0, 1});
    EXPECT_FLOAT_EQ(tool->localScale, 1);
    EXPECT_NEAR(square.localScale().x, 1 + 2 * 1.0f, 1e-3f) << "2 × the stretch, each frame held";
    // No new event is needed: the pointer is still down, so the square grows again, from 3 to 5.
    world.runFrames(1, kDt);
    EXPECT_NEAR(square.localScale().x, 1 + 4 * 1.0f, 1e-3f);
    press(InputEvent::Type::PointerMove, arrow + Vec2{0, 0.05f});  // within 0.1: no change
    EXPECT_NEAR(square.localScale().x, 5, 1e-3f);
    // The release stores the square's scale in localScale, which still read 1 after the first held
    // frame.
    press(InputEvent::Type::PointerUp, arrow);
    EXPECT_NEAR(tool->localScale, 5, 1e-3f);

    tool->Reset();
    world.runFrames(3, kDt);
    // Looked up again because the reload replaces the scene's objects, so tool and square must not
    // be used from here on.
    const MousePointFollow* fresh = world.findObjectOfType<MousePointFollow>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(world.sceneName(), "builder");
    EXPECT_FLOAT_EQ(fresh->Square->transform().localScale().x, 1) << "a fresh builder scene";
}

}  // namespace
}  // namespace ts::game
