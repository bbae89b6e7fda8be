#pragma once
// Test helpers for rendering: a world whose Renderer draws into a small
// offscreen device through one camera, solid test pictures, and pixel reads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_canvas.h"

namespace ts::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

inline Rgba pixel(const Image& image, int x, int y) {
    const auto* p =
        &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Each channel within `tolerance` of the expected colour (0..255).
inline ::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 2) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// A white square of `pixels` a side, one world unit across.
inline void addSquarePicture(const std::string& name, int pixels = 32) {
    if (Pictures::contains(name))
        return;
    Pictures::Drawing drawing;
    drawing.width = drawing.height = pixels;
    drawing.pixelsPerUnit = static_cast<float>(pixels);
    drawing.draw = [pixels](VectorCanvas& c) {
        c.fillRect(0, 0, static_cast<float>(pixels), static_cast<float>(pixels), Color::white());
    };
    Pictures::add(name, std::move(drawing));
}

inline constexpr Rgba kBackground{40, 60, 80, 255};

// 320×180 output, camera at the origin showing 10 units of height: 18 pixels a
// unit, the world origin at pixel (160, 90).
struct RenderScene {
    static constexpr int kWidth = 320, kHeight = 180;
    static constexpr float kPixelsPerUnit = 18;

    World world;
    Renderer& renderer = world.system<Renderer>();
    Camera* camera = nullptr;

    RenderScene() {
        addSquarePicture("test/square");
        renderer.setDevice(RenderDevice::createOffscreen(kWidth, kHeight));
        GameObject* go = world.createObject("Main Camera");
        go->transform().setPosition({0, 0, -10});
        camera = go->addComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::hex(0x283c50);
    }

    SpriteRenderer* sprite(Vec3 position, Color color, const std::string& name = "sprite") {
        GameObject* go = world.createObject(name);
        go->transform().setPosition(position);
        auto* s = go->addComponent<SpriteRenderer>("test/square");
        s->color = color;
        return s;
    }

    // Draws one frame and reads it back.
    Image frame() {
        world.frame(1.0 / 60);
        return renderer.device()->readPixels();
    }

    // The output pixel over a world point.
    static int px(float worldX) { return static_cast<int>(std::floor(kWidth / 2 + worldX * kPixelsPerUnit)); }
    static int py(float worldY) {
        return static_cast<int>(std::floor(kHeight / 2 - worldY * kPixelsPerUnit));
    }
    Rgba at(const Image& image, float worldX, float worldY) const {
        return pixel(image, px(worldX), py(worldY));
    }
};

}  // namespace ts::test
