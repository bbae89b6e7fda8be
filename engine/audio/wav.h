#pragma once
// A clip as the bytes of a 16-bit mono PCM WAV file at kAudioSampleRate, for listening to a sound
// outside the game (app/wavdump.cpp). Samples beyond −1..1 are clipped.
#include <string>

#include "engine/audio/audio_clip.h"

namespace ts {

std::string encodeWav(const AudioClip& clip);

}  // namespace ts
