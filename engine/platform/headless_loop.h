#pragma once
// The headless loop: frames of 1/60 real second each, as fast as the machine goes.
#include "engine/core/world.h"

namespace ts {

struct HeadlessRun {
    int frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
};

// Runs `frames` frames of the world and says how long they took.
HeadlessRun runHeadless(World& world, int frames);

}  // namespace ts
