#pragma once
// Vehicle: a catalogue item the doll rides into a run, built from parts joined by
// breakable joints. The doll seats itself by the vehicle's pose prefix, grips it at
// the launch with holder joints (holdMultiple scales their strength), starts its
// engine and, once it lets go, stops it again every frame.
//
// For now this holds only what the doll works with: the engine is a running flag,
// and a VehiclePart only does the ground bookkeeping its base gives it.
#include <string>

#include "game/ragdoll/ground_detector.h"
#include "game/run/instantiate_object.h"

namespace ts::game {

class Doll;

class Vehicle : public InstantiateObject {
public:
    std::string prefix;    // the doll's riding poses ("SportBike" …)
    int totalBreaks = 0;   // part joints broken since the vehicle was made
    int holdMultiple = 1;  // multiplies the doll's holder-joint break force and torque
    bool running = false;  // from engine start to engine stop

    // Called once per run by the doll, right after it gripped the vehicle; amount is the launch power in [0, 1].
    virtual void startEngine(float amount, Doll* d);
    virtual void stopEngine();
};

// A rigid body of a vehicle.
class VehiclePart : public GroundDetector {
public:
    Ref<Vehicle> vehicle;
};

}  // namespace ts::game
