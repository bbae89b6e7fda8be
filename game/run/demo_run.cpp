/*
 * Plays runs with nobody at the controls and prints what each one scored. Command-line ids are
 * checked against the catalogue first, then startDemo creates a driver that outlives the scene
 * load and steps through waiting, holding, running and done, one update per frame. The driver and
 * the series loop talk through AppInfo: the driver sets quitRequested when its run is over, and an
 * exit code when there was no level, and playDemoRuns watches both. Each run needs its seed set
 * and the old quit request cleared before its driver starts.
 */
#include "game/run/demo_run.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/platform/process_memory.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "game/content/catalogue.h"
#include "game/props/kit.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/run/level.h"
#include "game/run/power_bar.h"
#include "game/services/applovin_bridge.h"

namespace ts::game {
namespace {

// The ids of a pool as the player would list them: "0 to 40, 999".
std::string idRanges(const CataloguePool& pool) {
    std::vector<int> ids;
    for (const CatalogueEntry& e : pool)
        ids.push_back(e.id);
    // Sorting and dropping duplicates comes first, because the stretches below are found by
    // comparing each id with its neighbour plus one.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::string out;
    for (size_t i = 0; i < ids.size();) {
        // `last` walks to the end of an unbroken stretch. For ids 0, 1, 2, 5 it stops at index 2
        // and writes "0 to 2", then starts at index 3 and writes a lone "5".
        size_t last = i;
        while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1)
            ++last;
        out += (out.empty() ? "" : ", ") + std::to_string(ids[i]);
        if (last > i)
            out += " to " + std::to_string(ids[last]);
        i = last + 1;
    }
    return out;
}

// One --level/--doll/--vehicle/--kit: the id it names in `pool`, or nullopt and `error`.
std::optional<int> readId(const char* flag, const char* what, const std::string& text,
                          const CataloguePool& pool, bool noneAllowed, std::string& error) {
    int id = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "3x" stops before `end`, empty text gives an error code,
    // and so does a value too large for an int.
    const auto [ptr, ec] = std::from_chars(text.data(), end, id);
    const bool number = ec == std::errc() && ptr == end;
    // -1 skips the catalogue lookup only where none is allowed; for a level or a doll it has to be
    // found in the pool like any other id.
    if (number && ((noneAllowed && id == -1) || getPrefab(pool, id)))
        return id;
    error = std::string(flag) + " " + text + " names no " + what +
            " (valid: " + (noneAllowed ? "-1 for none, " : "") + idRanges(pool) + ")";
    return std::nullopt;
}

}  // namespace

std::optional<DemoSettings> readDemoSettings(const GameFlowData& flow, const LaunchOptions& options,
                                             std::string& error) {
    DemoSettings settings;
    settings.power = options.power;
    // Each row holds references, so writing `c.id` in the loop fills the matching field of
    // `settings` even though the table itself is const.
    const struct {
        const char* flag;
        const char* what;
        const std::optional<std::string>& text;
        const CataloguePool& pool;
        bool noneAllowed;
        std::optional<int>& id;
    } choices[] = {
        {"--level", "level", options.level, flow.levelList, false, settings.level},
        {"--doll", "doll", options.doll, flow.dollPoolPrefab, false, settings.doll},
        {"--vehicle", "vehicle", options.vehicle, flow.vehiclePoolPrefab, true, settings.vehicle},
        {"--kit", "kit", options.kit, flow.kitPoolPrefab, true, settings.kit},
    };
    for (const auto& c : choices) {
        // A flag that was not given leaves its field unset, and the driver then keeps what the
        // game itself chose.
        if (!c.text)
            continue;
        // The first bad choice ends the reading, so `error` describes one flag even when several
        // are wrong.
        c.id = readId(c.flag, c.what, *c.text, c.pool, c.noneAllowed, error);
        if (!c.id)
            return std::nullopt;
    }
    return settings;
}

GameObject* startDemo(World& world, const DemoSettings& settings) {
    ensureAppObjects(world);
    // The level has to be chosen before the scene loads, since GameController::spawnLevel reads
    // `levelPrefab` as the scene starts. Doll, vehicle and kit wait for the driver, which swaps
    // them in afterwards.
    if (settings.level) {
        GameFlowData* flow = GameFlowData::instance(world);
        if (const CatalogueEntry* level = flow ? getPrefab(flow->levelList, *settings.level) : nullptr) {
            flow->levelPrefab = *level;
        }
    }
    GameObject* driver = world.createObject("DemoRun");
    world.dontDestroyOnLoad(driver);
    driver->addComponent<DemoRun>(settings);
    world.loadScene("gameplay", true);
    return driver;
}

namespace {

// Every file under the data folder (the cache folder too, when it lies inside it).
struct FolderSize {
    std::uintmax_t bytes = 0, files = 0, largestBytes = 0;
    std::string largest;
};

// The calls that touch the disk report through error codes. A failure to open or advance the walk
// ends it with the sums so far, and a file whose size cannot be read is left out.
FolderSize measureFolder(const std::filesystem::path& root) {
    FolderSize out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code sizeError;
        if (!it->is_regular_file(sizeError))
            continue;
        const std::uintmax_t size = it->file_size(sizeError);
        if (sizeError)
            continue;
        out.bytes += size;
        ++out.files;
        if (size > out.largestBytes) {
            out.largestBytes = size;
            out.largest = std::filesystem::relative(it->path(), root, sizeError).string();
        }
    }
    return out;
}

// An interstitial advert after a run holds the game still until someone closes it: the demo
// closes it as a player would, once its close button shows. True while one is up.
bool closeShowingAdvert(World& world) {
    const ApplovinBridge* bridge = ApplovinBridge::instance();
    if (!bridge || !bridge->showing())
        return false;
    // The button may not be there yet. The result is still true, so the caller keeps waiting and
    // tries again on the next frame.
    if (GameObject* close = world.find("closeAdvert")) {
        if (Button* button = close->getComponent<Button>())
            button->onClick();
    }
    return true;
}

// Run numbers start at 1. A series of 250 is sampled at 1, 10, 100, 200 and 250.
bool sampledRun(int run, int runs) {
    return run == 1 || run == 10 || run % 100 == 0 || run == runs;
}

}  // namespace

int playDemoRuns(World& world, const DemoSettings& settings, std::uint64_t seed, int runs, int frameLimit,
                 const std::function<bool()>& frame) {
    AppInfo& app = world.system<AppInfo>();
    const std::filesystem::path dataPath = world.system<Storage>().data().dataPath();
    const auto started = std::chrono::steady_clock::now();
    for (int run = 1; run <= runs; ++run) {
        // Seeded before the scene loads, so that set-up draws repeat too. With seed 40 the first
        // run uses 40 and the third uses 42.
        world.random().setSeed(seed + static_cast<std::uint64_t>(run - 1));
        // The previous run ended by setting this; left true, the loop below would not step a
        // single frame.
        app.quitRequested = false;
        GameObject* driver = startDemo(world, settings);
        int frames = 0;
        for (; frames < frameLimit && !app.quitRequested; ++frames) {
            if (!frame())
                return app.exitCode;  // the window was closed
        }
        // Leaving the loop without a quit request means the frame limit ran out. A run that
        // finishes on its last permitted frame still counts as ended.
        if (!app.quitRequested) {
            ts::log::error("tumblestick: demo run ", run, " did not end within ", frameLimit, " frames");
            return 1;
        }
        if (app.exitCode != 0)
            return app.exitCode;
        // The driver survives scene loads, so without this the next run would have two of them
        // pressing the same controls.
        world.destroy(driver);
        if (runs > 1 && sampledRun(run, runs)) {
            const std::optional<long> rss = residentKiB();
            const FolderSize data = measureFolder(dataPath);
            // Measured from the start of the series, so the last figure printed is an average: 12
            // seconds after run 10 reads as 1200 ms a run.
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            ts::log::info("demo runs: run ", run, " of ", runs, ": resident ", rss ? *rss : -1,
                          " KiB, data folder ", data.bytes, " bytes in ", data.files, " files (largest ",
                          data.largest, " ", data.largestBytes, " bytes), ",
                          static_cast<int>(seconds * 1000 / run), " ms a run");
        }
    }
    return 0;
}

void DemoRun::update() {
    // Comes before every phase, so the tally of a run that ends with an advert is printed only
    // once the advert has gone.
    if (closeShowingAdvert(world()))
        return;
    GameController* gc = GameController::instance();
    if (!bar_)
        bar_ = world().findObjectOfType<PowerBar>();
    PowerBar* bar = bar_.get();
    if (!gc || !bar)
        return;
    switch (phase_) {
        case Phase::Waiting:
            // startNewGame reaches this state even when the level failed to spawn, which is why
            // the level is checked separately below.
            if (gc->State() != GAMESTATE::PREGAME_READY)
                return;
            if (!gc->currentLevel) {
                // No level to launch on (the line that says so is already written): no tally.
                phase_ = Phase::Done;
                world().system<AppInfo>().exitCode = 1;
                world().system<AppInfo>().quitRequested = true;
                return;
            }
            // The doll goes first: createVehicle then seats and poses it, and createKit attaches
            // the kit to it.
            if (settings_.doll)
                gc->createDoll(*settings_.doll, false);
            if (settings_.vehicle)
                gc->createVehicle(*settings_.vehicle);
            if (settings_.kit)
                gc->createKit(*settings_.kit);
            bar->dismountDown();
            phase_ = Phase::Holding;
            return;
        case Phase::Holding:
            // Held until the swing reaches the chosen power, then let go.
            if (bar->Value() + 1e-4f < settings_.power && settings_.power > 0)
                return;
            bar->dismountUp();
            phase_ = Phase::Running;
            launchedAt_ = world().time().time();
            return;
        case Phase::Running: {
            // A kit is fired once a second into the run; a rider lets go of the vehicle a
            // second later.
            const double sinceLaunch = world().time().time() - launchedAt_;
            // The flag is set before the call, so the kit is fired at most once. Time alone is not
            // enough: the run must still be simulating and a kit must exist.
            if (!kitUsed_ && sinceLaunch >= 1 && gc->State() == GAMESTATE::SIMULATING && gc->currentKit) {
                kitUsed_ = true;
                gc->UseKit();
            }
            if (!ejected_ && sinceLaunch >= 2 && gc->State() == GAMESTATE::SIMULATING && gc->currentVehicle) {
                ejected_ = true;
                gc->Eject();
            }
            if (gc->State() != GAMESTATE::POSTGAME)
                return;
            const std::string line = writeJson(tally(world()), "the demo's tally");
            std::printf("%s\n", line.c_str());
            // Output to a pipe or a file is usually buffered in blocks, so the flush gets each
            // line to a reader as its run ends.
            std::fflush(stdout);
            phase_ = Phase::Done;
            world().system<AppInfo>().quitRequested = true;
            return;
        }
        case Phase::Done:
            return;
    }
}

Json DemoRun::tally(World&) {
    GameController* gc = GameController::instance();
    if (!gc)
        return Json::object();
    Json out = gc->score.toJson();
    const Doll* doll = gc->currentDoll.get();
    out["flips"] = doll ? static_cast<int>(doll->TotalFlipCount) : 0;
    // Kept to two decimals: 1.23456 becomes 123.456, rounds to 123 and is stored as 1.23.
    out["airTime"] = doll ? std::round(doll->TotalAirTime * 100.0) / 100.0 : 0.0;
    out["broken"] = doll ? doll->listBreakPart : std::vector<std::string>{};
    out["torn"] = doll ? doll->listTearedPart : std::vector<std::string>{};
    out["state"] = std::string(toString(gc->State()));
    return out;
}

}  // namespace ts::game
