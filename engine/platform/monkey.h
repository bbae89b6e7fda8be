#pragma once
// The monkey: a seeded stream of random hands on the game — taps (mostly on visible
// buttons and widgets, so it gets somewhere), drags, touches, the wheel, keys and typed
// text — fed through Input as the platform would, headless. It must never crash the game
// nor hang it; it keeps count of what it reached. The same seed drives the same session.
//
// So it does not sit on one panel: after a while on one scene and screen it presses Escape,
// and after longer it loads another of the game's scenes; now and then it loads one anyway, so
// scenes no button leads to get their share. Before half of those loads it moves the calendar
// clock (WallClock) a day or more on, or a day back, so the daily screens meet new days.
// Now and then it turns one of the game's test settings (string preferences the game names,
// such as how the advert network fills) to its next value, so every value gets met.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/json.h"

namespace ts {

class Monkey {
public:
    // What the game tells the monkey.
    struct Hooks {
        // Scenes it may load when it is stuck.
        std::vector<std::string> scenes;
        // The screen on show (a panel, a list, the run's state …), "" for the scene itself.
        std::function<std::string(World&)> screen;
        // True while the game plays itself out (a run in flight): waiting is then worth more
        // than tapping.
        std::function<bool(World&)> busy;
        // String preferences it turns, each through its values in order.
        struct Setting {
            std::string key;
            std::vector<std::string> values;
        };
        std::vector<Setting> settings;
    };

    struct Summary {
        std::int64_t events = 0;   // input events fed
        std::int64_t actions = 0;  // taps, drags, keys … (each one or more events)
        std::int64_t frames = 0;
        std::int64_t escapes = 0;                      // Escape pressed because it was stuck
        std::int64_t sceneLoads = 0;                   // scenes loaded because it was stuck
        std::int64_t clockMoves = 0;                   // calendar-clock jumps (a day on, days, one back)
        std::map<std::string, std::int64_t> scenes;    // scene → times entered
        std::map<std::string, std::int64_t> screens;   // "scene/screen" → times entered
        std::map<std::string, std::int64_t> settings;  // "key=value" → times turned to it
        std::uint64_t trace = 0;  // a digest of the order screens came in: the same seed, the same trace
        Json toJson() const;
    };

    Monkey(World& world, std::uint64_t seed, std::function<void()> runFrame, Hooks hooks);

    // Feeds at least `events` events (the last action finishes), running frames between them.
    Summary run(std::int64_t events);

private:
    struct Impl;
    World& world_;
    std::uint64_t seed_;
    std::function<void()> runFrame_;
    Hooks hooks_;
};

}  // namespace ts
