#pragma once
// FireworkMissile: a firework rocket the doll rides. Its launch is a thrust along
// the rocket for a while, then the rocket bursts.
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/props/vehicle.h"

namespace ts::game {

class Explosive;

class FireworkMissile : public Vehicle {
public:
    float launchDuration = 2;  // template: seconds of thrust before the burst
    float launchForce = 1000;  // template: thrust per unit of the push points' distance, at full power
    Ref<GameObject> startpush, endpush;  // template: the thrust runs from endpush toward startpush
    Ref<Explosive> explo;                // template: blown up when the thrust ends

    void startEngine(float amount, Doll* d) override;

private:
    Routine thrust(float amount);
};

}  // namespace ts::game
