#pragma once
// Random: the one seedable generator (xoshiro128**; the same seed gives the same
// sequence on every machine). Float ranges include both ends; integer ranges
// exclude the upper end.
#include <cstdint>

#include "engine/core/math.h"

namespace ts {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) { setSeed(seed); }
    void setSeed(std::uint64_t seed);

    std::uint32_t nextU32();
    // [0, 1], both ends included.
    float value();
    // [min, max], both ends included.
    float range(float min, float max);
    // [min, max): the upper end is excluded; returns min when max <= min.
    int range(int min, int max);
    // A point inside the unit circle.
    Vec2 insideUnitCircle();

private:
    std::uint32_t s_[4];
};

}  // namespace ts
