/*
 * Builds a vehicle out of the bodies in its hierarchy, then launches and stops it. awake() fills
 * parts, start() hands each part its settings, startEngine() frees the bodies and drives the
 * wheels, and stopEngine() cuts the motors. start() has to come before startEngine(), because
 * setVehiclePart() reads each part's parent to find the core parts and releaseParts() then changes
 * those parents.
 */
#include "game/props/vehicle.h"

#include <cassert>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/data/sound_setting.h"
#include "game/props/vehicle_part.h"
#include "game/run/game_time_manager.h"

namespace ts::game {

void Vehicle::awake() {
    parts.clear();
    for (Rigidbody* body : gameObject().getComponentsInChildren<Rigidbody>(true)) {
        GameObject& go = body->gameObject();
        if (go.compareTag("CustomItem"))
            continue;
        VehiclePart* part = go.name().find("Wheel") != std::string::npos
                                ? static_cast<VehiclePart*>(go.addComponent<VehicleWheel>())
                                : go.addComponent<VehiclePart>();
        parts.emplace_back(part);
        part->setAudioComponent(world().spawn(vehicleAudioPrefab, &go));
    }
    // The parts overlap where they are bolted together: they pass through each other,
    // and meet everything else.
    std::vector<Collider*> own;
    for (const Ref<VehiclePart>& ref : parts) {
        for (Collider* c : ref->gameObject().getComponents<Collider>())
            own.push_back(c);
    }
    Physics& physics = world().system<Physics>();
    for (size_t i = 0; i < own.size(); ++i) {
        // Starting at i + 1 visits each pair once and never pairs a collider with itself: 4
        // colliders make 6 calls.
        for (size_t j = i + 1; j < own.size(); ++j)
            physics.ignoreCollision(own[i], own[j]);
    }
    if (parts.empty() || !allowSound)
        return;
    engineAudio = getComponent<AudioSource>();
    if (AudioSource* a = engineAudio.get()) {
        a->setClip(vehicleEngine);
        if (soundOn()) {
            // The first, cheapest vehicle only coughs once.
            a->setLoop(id != 0);
            a->play();
        }
    }
}

void Vehicle::start() {
    for (const Ref<VehiclePart>& ref : parts) {
        if (VehiclePart* part = ref.get())
            part->setVehiclePart(breakForce, breakTorque, this);
    }
    if (GameTimeManager* time = GameTimeManager::instance()) {
        // The callback captures this, so onDestroy() must unsubscribe it before the vehicle is
        // gone; a handle of 0 means there is nothing to unsubscribe.
        timeEvent_ = time->OnGameTimeChange.subscribe([this](float scale) { OnGameTimeChange(scale); });
    }
}

void Vehicle::onDestroy() {
    if (GameTimeManager* time = GameTimeManager::instance(); time && timeEvent_) {
        time->OnGameTimeChange.unsubscribe(timeEvent_);
    }
    timeEvent_ = 0;
}

void Vehicle::OnGameTimeChange(float timeScale) {
    for (const Ref<VehiclePart>& ref : parts) {
        if (VehiclePart* part = ref.get())
            part->ChangePitch(timeScale);
    }
}

VehiclePart* Vehicle::PartToPush() const {
    assert(!parts.empty() && "a vehicle has at least one part");
    return parts.front().get();
}

Vec3 Vehicle::seatPosition() const {
    return transform().position() + seatOffset;
}

void Vehicle::releaseParts() {
    for (const Ref<VehiclePart>& ref : parts) {
        VehiclePart* part = ref.get();
        if (!part)
            continue;
        // A part may sit on the vehicle object itself, which cannot become its own child.
        if (&part->gameObject() != &gameObject())
            part->transform().setParent(&gameObject(), true);
        if (Rigidbody* body = part->getComponent<Rigidbody>())
            body->setKinematic(false);
    }
}

void Vehicle::startEngine(float amount, Doll*) {
    releaseParts();
    // Rebuilt from parts on each launch, so a repeated call does not list a wheel twice.
    wheels.clear();
    for (const Ref<VehiclePart>& ref : parts) {
        if (auto* wheel = dynamic_cast<VehicleWheel*>(ref.get()))
            wheels.emplace_back(wheel);
    }
    for (const Ref<VehicleWheel>& ref : wheels) {
        if (VehicleWheel* wheel = ref.get())
            wheel->startWheel(targetVelocity, force, amount);
    }
    running = true;
    AudioSource* a = engineAudio.get();
    if (soundOn() && vehicleRev && a && allowSound) {
        // The engine sound stops first, so the rev replaces it rather than playing over it.
        a->stop();
        a->setLoop(id != 0);
        a->playOneShot(vehicleRev);
    }
}

// Only the motors and the flag change: the bodies keep their motion and engineAudio is left as it
// is.
void Vehicle::stopEngine() {
    for (const Ref<VehicleWheel>& ref : wheels) {
        if (VehicleWheel* wheel = ref.get())
            wheel->stopWheel();
    }
    running = false;
}

}  // namespace ts::game
