// Critically damped smoothing: one known step, the speed limit, landing on the target
// instead of passing it, and the vector form agreeing with the scalar one.
#include "engine/core/smooth_damp.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

TEST(SmoothDamp, StepsMatchTheSpringAndItsSpeedLimit) {
    // T = 1, Δ = 0.1: ω = 2, x = 0.2, k = 1 / (1 + 0.2 + 0.0192 + 0.00188).
    const float k = 1.0f / (1.0f + 0.2f + 0.0192f + 0.00188f);
    struct Case {
        const char* name;
        float current, target, velocity, maxSpeed;
        float result, velocityAfter;
    };
    const Case cases[] = {
        // change −10, temp −2: v = 4k, result 10 − 12k.
        {"free", 0, 10, 0, kUnlimitedSpeed, 10 - 12 * k, 4 * k},
        // At most 1 × T of change: as if the target were 1 away.
        {"speed limited", 0, 10, 0, 1, 1 - 1.2f * k, 0.4f * k},
        // Moving fast enough to pass the target in one step: it lands there and stops.
        {"would overshoot", 9.9f, 10, 50, kUnlimitedSpeed, 10, 0},
        // Going the other way too.
        {"would overshoot downward", 0.1f, 0, -50, kUnlimitedSpeed, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float v = c.velocity;
        EXPECT_NEAR(smoothDamp(c.current, c.target, v, 1, c.maxSpeed, 0.1f), c.result, 1e-5f);
        EXPECT_NEAR(v, c.velocityAfter, 1e-5f);
    }
    float v = 0;
    EXPECT_EQ(smoothDamp(3, 7, v, 0, kUnlimitedSpeed, 0), 3) << "no time, no move (and no division by zero)";
}

TEST(SmoothDamp, TheVectorFormLimitsTheLengthAndLandsOnTheTarget) {
    const float k = 1.0f / (1.0f + 0.2f + 0.0192f + 0.00188f);
    Vec3 v;
    Vec3 r = smoothDamp({0, 0, 0}, {6, 8, 0}, v, 1, kUnlimitedSpeed, 0.1f);  // 10 away, along (0.6, 0.8)
    EXPECT_NEAR(r.x, 0.6f * (10 - 12 * k), 1e-4f);
    EXPECT_NEAR(r.y, 0.8f * (10 - 12 * k), 1e-4f);
    v = {};
    r = smoothDamp({0, 0, 0}, {6, 8, 0}, v, 1, 1, 0.1f);  // a change of length 1 at most
    EXPECT_NEAR(r.magnitude(), 1 - 1.2f * k, 1e-4f);
    v = {500, 0, 0};
    r = smoothDamp({9.9f, 0, 0}, {10, 0, 0}, v, 1, kUnlimitedSpeed, 0.1f);
    EXPECT_EQ(r, (Vec3{10, 0, 0}));
    EXPECT_EQ(v, Vec3{});
}

}  // namespace
}  // namespace ts
