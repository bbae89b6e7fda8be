#pragma once
// What the looping hazard sounds (a saw's whirr, a vent's hiss) share: they sound
// only while their hazard is on screen, and only with the player's sound on.
#include "engine/audio/audio_source.h"
#include "game/data/sound_setting.h"
#include "game/ragdoll/is_visible_by_cam.h"

namespace ts::game {

// Stops `sound` while `flag` says its hazard is off screen and starts it looping when
// it comes back. Without a flag the sound is never started.
inline void followVisibility(AudioSource* sound, const IsVisibleByCam* flag) {
    if (!sound || !flag)
        return;
    if (!flag->isVisible) {
        if (sound->isPlaying())
            sound->stop();
    } else if (!sound->isPlaying() && soundOn() && sound->clip()) {
        sound->setLoop(true);
        sound->play();
    }
}

}  // namespace ts::game
