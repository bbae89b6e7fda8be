// tumblestick: reads the command line, opens the saved data, builds the world and
// runs the frame loop.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/command_line.h"
#include "engine/platform/headless_loop.h"
#include "engine/store/data_folder.h"
#include "engine/store/prefs.h"
#include "game/game.h"

namespace {

constexpr int kDefaultHeadlessFrames = 600;  // ten seconds of game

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

    ts::DataFolder data = options->dataDir ? ts::DataFolder(*options->dataDir) : ts::DataFolder();
    ts::Prefs prefs(data.dataPath() / "prefs.sqlite");

    const std::uint64_t seed = options->seed ? *options->seed : std::random_device{}();
    ts::World world(seed);
    ts::game::registerAll();
    world.loadScene(ts::game::defaultScene(), true);

    int frames = options->frames;
    if (!options->headless) {
        ts::log::info("tumblestick: no window in this build yet; running headless");
    }
    if (frames < 0) frames = kDefaultHeadlessFrames;
    const ts::HeadlessRun run = ts::runHeadless(world, frames);
    ts::log::info("tumblestick: ", run.frames, " frames, ", run.gameSeconds, " game seconds in ", run.wallSeconds,
                  " s (scene '", world.sceneName(), "', data in ", data.dataPath().string(), ")");
    return 0;
}
