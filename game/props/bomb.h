#pragma once
// Bomb: a kit that blows up when used, or when it strikes the ground hard enough
// on its own. Its blast pushes everything nearby away, the far side hardest.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/props/kit.h"

namespace ts::game {

class Bomb : public Kit {
public:
    float triggerForce = 30;        // impact speed, units/s, it must pass to go off by itself
    float blowForce = 60;           // impulse per unit of distance from the bomb (× 1.5)
    float blowRadius = 4;           // units
    float shakeDuration = 0.5f;     // seconds of camera shake
    Ref<AudioSource> explodeAudio;  // the run's shared explosion source, taken at start
    std::shared_ptr<const AudioClip> explosionClip;

    // Uses the bomb up: it blows at once.
    int useKit() override;
    // Pushes, shakes, flashes, sounds (with the sound on) and goes. Also what an
    // arrow does to a bomb it hits. A bomb blows up once.
    void BlowUp();

    // Whether striking the ground at this contact speed sets it off: the speed is
    // rounded to the nearest whole number, halves to even, and must pass triggerForce.
    bool triggeredBy(float speed) const;

    void start() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    bool blown_ = false;
};

}  // namespace ts::game
