/*
 * Gives each vehicle body its joint limits, sounds and scoring. The vehicle supplies the sound
 * sources and then the break settings; after that the physics callbacks do the work: a broken
 * joint raises the vehicle's break count, adds score and plays the crash sound, and a hard contact
 * plays the hit sound. Forces are divided by kForceUnit on the way to the joint and multiplied by
 * it again before scoring. Wheels add a hinge motor that the vehicle switches on and off.
 */
#include "game/props/vehicle_part.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/sound_setting.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/game_particles_manager.h"
#include "game/run/game_controller.h"
#include "game/run/score.h"

namespace ts::game {

void VehiclePart::setVehiclePart(float breakForce, float breakeTorque, Vehicle* v) {
    vehicle = v;
    listSprite.clear();
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (auto* sprite = t.child(i)->getComponent<SpriteRenderer>())
            listSprite.emplace_back(sprite);
    }
    partJoint = getComponent<Joint>();
    rigidbody = getComponent<Rigidbody>();
    if (Rigidbody* body = rigidbody.get())
        body->setMaxAngularVelocity(20);
    if (Joint* joint = partJoint.get()) {
        // The default of 400,000,000 becomes 10,000 in physics units.
        joint->setBreakForce(toPhysics(breakForce));
        joint->setBreakTorque(toPhysics(breakeTorque));
    }
    const GameObject* parent = t.parent();
    // Taken from the hierarchy as built, so it must be read before the vehicle reparents its parts
    // at launch.
    corePart = !parent || !parent->getComponent<Joint>();
}

void VehiclePart::setAudioComponent(GameObject* audioComponent) {
    if (!audioComponent)
        return;
    const Transform& t = audioComponent->transform();
    if (GameObject* hit = t.child(0))
        hitAudio = hit->getComponent<AudioSource>();
    if (GameObject* crash = t.child(1))
        crashAudio = crash->getComponent<AudioSource>();
}

void VehiclePart::setColor(Color c) {
    for (const Ref<SpriteRenderer>& ref : listSprite) {
        if (SpriteRenderer* sprite = ref.get())
            sprite->color = c;
    }
}

void VehiclePart::ChangePitch(float pitch) {
    AudioSource* hit = hitAudio.get();
    AudioSource* crash = crashAudio.get();
    if (!hit || !crash)
        return;
    hit->setPitch(pitch);
    crash->setPitch(pitch);
}

// A tear at 1,200,000,000 is 120 - 110 = 10 over the threshold; with mass 4 that gives (20 + 1) *
// 100 = 2100 points. At 1,100,000,000 or less only the mass counts, here 100 points.
std::int64_t VehiclePart::breakScore(float breakForce, float mass) {
    // Only a violent tear earns more than the part's weight in points.
    const double x = std::max(0.0, static_cast<double>(breakForce) / 10'000'000.0 - 110.0);
    return nearest((2 * x + 0.25 * static_cast<double>(mass)) * 100);
}

void VehiclePart::onJointBreak(float physicsForce) {
    Vehicle* v = vehicle.get();
    if (!v)
        return;
    if (corePart)
        v->stopEngine();
    ++v->totalBreaks;
    if (GameParticlesManager* particles = GameParticlesManager::instance()) {
        particles->showGearParticle(transform().position());
    }
    if (GameController* gc = GameController::instance()) {
        const Rigidbody* body = rigidbody.get();
        gc->score.addScore(breakScore(toGame(physicsForce), body ? body->mass() : 0), SCORE_TYPE::VEHICLE);
    }
    if (soundOn() && v->allowSound) {
        if (AudioSource* a = crashAudio.get())
            a->play();
    }
}

void VehiclePart::onCollisionEnter(const Collision& collision) {
    // This override replaces the base handler, so the contact is passed on first, whether or not
    // it is loud enough to sound.
    GroundDetector::onCollisionEnter(collision);
    const Vehicle* v = vehicle.get();
    if (collision.relativeVelocity.magnitude() > minDamageToSound && soundOn() && v && v->allowSound) {
        if (AudioSource* a = hitAudio.get())
            a->play();
    }
}

void VehicleWheel::awake() {
    wheelHingeJoint = getComponent<HingeJoint>();
}

void VehicleWheel::startWheel(float targetVelocity, float force, float amount) {
    HingeJoint* hinge = wheelHingeJoint.get();
    if (!hinge)
        return;
    // Power scales both speed and torque: with 1000 for each and an amount of 0.5, the motor gets
    // 500 and 500.
    hinge->setMotor({targetVelocity * amount, force * amount, true});
    hinge->setUseMotor(true);
}

void VehicleWheel::stopWheel() {
    if (HingeJoint* hinge = wheelHingeJoint.get())
        hinge->setUseMotor(false);
}

}  // namespace ts::game
