#pragma once
// DemoRun: one run with no one at the controls. It picks what the command line
// asked for, holds the launch button until the bar reaches the chosen power,
// releases it, lets the run end by itself and prints one JSON line of the tally.
// The same seed and choices print the same line.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/platform/command_line.h"
#include "engine/store/json.h"

namespace ts::game {

class GameFlowData;
class PowerBar;

struct DemoSettings {
    std::optional<int> level, doll, vehicle, kit;  // unset: the player's last choices
    float power = 1;
};

// The demo's choices from the command line, each id read against the catalogue (-1 means
// none for a vehicle or a kit). nullopt, with `error` naming the flag, the value and the ids
// it takes, when one is not a number or names nothing there.
std::optional<DemoSettings> readDemoSettings(const GameFlowData& flow, const LaunchOptions& options,
                                             std::string& error);

class DemoRun : public Component {
public:
    explicit DemoRun(DemoSettings settings) : settings_(settings) {}

    void update() override;

    // The run's figures as the demo prints them.
    static Json tally(World& world);  // {"total", the buckets, "flips", "airTime", "broken", "torn", "state"}

private:
    enum class Phase { Waiting, Holding, Running, Done };
    DemoSettings settings_;
    Phase phase_ = Phase::Waiting;
    Ref<PowerBar> bar_;      // found once; the scene keeps one bar
    double launchedAt_ = 0;  // game time of the release
    bool kitUsed_ = false, ejected_ = false;
};

// Loads the gameplay scene with a DemoRun driving it. With a kit the run fires it once,
// one second after the launch; on a vehicle the doll lets go two seconds after it.
// Returns the driver, which stays across scene loads until destroyed.
GameObject* startDemo(World& world, const DemoSettings& settings);

// Plays `runs` demo runs one after another in one world, each printing its tally: run i
// seeds the world's generator with seed + i and reloads the run scene under a fresh driver,
// so a long series shows what one run leaves behind. After the first run, the tenth, every
// hundredth and the last, one line to stderr gives the resident memory and the data folder's
// size. `frame` steps the world once (false: the window was closed). Returns the exit code: a
// run's own, or 1 for one that did not end within `frameLimit` frames.
int playDemoRuns(World& world, const DemoSettings& settings, std::uint64_t seed, int runs, int frameLimit,
                 const std::function<bool()>& frame);

}  // namespace ts::game
