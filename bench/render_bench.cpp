// BM_RenderFrame_Offscreen: one 1280×720 frame drawn in software through the
// Renderer, the way a screenshot or a window without a GPU draws: a Camera clears
// to its background and draws 200 sprites (five pictures, 40–160 pixels across,
// turned at all angles, in four sorting orders) and 50 feathered lines of 8
// points, then an overlay draws 30 text labels (a UI's worth) from the device's
// text cache. Timed: Renderer::render(), which is beginFrame, every camera, every
// overlay and endFrame (where the recorded frame is drawn). Not timed: building the scene and one warm-up
// frame that rasterises the pictures and the text and uploads their textures, which a game pays once.
//
// Compared with the budget of a frame at 60 Hz (16.7 ms): the aim is under 4 ms,
// leaving the rest to physics, game code and the UI. The time is wall time, as
// the raster shares the rows out to worker threads; TS_RENDER_THREADS=1 gives
// the figure on one thread. Figures are kept in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_canvas.h"

namespace ts::bench {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSprites = 200, kLines = 50, kLinePoints = 8, kLabels = 30;
constexpr float kViewHalfHeight = 5;  // 72 output pixels per unit

void addPictures() {
    auto add = [](const char* name, int w, int h, std::function<void(VectorCanvas&)> draw) {
        Pictures::Drawing drawing;
        drawing.width = w;
        drawing.height = h;
        drawing.draw = std::move(draw);
        Pictures::add(name, std::move(drawing));
    };
    add("bench/crate", 64, 64, [](VectorCanvas& c) {
        c.fillRoundedRect(2, 2, 60, 60, 6,
                          Paint::linear({0, 0}, {0, 64}, Color::hex(0xc8884a), Color::hex(0x8a5220)));
        c.strokeRoundedRect(2, 2, 60, 60, 6, 3, Color::hex(0x4a2a10));
    });
    add("bench/ball", 96, 96, [](VectorCanvas& c) {
        c.fillCircle({48, 48}, 46, Paint::radial({36, 36}, 60, Color::hex(0xff8080), Color::hex(0xa01010)));
    });
    add("bench/plank", 160, 32, [](VectorCanvas& c) {
        c.fillRoundedRect(1, 1, 158, 30, 5, Color::hex(0xb07a40));
        c.strokeLine({10, 16}, {150, 16}, 2, Color::hex(0x704a20));
    });
    add("bench/limb", 40, 120, [](VectorCanvas& c) {
        c.strokeLine({20, 20}, {20, 100}, 18, Color::hex(0x202020));
    });
    add("bench/cloud", 128, 72, [](VectorCanvas& c) {
        for (Vec2 p : {Vec2{40, 44}, Vec2{64, 32}, Vec2{90, 44}})
            c.fillCircle(p, 26, Color::white().withAlpha(0.9f));
    });
}

struct RenderScene {
    World world{7};
    Renderer& renderer;
    std::vector<std::string> labels;

    RenderScene() : renderer(world.system<Renderer>()) {
        addPictures();
        renderer.setDevice(RenderDevice::createOffscreen(kWidth, kHeight));
        World::BuildScope scope(world);
        GameObject* cam = world.createObject("Main Camera");
        cam->transform().setPosition({0, 0, -10});
        auto* camera = cam->addComponent<Camera>();
        camera->orthographicSize = kViewHalfHeight;
        camera->backgroundColor = Color::hex(0x8cc8ec);

        Random random(11);
        const char* pictures[] = {"bench/crate", "bench/ball", "bench/plank", "bench/limb", "bench/cloud"};
        const float halfW = kViewHalfHeight * kWidth / kHeight;
        for (int i = 0; i < kSprites; ++i) {
            GameObject* go = world.createObject("sprite");
            go->transform().setPositionAndEuler(
                {random.range(-halfW, halfW), random.range(-kViewHalfHeight, kViewHalfHeight),
                 random.range(-1.0f, 1.0f)},
                {0, 0, random.range(0.0f, 360.0f)});
            auto* sprite = go->addComponent<SpriteRenderer>(pictures[i % 5]);
            sprite->sortingOrder = i % 4;
        }
        for (int i = 0; i < kLines; ++i) {
            GameObject* go = world.createObject("line");
            auto* line = go->addComponent<LineRenderer>();
            Vec2 p{random.range(-halfW, halfW), random.range(-kViewHalfHeight, kViewHalfHeight)};
            for (int k = 0; k < kLinePoints; ++k) {
                line->positions.push_back(Vec3(p));
                p += Vec2{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
            }
            line->startWidth = 0.03f;
            line->endWidth = 0.12f;
            line->startColor = Color::hex(0x203040);
            line->endColor = Color::hex(0x4080c0, 0.8f);
            line->sortingOrder = 2;
        }
        for (int i = 0; i < kLabels; ++i) {
            labels.push_back(i % 3 == 0   ? "Score " + std::to_string(1000 * i)
                             : i % 3 == 1 ? "Бонус за полёт ×" + std::to_string(i)
                                          : "金币 " + std::to_string(50 * i));
        }
        renderer.addOverlay(0, [this](RenderDevice& device) {
            for (int i = 0; i < kLabels; ++i) {
                TextStyle style;
                style.size = i % 2 ? 24.0f : 36.0f;
                style.bold = i % 5 == 0;
                const Picture* text = device.textPicture(labels[static_cast<size_t>(i)], style);
                const float x = 20.0f + static_cast<float>(i % 3) * 420,
                            y = 20.0f + static_cast<float>(i / 3) * 68;
                const float w = static_cast<float>(text->width()), h = static_cast<float>(text->height());
                device.fillRect(x - 8, y - 4, w + 16, h + 8, Color::black().withAlpha(0.35f));
                device.drawQuad(text, {x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, Color::white());
            }
        });
    }

    // A frame that drew nothing (a broken device, culled sprites) must not pass for a fast one.
    void check() {
        const Image frame = renderer.device()->readPixels();
        const Color bg = Color::hex(0x8cc8ec);
        size_t drawn = 0;
        for (size_t i = 0; i < frame.rgba.size(); i += 4) {
            const int dr = frame.rgba[i] - static_cast<int>(std::lround(bg.r * 255));
            const int db = frame.rgba[i + 2] - static_cast<int>(std::lround(bg.b * 255));
            if (std::abs(dr) > 8 || std::abs(db) > 8)
                ++drawn;
        }
        const double share = static_cast<double>(drawn) / (kWidth * kHeight);
        if (share < 0.2) {
            std::fprintf(stderr, "render bench: only %.1f%% of the frame differs from the background\n",
                         share * 100);
            std::abort();
        }
    }
};

void BM_RenderFrame_Offscreen(benchmark::State& state) {
    RenderScene scene;
    scene.renderer.render();  // warm-up: pictures, text and textures
    scene.check();
    for (auto _ : state)
        scene.renderer.render();
    state.counters["sprites"] = kSprites;
    state.counters["lines"] = kLines;
    state.counters["labels"] = kLabels;
}

// Wall time: the raster's worker threads do much of the drawing.
BENCHMARK(BM_RenderFrame_Offscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
}  // namespace ts::bench
