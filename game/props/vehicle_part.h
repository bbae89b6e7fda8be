#pragma once
// VehiclePart: one rigid body of a vehicle. It carries the break settings of the
// joint that ties it to its neighbour, counts and scores its own tear (a core part's
// tear also stops the engine), and sounds on hard hits and tears.
// VehicleWheel: a part on a motor-driven hinge.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/color.h"
#include "game/ragdoll/ground_detector.h"

namespace ts {
class AudioSource;
class HingeJoint;
class Joint;
class Rigidbody;
class SpriteRenderer;
}  // namespace ts

namespace ts::game {

class Vehicle;

class VehiclePart : public GroundDetector {
public:
    // Vehicle joints count force and torque in a game unit of their own: kForceUnit times
    // the physics reaction the engine's joints work in (mass·units/s², mass·units²/s²).
    // The template's breakForce and breakTorque are in it, and so is the force a tear
    // reports to the score; the engine only ever sees physics forces. The unit is
    // chosen so that about the hardest tenth of tears in seeded demo runs pass the
    // violent-tear threshold of breakScore (docs/VEHICLES.md has the measurement).
    static constexpr float kForceUnit = 40'000;
    static float toPhysics(float gameForce) { return gameForce / kForceUnit; }
    static float toGame(float physicsForce) { return physicsForce * kForceUnit; }

    Ref<Vehicle> vehicle;  // owner, set by setVehiclePart
    Ref<Joint> partJoint;  // the joint on this object; empty when none (or torn)
    Ref<Rigidbody> rigidbody;
    std::vector<Ref<SpriteRenderer>> listSprite;  // one per direct child that has one
    Ref<AudioSource> hitAudio, crashAudio;
    bool corePart = false;        // the parent object carries no joint: its tear stops the engine
    float minDamageToSound = 70;  // relative contact speed above which the hit sound plays

    // breakForce and breakeTorque in the game unit.
    void setVehiclePart(float breakForce, float breakeTorque, Vehicle* v);
    // Takes the sources of the holder's child 0 (hit) and child 1 (crash).
    void setAudioComponent(GameObject* audioComponent);
    void setColor(Color c);
    void ChangePitch(float pitch);

    // Points for a tear at `breakForce` (game unit) of a part of `mass`.
    static std::int64_t breakScore(float breakForce, float mass);

    void onCollisionEnter(const Collision& collision) override;
    // The engine reports the physics reaction that broke the joint.
    void onJointBreak(float physicsForce) override;
};

class VehicleWheel : public VehiclePart {
public:
    Ref<HingeJoint> wheelHingeJoint;  // found on this object when it is made

    // Drives the hinge at targetVelocity × amount with torque force × amount.
    void startWheel(float targetVelocity, float force, float amount);
    void stopWheel();

    void awake() override;
};

}  // namespace ts::game
