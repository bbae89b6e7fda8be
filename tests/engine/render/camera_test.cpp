/*
 * Checks the orthographic camera's arithmetic and the choice of the main camera. The conversions
 * between world and screen, and the visibility test, depend on the camera's position, its
 * orthographicSize and an output size, which is passed in or taken from the render device. Most
 * cases pass the output size, so they need no device.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace ts {
namespace {

Camera* makeCamera(World& world, Vec3 position, float size) {
    GameObject* go = world.createObject("camera");
    go->transform().setPosition(position);
    auto* camera = go->addComponent<Camera>();
    camera->orthographicSize = size;
    return camera;
}

void expectNear(const Vec3& actual, const Vec3& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST(Camera, ScreenPointsAndWorldPointsMapBothWays) {
    struct Case {
        const char* name;
        Vec3 camera;
        float size;
        Vec2 output;
        Vec3 world;
        Vec3 screen;  // origin bottom-left, y up; z = distance in front of the camera
    };
    // The size is half the view's height in world units. For the top edge, 720 pixels over 10
    // units is 72 pixels per unit, so y = 5 lands at 360 + 5·72 = 720. In the last case 100 pixels
    // cover 2 units, so (3, -2) maps to (50 + 150, 50 - 100) = (200, -50): points out of view are
    // not clamped.
    const Case cases[] = {
        {"centre", {0, 0, -10}, 5, {1280, 720}, {0, 0, 0}, {640, 360, 10}},
        {"top edge", {0, 0, -10}, 5, {1280, 720}, {0, 5, 0}, {640, 720, 10}},
        {"bottom-left corner", {0, 0, -10}, 5, {1280, 720}, {-5 * 1280.0f / 720, -5, 0}, {0, 0, 10}},
        {"moved camera, 4:3", {10, -3, 0}, 2.5f, {800, 600}, {10 + 2.5f * 4 / 3, -0.5f, 2}, {800, 600, 2}},
        {"outside the view", {0, 0, -10}, 1, {100, 100}, {3, -2, -4}, {200, -50, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Camera* camera = makeCamera(world, c.camera, c.size);
        expectNear(camera->worldToScreenPoint(c.world, c.output), c.screen);
        // The way back needs the screen point's z: it is added to the camera's own z, here -10 +
        // 10 = 0 for the centre.
        expectNear(camera->screenToWorldPoint(c.screen, c.output), c.world);
    }
}

TEST(Camera, DefaultOutputIsTheDeviceOr1280By720) {
    World world;
    Camera* camera = makeCamera(world, {0, 0, -10}, 5);
    EXPECT_EQ(camera->outputSize(), Vec2(1280, 720));
    expectNear(camera->worldToScreenPoint({0, 5, 0}), {640, 720, 10});

    // At 200×100 with size 5 there are 10 pixels per unit, so x = 10 lies on the right edge at 100
    // + 100. The new device counts at once, without a frame.
    world.system<Renderer>().setDevice(RenderDevice::createOffscreen(200, 100));
    EXPECT_EQ(camera->outputSize(), Vec2(200, 100));
    expectNear(camera->worldToScreenPoint({10, 0, 0}), {200, 50, 10});
}

TEST(Camera, SeesBoxesThatOverlapItsView) {
    World world;
    // At 200×100 the view is x ∈ [-10, 10], y ∈ [-5, 5] around (0, 0).
    Camera* camera = makeCamera(world, {0, 0, -10}, 5);
    struct Case {
        const char* name;
        Bounds box;
        bool seen;
    };
    // Touching the edge counts as seen, while a box ending at -10.01 is out. The row below the
    // view overlaps in x alone, so both axes have to overlap.
    const Case cases[] = {
        {"inside", Bounds::around({1, 1}, {1, 1}), true},
        {"across the right edge", Bounds::around({10, 0}, {1, 1}), true},
        {"touching the top edge", {{0, 5}, {1, 6}}, true},
        {"just past the left edge", {{-11, 0}, {-10.01f, 1}}, false},
        {"below, within the width", {{-1, -7}, {1, -5.5f}}, false},
        {"larger than the view", Bounds::around({0, 0}, {100, 100}), true},
        {"empty", Bounds::none(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(camera->sees(c.box, {200, 100}), c.seen) << c.name;
    }
    // The view follows the camera.
    camera->transform().setPosition({20, 0, -10});
    // The view now spans x from 10 to 30, which leaves out the box that was inside before.
    EXPECT_FALSE(camera->sees(Bounds::around({1, 1}, {1, 1}), {200, 100}));
    EXPECT_TRUE(camera->sees(Bounds::around({15, 0}, {1, 1}), {200, 100}));
}

TEST(Camera, MainIsTheTaggedCameraElseTheFirstByDepth) {
    World world;
    EXPECT_EQ(Camera::main(world), nullptr);
    Camera* far = makeCamera(world, {}, 5);
    far->depth = 3;
    Camera* near = makeCamera(world, {}, 5);
    // The lower depth wins although this camera was made second.
    near->depth = -1;
    EXPECT_EQ(Camera::main(world), near);
    far->gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(world), far);
    // An inactive camera is passed over even with the tag, and the choice falls back to depth.
    far->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(world), near);
}

}  // namespace
}  // namespace ts
