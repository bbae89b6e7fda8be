#pragma once
// Saw: a spinning blade. It turns its rotator every frame and, while something
// with a body touches it, drags it along the blade's edge and twists it; a doll
// part it touches is cut for at least the doll's minimum damage.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class AudioSource;
}

namespace ts::game {

class IsVisibleByCam;

class Saw : public Component {
public:
    Ref<GameObject> rotator;    // the blade that spins
    int rotateSide = 0;         // +1 counter-clockwise, -1 clockwise; 0: either, drawn when created
    float rotateSpeed = 360;    // degrees per second
    float torqueHit = 100;      // force along the edge and torque on what it touches, each step
    Ref<AudioSource> sawAudio;  // made when created
    std::shared_ptr<const AudioClip> sawHitClip;

    // A cut's damage: |relative speed| × multiplier + the doll's minimum, rounded to the
    // nearest integer, halves to the even one.
    static int sliceDamage(float relativeSpeed, float partDamageMulti, int minDamage);

    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;

private:
    void slice(const Collision& collision);
    Ref<IsVisibleByCam> visibility_;  // the visibility flag among the children, if any
};

}  // namespace ts::game
