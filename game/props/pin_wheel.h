#pragma once
// PinWheel: a fan kit good for several uses. Each use spins the fan up and lifts
// the doll for launchDuration seconds; a use while it still pushes starts the push
// over from the beginning.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/props/kit.h"

namespace ts::game {

class PinWheel : public Kit {
public:
    Ref<GameObject> fan;             // the spinning fan, shown while it pushes
    float launchDuration = 0.8f;     // seconds of push per use (game time)
    float launchForce = 800;         // mass·units/s², straight up
    Ref<AudioSource> pinWheelSound;  // plays whatever the sound setting
    std::shared_ptr<const AudioClip> pinWheelClip;

    // Starts a push when a use is left; returns the uses left.
    int useKit() override;
    // A push is under way.
    bool pushing() const;

private:
    Routine launch();

    RoutineHandle push_;
};

}  // namespace ts::game
