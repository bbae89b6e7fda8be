/*
 * Adds to the engine's real time the distance the calendar clock has shifted, against the system
 * clock, since construction.
 */
#include "game/rewards/launch_clock.h"

#include <chrono>

#include "engine/core/wall_clock.h"

namespace ts::game {

LaunchClock::LaunchClock(World& world) : world_(world), movedAtLaunch_(moved()) {}

std::int64_t LaunchClock::moved() const {
    const std::int64_t system =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return world_.system<WallClock>().now() - system;
}

double LaunchClock::now() const {
    // Real time of 50 s and a clock moved on by 600 s give 650.
    return world_.time().realtimeSinceStartup() + static_cast<double>(moved() - movedAtLaunch_);
}

double launchClock(World& world) {
    return world.system<LaunchClock>().now();
}

}  // namespace ts::game
