#pragma once
// Steam: a vent blowing along its up direction. Every physics step it lifts each body
// inside its trigger volume (an acceleration, whatever the mass), scaled with the time
// scale so slow motion slows the gust too. Its hiss sounds while it is on screen.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/props/prop.h"

namespace ts {
class AudioSource;
}

namespace ts::game {

class IsVisibleByCam;

class Steam : public Prop {
public:
    float windForce = 30;  // units/s² along the vent's up
    Ref<AudioSource> steamSound;
    std::shared_ptr<const AudioClip> steamClip;
    Ref<game::IsVisibleByCam> IsVisibleByCam;  // whether the vent is on screen

    // The acceleration given to a body in the plume this step.
    Vec3 windAcceleration() const;

    void onEnable() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

private:
    void lift(Collider& other);
};

}  // namespace ts::game
