#pragma once
// Vehicle: a catalogue item the doll rides into a run — a cart, bike, car or the like
// built from rigid bodies joined by breakable joints, with motor-driven wheels.
//
// Assembly (awake): every rigid body below the vehicle object, in hierarchy order,
// becomes a VehiclePart (a VehicleWheel when "Wheel" is in its object name), except
// bodies tagged "CustomItem"; each part gets its own copy of the hit/crash sound
// holder. Set-up (start): the parts take the break settings, and the vehicle follows
// the game time for its sound pitch. The template holds every body kinematic until
// startEngine frees them and drives the wheels.
//
// Lifetime: spawned and destroyed by the run controller; owns its part objects.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/props/vehicle_part.h"
#include "game/run/instantiate_object.h"

namespace ts {
class AudioSource;
}

namespace ts::game {

class Doll;

class Vehicle : public InstantiateObject {
public:
    std::vector<Ref<VehiclePart>> parts;    // every part, in hierarchy order; the first is PartToPush
    std::vector<Ref<VehicleWheel>> wheels;  // filled at engine start
    Ref<AudioSource> engineAudio;           // this object's own source: engine sound and rev
    float breakForce = 400'000'000;         // template: break force of every part's joint (vehicle unit)
    float breakTorque = 400'000'000;        // template: break torque of every part's joint (vehicle unit)
    float targetVelocity = 1000;            // template: wheel motor speed at full power, degrees per second
    float force = 1000;                     // template: wheel motor torque at full power
    std::string prefix;                     // template: the doll's riding poses ("SportBike" …)
    int totalBreaks = 0;                    // part joints broken since the vehicle was made
    int holdMultiple = 1;  // template: multiplies the doll's holder-joint break force and torque
    std::shared_ptr<const AudioClip> vehicleEngine;    // template: engine sound
    std::shared_ptr<const AudioClip> vehicleRev;       // template: played once at engine start
    std::string vehicleAudioPrefab = "vehicle/audio";  // template: child 0 hit sound, child 1 crash sound
    bool running = false;                              // from engine start to engine stop
    bool allowSound = true;                            // false silences the vehicle entirely
    // Template: where the rider's root goes, relative to the vehicle's root (which rests
    // on the ground); the doll's riding poses sit on their root.
    Vec3 seatOffset;

    // Called once per run by the doll right after it gripped the vehicle; amount is the
    // launch power in [0, 1].
    virtual void startEngine(float amount, Doll* d);
    // Switches every wheel motor off; the wheels roll freely from then on.
    void stopEngine();
    // The part the special vehicles push. There is always at least one.
    VehiclePart* PartToPush() const;
    // World position for the rider's root.
    Vec3 seatPosition() const;
    void OnGameTimeChange(float timeScale);

    void awake() override;
    void start() override;
    void onDestroy() override;

protected:
    // Hangs every part straight from the vehicle object (keeping where it is) and lets
    // the physics move them.
    void releaseParts();

private:
    int timeEvent_ = 0;
};

}  // namespace ts::game
