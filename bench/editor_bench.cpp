// The map editor with a map of 1,000 placed objects (barrels, ramps and saws on a grid, none
// overlapping, plus the doll), in a headless world over a temporary data folder:
//
//   BM_EditorPress_1000    one press on an object: the frame in which every mover sees the press,
//                          the one pick is made and the object is selected and grabbed. Compared
//                          with BM_EditorIdleFrame_1000, the same frame with the pointer idle; the
//                          aim is a press under 2 ms above it.
//   BM_EditorOpenMap_1000  LoadLevelCurrent of the saved map: reading the object file, spawning and
//                          restoring 1,000 objects. Aim: under 50 ms.
//   BM_EditorSave_1000     SaveGame: the bounds, one batch write of 1,000 records, the list
//                          record and the 250 × 250 thumbnail. Aim: under 100 ms.
//
// Not timed: building the world, and the frame after each open that lets the replaced objects go.
// Figures are kept in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/store/storage.h"
#include "game/content/editor/editor_kinds.h"
#include "game/content/editor/editor_templates.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/editor/game_editor_controller.h"
#include "game/editor/object_children.h"
#include "game/services/screenshot_handle.h"

namespace ts::bench {
namespace {

using game::GameDataEditorMode;

constexpr int kObjects = 1000;
constexpr int kMap = 1;

struct EditorScene {
    std::filesystem::path dir;
    World world{1};
    Camera* camera = nullptr;
    game::GameEditorController* controller = nullptr;

    EditorScene() {
        dir = std::filesystem::temp_directory_path() / ("ts_editor_bench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        world.system<Storage>().open(DataFolder(dir));
        game::registerEditorTemplates();
        GameObject* cam = world.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        camera = cam->addComponent<Camera>();
        camera->orthographicSize = 20;
        GameObject* level = world.createObject("levelParent");
        world.createObject("ScreenshotHandle")->addComponent<game::ScreenshotHandle>();
        {
            World::BuildScope scope(world);
            GameObject* go = world.createObject("GameEditorController");
            controller = go->addComponent<game::GameEditorController>();
            controller->levelParent = level;
        }
        writeMap();
        controller->LoadLevelCurrent(kMap, "Bench", 0);
        world.runFrames(2);
    }
    ~EditorScene() { std::filesystem::remove_all(dir); }

    // 1,000 objects 4 units apart on a 40 × 25 grid, three kinds in turn.
    void writeMap() {
        const DataFolder& data = world.system<Storage>().data();
        game::LevelEditor record;
        record.id = kMap;
        record.name = "Bench";
        record.posDoll = {-10, -10, 0};
        GameDataEditorMode::WriteLevelEditor(data, record);
        std::vector<game::ObjectMapInfo> objects;
        const int kinds[] = {7, 1, 9};
        for (int i = 0; i < kObjects; ++i) {
            game::ObjectMapInfo o;
            o.idObject = i + 1;
            o.idClassified = kinds[i % 3];
            o.isExist = true;
            o.objectmap = game::editorKinds()[static_cast<std::size_t>(o.idClassified)].objectMap;
            o.posObject = {static_cast<float>(i % 40) * 8, static_cast<float>(i / 40) * 4, 0};
            o.scaleObject = {1, 1, 1};
            o.sawRotate = 1;
            objects.push_back(o);
        }
        GameDataEditorMode::WriteLevelMapEditor(data, objects, kMap);
    }

    void pointer(InputEvent::Type type, Vec3 at) {
        const Vec3 s = camera->worldToScreenPoint(at);
        InputEvent e;
        e.type = type;
        e.position = {s.x, s.y};
        world.system<Input>().feed(e);
    }
};

void BM_EditorIdleFrame_1000(benchmark::State& state) {
    EditorScene scene;
    for (auto _ : state)
        scene.world.runFrames(1);
}
BENCHMARK(BM_EditorIdleFrame_1000)->Unit(benchmark::kMillisecond);

void BM_EditorPress_1000(benchmark::State& state) {
    EditorScene scene;
    const Vec3 at{8, 4, 0};  // a placed object near the middle of the view
    for (auto _ : state) {
        scene.pointer(InputEvent::Type::PointerMove, at);
        scene.pointer(InputEvent::Type::PointerDown, at);
        scene.world.runFrames(1);
        state.PauseTiming();
        scene.pointer(InputEvent::Type::PointerUp, at);
        scene.world.runFrames(1);
        state.ResumeTiming();
    }
    if (scene.controller->id_active_object == 0)
        state.SkipWithError("the press selected nothing");
}
BENCHMARK(BM_EditorPress_1000)->Unit(benchmark::kMillisecond);

void BM_EditorOpenMap_1000(benchmark::State& state) {
    EditorScene scene;
    for (auto _ : state) {
        scene.controller->LoadLevelCurrent(kMap, "Bench", 0);
        state.PauseTiming();
        scene.world.runFrames(1);  // the replaced copies go
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(scene.controller->map_current.size());
}
BENCHMARK(BM_EditorOpenMap_1000)->Unit(benchmark::kMillisecond);

void BM_EditorSave_1000(benchmark::State& state) {
    EditorScene scene;
    for (auto _ : state)
        scene.controller->SaveGame();
}
BENCHMARK(BM_EditorSave_1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ts::bench
