#pragma once
// The command line of the tumblestick binary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ts {

struct LaunchOptions {
    bool headless = false;               // --headless: no window, no audio device
    int frames = -1;                     // --frames N: run N frames, then exit (-1: until closed)
    std::optional<std::string> dataDir;  // --data-dir DIR: the data folder (default under XDG_DATA_HOME)
    std::optional<std::uint64_t> seed;   // --seed N: seeds the random generator
    std::optional<std::string> lang;     // --lang CODE: overrides the system language
    std::optional<std::string>
        deployFile;                      // --deploy FILE: deployment settings instead of content/deploy.json
    bool dev = false;                    // --dev: development shortcuts (some wipe progress)
    std::optional<std::string> script;   // --script FILE: run a scripted session
    bool demo = false;                   // --demo: one run with no one at the controls
    int runs = 1;                        // --runs N: the demo's runs, one after another (implies --demo)
    std::optional<std::int64_t> monkey;  // --monkey N: N random input events, headless
    // --level/--doll/--vehicle/--kit ID, as typed: only the game knows its catalogue, so it
    // reads and checks them.
    std::optional<std::string> level, doll, vehicle, kit;
    // --export-map ID FILE / --import-map FILE: pass a custom map on in one file, then exit.
    std::optional<std::int32_t> exportMapId;
    std::optional<std::string> exportMapFile, importMapFile;
    float power = 1;    // --power P: launch power of the demo, 0 … 1
    bool help = false;  // --help
};

// Parses argv (without argv[0]). On a bad command line returns nullopt and sets `error`.
std::optional<LaunchOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string usageText();

}  // namespace ts
