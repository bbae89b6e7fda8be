/*
 * Drives the world through a given number of frames and reports how far game time moved beside the
 * steady-clock time spent.
 */
#include "engine/platform/headless_loop.h"

#include <chrono>

namespace ts {

HeadlessRun runHeadless(World& world, int frames) {
    const auto start = std::chrono::steady_clock::now();
    const double gameStart = world.time().time();
    for (int i = 0; i < frames; ++i)
        world.frame(1.0 / 60.0);
    const auto end = std::chrono::steady_clock::now();
    return {frames, world.time().time() - gameStart, std::chrono::duration<double>(end - start).count()};
}

}  // namespace ts
