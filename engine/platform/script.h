#pragma once
// Scripted sessions: a text file of commands, one a line ('#' starts a comment),
// that drive the game as a person would — tap widgets, hold, drag, type, wait —
// and check what the screen and the saved data show. Tests and acceptance checks
// run through these.
//
//   scene NAME                 switch scene
//   wait SECONDS               real seconds, 60 frames a second
//   frames N
//   tap W | hold W SECONDS     W: a widget name (the first visible one) or a path a/b/c
//   press X Y | move X Y | release     the pointer, in canvas units (1920×1080, top-left)
//   key NAME | type TEXT
//   pad NAME | pad-hold NAME SECONDS   a controller button (a, b, start, up, leftshoulder …),
//                              pressed on a virtual controller plugged in at the first use
//   set-pref KEY int|float|string VALUE
//   expect visible W | expect hidden W | expect text W "TEXT"
//   expect state GAMESTATE | expect pref KEY VALUE
//   dump-ui FILE | dump-state FILE | dump-prefs FILE | screenshot FILE [W H]
//
// The whole file is checked before it runs: an unknown command, a wrong number of
// arguments or a number that is not finite or out of its range (seconds 0 to 3600,
// frames 0 to 216000, the pointer within a canvas size of the canvas) fails at once,
// and so does a file with no commands. A failed expect prints FILE:LINE, what was expected
// and what was found.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/json.h"

namespace ts {

class Script {
public:
    struct Command {
        int line = 0;
        std::vector<std::string> words;  // the command first
    };

    // What the game tells the driver: its state's name and a JSON picture of it.
    struct Hooks {
        std::function<std::string(World&)> gameState;
        std::function<Json(World&)> dumpState;
    };

    // Reads and checks a script; on failure nullopt and `error` says FILE:LINE and why.
    // Only a regular file is read: a directory or a device is refused, saying which.
    static std::optional<Script> load(const std::filesystem::path& file, std::string& error);
    static std::optional<Script> parse(const std::string& text, const std::string& fileName,
                                       std::string& error);

    // Runs every command; `runFrame` advances the game one frame (and shows it, in a
    // window). Returns 0 when every command passed, 1 otherwise (the reason on stderr).
    int run(World& world, const std::function<void()>& runFrame, const Hooks& hooks = {}) const;

    const std::vector<Command>& commands() const { return commands_; }

private:
    std::string file_;
    std::vector<Command> commands_;
};

// Splits a script line into words: spaces separate, double quotes group (with \" and
// \\ escapes), '#' outside quotes starts a comment. nullopt on an unclosed quote.
std::optional<std::vector<std::string>> splitScriptLine(const std::string& line);

}  // namespace ts
