#pragma once
// LaunchClock: seconds since this launch of the game began — the clock the free spin and the
// online gift count on. It is real time since the start plus every move of the calendar clock
// (WallClock: a scripted "clock SECONDS", a test, the random-input run moving the day), so a
// timer can be carried past its end without waiting it out. It starts at 0 with every launch.
#include <cstdint>

#include "engine/core/world.h"

namespace ts::game {

class LaunchClock : public System {
public:
    explicit LaunchClock(World& world);

    // Seconds since the launch.
    double now() const;

private:
    // How far the calendar clock stands from the system's clock.
    std::int64_t moved() const;

    World& world_;
    std::int64_t movedAtLaunch_ = 0;
};

// The launch clock of `world`.
double launchClock(World& world);

}  // namespace ts::game
