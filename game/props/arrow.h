#pragma once
// Arrow: a projectile that flies straight along its own right direction and sticks in
// what it meets. It sets off an explosive or a bomb it hits (and goes with it), flies on
// through trigger areas, and sticks in scenery or a body with a fixed joint. Stuck in a
// doll part it hurts the part by its speed and stops the whole doll.
//
// The template gives it a kinematic body and a trigger collider: while it flies it is
// moved by hand, bodies it overlaps reach it as trigger contacts, and fixed scenery
// (which a moving kinematic body never touches) is found by a short ray ahead of it.
// Lifetime: spawned by a turret or a shower; stays stuck until the level reset removes it.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "game/props/launcher.h"
#include "game/ragdoll/ground_detector.h"

namespace ts {
class AudioSource;
}

namespace ts::game {

class Arrow : public GroundDetector, public Projectile {
public:
    std::shared_ptr<const AudioClip> shootClip, hitClip;
    Ref<AudioSource> arrowAudio;  // made when created

    static constexpr float kImpulse = 300;  // given to a body it sticks in

    // Starts the flight along the arrow's right direction, leaving its parent where it is.
    void shoot();
    // What the arrow does to a collider it meets (nothing once it has stuck).
    void attach(Collider& c) override;

    void awake() override;
    void update() override { fly(*this); }
    void onTriggerEnter(Collider& other) override { touched(other); }

private:
    void play(const std::shared_ptr<const AudioClip>& clip);
};

}  // namespace ts::game
