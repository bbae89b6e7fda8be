#pragma once
// Bounds: an axis-aligned box in the world's x–y plane, for culling and picking.
#include <algorithm>

#include "engine/core/math.h"

namespace ts {

struct Bounds {
    Vec2 min, max;  // world units; min ≤ max on both axes unless empty()

    static constexpr Bounds around(Vec2 center, Vec2 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    // A box that holds nothing; encapsulate() grows it from the first point.
    static constexpr Bounds none() { return {{1e30f, 1e30f}, {-1e30f, -1e30f}}; }

    constexpr bool empty() const { return min.x > max.x || min.y > max.y; }
    constexpr Vec2 center() const { return (min + max) * 0.5f; }
    constexpr Vec2 size() const { return max - min; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // Touching edges count as overlapping.
    constexpr bool intersects(const Bounds& o) const {
        return !empty() && !o.empty() && min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y &&
               o.min.y <= max.y;
    }
    constexpr void encapsulate(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    constexpr void expand(float margin) {
        min -= Vec2{margin, margin};
        max += Vec2{margin, margin};
    }
};

}  // namespace ts
