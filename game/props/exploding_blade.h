#pragma once
// ExplodingBlade: a thrown blade that sticks like an arrow and then blows up. On fixed
// scenery it blows up at once; stuck in a body it blows up a second later, and if it is
// still held by what it stuck in, with slow motion on, time slows for the blast. Stuck,
// its collider is solid, so a hard enough hit sets it off sooner, as any explosive.
// Its template gives it a kinematic body and a trigger collider, as the arrow's does.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "game/props/explosive.h"
#include "game/props/launcher.h"

namespace ts {
class FixedJoint;
}

namespace ts::game {

class ExplodingBlade : public Explosive, public Projectile {
public:
    std::shared_ptr<const AudioClip> flyClip;

    static constexpr float kImpulse = 200;  // given to a body it sticks in
    static constexpr float kFuse = 1;       // seconds from sticking to the blast
    static constexpr float kSlow = 0.5f;    // the slow motion's argument at the blast

    void shoot();
    void attach(Collider& c) override;

    void update() override { fly(*this); }
    void onTriggerEnter(Collider& other) override { touched(other); }

private:
    Routine fuse();
    Ref<FixedJoint> joint_;
};

}  // namespace ts::game
