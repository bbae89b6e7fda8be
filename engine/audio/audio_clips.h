#pragma once
// AudioClips: the registry of named clip generators. A clip is synthesised the
// first time it is asked for and kept for the rest of the run, so a generator runs
// once however often its clip plays. The game's own clips are registered here from
// the start (see builtin_clips.h); game code may add more.
//
// Main thread only. The clips themselves are immutable and shared, so voices on
// the device thread may keep playing a clip after its name is re-registered.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace ts {

class AudioClips {
public:
    // Mono samples at kAudioSampleRate (synth.h has the building blocks).
    using Generator = std::function<std::vector<float>()>;

    // Registers (or replaces, with a log line) the generator of `name`. Replacing
    // drops the cached clip; the next find synthesises the new one.
    static void add(const std::string& name, Generator generator);
    // The clip of `name`, synthesised on first use. nullptr for an unknown name,
    // logged once per name.
    static std::shared_ptr<const AudioClip> find(const std::string& name);
    static bool contains(const std::string& name);
    static std::vector<std::string> names();
    // Synthesises every registered clip now (a loading screen), so no first play
    // stalls a frame.
    static void preload();
};

}  // namespace ts
