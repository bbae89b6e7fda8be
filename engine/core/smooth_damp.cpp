/*
 * Moves a value, scalar or vector, one time step along a critically damped spring. Each overload
 * limits the gap to the target, integrates the spring over deltaTime with decay(), writes the new
 * speed back through `velocity` and snaps to the target on a crossing.
 */
#include "engine/core/smooth_damp.h"

#include <algorithm>
#include <cmath>

namespace ts {
namespace {

// The spring's decay over one step, a cheap fit of exp(−ω·Δ).
float decay(float omega, float deltaTime) {
    const float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // The floor keeps omega finite: a smoothTime of 0 gives 2 / 0.0001 = 20000.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float k = decay(omega, deltaTime);
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    // With current 0, target 10 and maxChange 4, change is -4 and the spring aims at 4.
    const float limitedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    float result = limitedTarget + (change + temp) * k;
    // Tested against the real target, not the limited one.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float k = decay(omega, deltaTime);
    const float maxChange = maxSpeed * smoothTime;
    Vec3 change = current - target;
    const float length = change.magnitude();
    // With kUnlimitedSpeed maxChange is infinite, so the change stays whole.
    if (length > maxChange)
        change = change * (maxChange / length);
    const Vec3 limitedTarget = current - change;
    const Vec3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * k;
    Vec3 result = limitedTarget + (change + temp) * k;
    if (dot(target - current, result - target) > 0) {
        result = target;
        velocity = Vec3{};
    }
    return result;
}

}  // namespace ts
