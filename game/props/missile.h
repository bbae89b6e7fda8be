#pragma once
// Missile: a rocket kit. Used, it fires its motor for launchDuration seconds,
// hauling the doll up by the part it is strapped to, then lets go and explodes.
// Its sounds play whatever the player's sound setting.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/props/kit.h"

namespace ts::game {

class Missile : public Kit {
public:
    Ref<GameObject> trailRenderer;  // the smoke trail, shown from the ignition
    float launchDuration = 1;       // seconds of thrust (game time)
    float launchForce = 1200;       // thrust, mass·units/s², straight up
    float blowForce = 60;           // impulse per unit of distance from the missile
    float blowRadius = 4;           // units
    float shakeDuration = 0.5f;     // seconds of camera shake
    // Carries on sounding after the missile has gone: at the explosion it is handed to
    // the world root and goes when its clip has played out.
    Ref<AudioSource> missileSound;
    std::shared_ptr<const AudioClip> missileSizzleClip, missileExplosionClip;

    // Lights the motor.
    int useKit() override;

private:
    Routine launch();
    void blowUp();
};

}  // namespace ts::game
