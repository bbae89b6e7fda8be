#pragma once
// AudioClip: a sound ready to play, mono float PCM at kAudioSampleRate. Clips are
// immutable once made and shared (std::shared_ptr<const AudioClip>): the device
// thread reads their samples while the main thread may drop its own reference.
#include <cstddef>
#include <string>
#include <vector>

namespace ts {

// Samples per second of every clip and of the output device.
inline constexpr int kAudioSampleRate = 44100;

struct AudioClip {
    std::string name;
    // Mono, nominally −1..1.
    std::vector<float> samples;

    // Seconds at pitch 1.
    float length() const { return static_cast<float>(samples.size()) / kAudioSampleRate; }
};

}  // namespace ts
