#pragma once
// IngameCamera: the run's camera. Until the full follow camera arrives it keeps the
// doll in view with a smooth chase, and moves camFollow (the point the lightning
// strike aims at) onto the doll.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts::game {

class IngameCamera : public Component {
public:
    Vec2 offset{1.5f, 1};  // where the doll sits off the centre of the view, units
    float smoothTime = 0.06f;  // seconds to close most of the gap

    void lateUpdate() override;

private:
    Vec2 velocity_;
};

// Moves `current` toward `target` like a critically damped spring: it arrives in
// about smoothTime without overshooting; `velocity` carries over between calls.
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

}  // namespace ts::game
