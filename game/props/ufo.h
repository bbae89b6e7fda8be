#pragma once
// UFO: a flying saucer. Its launch lifts it up and forward for a while, whatever the power.
#include "engine/core/routine.h"
#include "game/props/vehicle.h"

namespace ts::game {

class UFO : public Vehicle {
public:
    float flyForce = 60000;  // template: lift per second of frame time, up and forward alike
    float flyTime = 3;       // template: seconds of lift

    void startEngine(float amount, Doll* d) override;

private:
    Routine fly();
};

}  // namespace ts::game
