// tumblestick: reads the command line, opens the saved data, builds the world and
// runs it in a window, headless, or through a scripted session.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/core/world.h"
#include "engine/input/gamepads.h"
#include "engine/input/input.h"
#include "engine/platform/app_info.h"
#include "engine/platform/command_line.h"
#include "engine/platform/headless_loop.h"
#include "engine/platform/monkey.h"
#include "engine/platform/script.h"
#include "engine/platform/window.h"
#include "engine/store/json.h"
#include "engine/store/storage.h"
#include "game/content/catalogue.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/game.h"
#include "game/run/demo_run.h"
#include "game/run/game_flow_data.h"
#include "game/services/deploy_settings.h"

namespace {

constexpr int kDefaultHeadlessFrames = 600;  // ten seconds of game
constexpr int kWindowWidth = 1280, kWindowHeight = 720;
constexpr std::int64_t kMonkeyClockStart = 1'767'268'800;  // 2026-01-01 12:00 UTC

// --export-map / --import-map: the data folder alone, no window and no scene. One line on stdout
// (the file written, the new map's id) and 0, or the reason on stderr and 1.
int passMapOn(ts::Storage& storage, const ts::LaunchOptions& options) {
    using ts::game::GameDataEditorMode;
    std::string why;
    if (options.exportMapFile) {
        if (!GameDataEditorMode::ExportMap(storage.data(), *options.exportMapId, *options.exportMapFile,
                                           &why)) {
            std::fprintf(stderr, "tumblestick: %s\n", why.c_str());
            return 1;
        }
        const std::string written =
            std::filesystem::absolute(*options.exportMapFile).lexically_normal().string();
        std::printf("%s\n", written.c_str());
        return 0;
    }
    const auto id =
        GameDataEditorMode::ImportMap(storage.data(), storage.prefs(), *options.importMapFile, &why);
    if (!id) {
        std::fprintf(stderr, "tumblestick: %s\n", why.c_str());
        return 1;
    }
    std::printf("%d\n", *id);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ts::parseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "tumblestick: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(ts::usageText().c_str(), stdout);
        return 0;
    }

    std::optional<ts::Script> script;
    if (options->script) {
        script = ts::Script::load(*options->script, error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }

    // A folder of the monkey's own goes again once the game is done with it, unless something
    // went wrong (then it is kept to look at). Declared before the world, so it outlives it.
    struct ScratchFolder {
        std::string path;
        bool remove = false;
        ~ScratchFolder() {
            std::error_code ec;
            if (remove && !path.empty())
                std::filesystem::remove_all(path, ec);
        }
    } scratch;
    if (options->monkey) {
        // Random hands play headless, and on saved data of their own unless given a folder:
        // they would spend the player's coins and rename the player.
        options->headless = true;
        if (!options->dataDir) {
            std::string folder =
                (std::filesystem::temp_directory_path() / "tumblestick-monkey-XXXXXX").string();
            if (!::mkdtemp(folder.data())) {
                std::fprintf(stderr, "tumblestick: cannot make a data folder for the monkey in %s\n",
                             std::filesystem::temp_directory_path().string().c_str());
                return 1;
            }
            options->dataDir = folder;
            scratch.path = folder;
            ts::log::info("tumblestick: the monkey keeps its data in ", folder, " while it plays");
        }
    }

    const std::uint64_t seed = options->seed ? *options->seed : std::random_device{}();
    ts::World world(seed);
    world.system<ts::Storage>().open(options->dataDir ? ts::DataFolder(*options->dataDir) : ts::DataFolder());
    if (options->exportMapFile || options->importMapFile)
        return passMapOn(world.system<ts::Storage>(), *options);
    ts::AppInfo& app = world.system<ts::AppInfo>();
    if (options->lang) {
        app.language = *options->lang;
        app.languageGiven = true;
    }
    if (options->deployFile)
        ts::game::setDeployFile(*options->deployFile);
    app.dev = options->dev;

    std::unique_ptr<ts::Window> window;
    if (!options->headless) {
        std::string why;
        window = ts::Window::open(world, kWindowWidth, kWindowHeight, "Tumblestick", why);
        if (!window)
            ts::log::info("tumblestick: no display (", why, "); running headless");
    }
    app.headless = !window;
    // Controllers, in the window and headless alike (a scripted session plugs one in).
    world.system<ts::Gamepads>().open();
    if (window) {
        world.system<ts::Audio>().openDevice();
        // A scripted session or the demo plays on whatever the desktop does with the window.
        window->setHoldWhenAway(!script && !options->demo);
    }
    if (!window)
        world.system<ts::Input>().setScreenSize({kWindowWidth, kWindowHeight});

    // The monkey plays on a calendar of its own: noon of a fixed day, running on from there, so a
    // session never meets real midnight and the same seed meets the same days.
    if (options->monkey)
        world.system<ts::WallClock>().set(kMonkeyClockStart);

    ts::game::registerAll();
    // The player's data, the catalogue and its language packs wake before any scene.
    ts::game::ensureAppObjects(world);
    const ts::game::GameFlowData* flow = ts::game::GameFlowData::instance(world);
    const auto settings =
        flow ? ts::game::readDemoSettings(*flow, *options, error) : ts::game::DemoSettings{};
    if (!settings) {
        std::fprintf(stderr, "tumblestick: %s\n", error.c_str());
        return 2;
    }
    // Without a display, a plain start plays the demo run and prints its tally.
    const bool demo = options->demo || (!window && !options->headless && !script);
    if (!demo)
        world.loadScene(script ? ts::game::scriptStartScene() : ts::game::defaultScene(), true);

    if (options->monkey) {
        ts::Monkey monkey(
            world, seed, [&] { world.frame(1.0 / 60.0); }, ts::game::monkeyHooks());
        const auto start = std::chrono::steady_clock::now();
        const ts::Monkey::Summary summary = monkey.run(*options->monkey);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ts::Json out = summary.toJson();
        out["seed"] = seed;
        std::printf("%s\n", ts::writeJson(out, "the monkey's summary").c_str());
        ts::log::info("tumblestick: the monkey fed ", summary.events, " events over ", summary.frames,
                      " frames in ", wall, " s (",
                      wall > 0 ? static_cast<double>(summary.events) / wall : 0.0, " events/s)");
        scratch.remove = true;
        return 0;
    }

    if (script) {
        auto frame = [&] {
            if (window) {
                window->frame(true);
            } else {
                world.frame(1.0 / 60.0);
            }
        };
        return script->run(world, frame, ts::game::scriptHooks());
    }

    if (demo) {
        // A run lasts at most 90 game seconds after the launch; a little more covers the set-up.
        // In a window the player may pause it, so it has no limit there.
        const int limit = options->frames >= 0 ? options->frames
                          : window             ? std::numeric_limits<int>::max()
                                               : 60 * 120;
        auto frame = [&] {
            if (window)
                return window->frame();
            world.frame(1.0 / 60.0);
            return true;
        };
        return ts::game::playDemoRuns(world, *settings, seed, options->runs, limit, frame);
    }
    if (window) {
        for (int i = 0; options->frames < 0 || i < options->frames; ++i) {
            if (!window->frame() || app.quitRequested)
                break;
        }
        return app.exitCode;
    }
    const int frames = options->frames < 0 ? kDefaultHeadlessFrames : options->frames;
    const ts::HeadlessRun run = ts::runHeadless(world, frames);
    ts::log::info("tumblestick: ", run.frames, " frames, ", run.gameSeconds, " game seconds in ",
                  run.wallSeconds, " s (scene '", world.sceneName(), "', data in ",
                  world.system<ts::Storage>().data().dataPath().string(), ")");
    return 0;
}
