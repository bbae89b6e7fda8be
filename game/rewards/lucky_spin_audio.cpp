/*
 * Counts a tick before testing the sound, so `ticks` grows even when nothing can be played.
 */
#include "game/rewards/lucky_spin_audio.h"

#include "engine/audio/audio_source.h"
#include "game/data/sound_setting.h"

namespace ts::game {

void LuckySpinAudio::Tick() {
    ++ticks;
    if (AudioSource* s = audioSource.get(); s && audioClip && soundOn())
        s->playOneShot(audioClip);
}

}  // namespace ts::game
