#pragma once
// Explosive: a blast on a level object or an item. It blows up when something with a
// body hits it hard enough (or when BlowUp is called), pushing everything within its
// radius away from it, then goes.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class AudioSource;
class Rigidbody;
}  // namespace ts

namespace ts::game {

class Explosive : public Component {
public:
    Ref<Rigidbody> rigidbody;       // its own body, looked up when enabled
    float triggerForce = 10;        // a hit must pass this (relative speed + the hitter's speed, truncated)
    float blowForce = 20;           // impulse given to each body caught
    float blowRadius = 4;           // units
    float shakeDuration = 0.4f;     // seconds of camera shake
    Ref<AudioSource> explodeAudio;  // the run's shared explosion source, taken when enabled
    std::shared_ptr<const AudioClip> explosionClip;
    bool explodingIronManRocket = false;  // the rocket's own explosion particle

    // Whether a hit of this strength sets it off.
    bool setsOff(float relativeSpeed, float otherSpeed) const;
    // Blows up at once. Blowing up again before the object has gone does nothing.
    void BlowUp();

    void onEnable() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    bool blown_ = false;
};

}  // namespace ts::game
