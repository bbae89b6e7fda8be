#include "game/props/steam.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/props/prop_sound.h"

namespace ts::game {

Vec3 Steam::windAcceleration() const {
    return transform().up() * windForce * world().time().timeScale();
}

void Steam::onEnable() {
    if (AudioSource* sound = steamSound.get())
        sound->setClip(steamClip);
}

void Steam::update() {
    followVisibility(steamSound.get(), IsVisibleByCam.get());
}

// Every step a body is inside, the step it comes in included.
void Steam::onTriggerEnter(Collider& other) {
    lift(other);
}

void Steam::onTriggerStay(Collider& other) {
    lift(other);
}

void Steam::lift(Collider& other) {
    // Shapes a body carries on child objects do not count: only those on the body's own object.
    if (Rigidbody* body = other.gameObject().getComponent<Rigidbody>()) {
        body->addForce(windAcceleration(), ForceMode::Acceleration);
    }
}

}  // namespace ts::game
