#pragma once
// Critically damped smoothing: moves a value toward a target like a spring that just
// does not overshoot, arriving in about `smoothTime`. `velocity` is the smoothing's
// state and carries over between calls; `maxSpeed` caps how far the value may trail
// (the change taken at once is at most maxSpeed × smoothTime). A result that would
// pass the target lands on it and stops.
#include <limits>

#include "engine/core/math.h"

namespace ts {

inline constexpr float kUnlimitedSpeed = std::numeric_limits<float>::infinity();

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
// The same on whole vectors: the change is limited by its length, and the overshoot is
// tested along the direction to the target.
Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime);

}  // namespace ts
