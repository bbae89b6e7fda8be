#pragma once
// Canon: a cannon that stays where it stands and shoots the doll out of its barrel.
#include "engine/core/object.h"
#include "game/props/vehicle.h"

namespace ts::game {

class Canon : public Vehicle {
public:
    float shootForce = 300;       // template: impulse on the doll's hip at zero power; full power adds half
    Ref<AudioSource> shootAudio;  // template: the bang

    void startEngine(float amount, Doll* d) override;
};

}  // namespace ts::game
