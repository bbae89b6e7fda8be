#pragma once
// Piston: a ram that strokes for ever. From its rest place it travels `amount` along
// its −up, pauses `delay` seconds, comes back and goes again at once. It moves on
// physics steps as a kinematic body, so it shoves whatever is in its way.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts {
class Rigidbody;
}

namespace ts::game {

class Piston : public Component {
public:
    Ref<Rigidbody> mover;  // the ram (kinematic)
    float amount = 2;      // stroke length, units
    float time = 0.5f;     // seconds per stroke
    float delay = 0.1f;    // pause at the end of the out stroke, seconds
    float speed = 0;       // units per second, worked out when it starts
    bool random = false;   // draws its own time and delay when it starts

    void start() override;

private:
    Routine stroke();
    // One physics step of travel along `direction` × the ram's up; returns the distance.
    float step(float direction);
    Vec3 target_;  // where the ram is headed this step
};

}  // namespace ts::game
