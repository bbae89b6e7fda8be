#pragma once
// LuckySpinAudio: the pointer's tick. Every peg of the wheel that passes under the pointer ticks
// once, while the sound is on, so the wheel is heard slowing down.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
struct AudioClip;
class AudioSource;
}  // namespace ts

namespace ts::game {

class LuckySpinAudio : public Component {
public:
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> audioClip;
    int ticks = 0;  // pegs heard (or, with the sound off, passed silently) so far

    // A peg passed the pointer.
    void Tick();
};

}  // namespace ts::game
