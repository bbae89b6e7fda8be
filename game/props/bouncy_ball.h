#pragma once
// BouncyBall: a hollow ball the doll curls up in. Its launch is one kick up and
// forward instead of a wheel drive.
#include "game/props/vehicle.h"

namespace ts::game {

class BouncyBall : public Vehicle {
public:
    float bounceForce = 400;  // template: impulse per unit of the (1 up, 2 forward) kick at full power

    void startEngine(float amount, Doll* d) override;
};

}  // namespace ts::game
