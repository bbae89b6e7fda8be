#pragma once
// BounceWhenHit: throws back a doll part that touches it, away from the touching
// point, with a boing.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class AudioSource;
}

namespace ts::game {

class BounceWhenHit : public Component {
public:
    float force = 40;            // impulse on the part
    Ref<AudioSource> ballAudio;  // made when created
    std::shared_ptr<const AudioClip> bounceClip;

    void awake() override;
    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace ts::game
