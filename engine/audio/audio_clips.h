#pragma once
// AudioClips: the registry of named clip generators. A clip is synthesised the
// first time it is asked for and kept for the rest of the run, so a generator runs
// once however often its clip plays. The game's own clips are registered here from
// the start (see builtin_clips.h); game code may add more.
//
// A long clip (music) can be asked for ahead: request() synthesises it on a worker
// thread and ready() hands it over once it is made, so no frame waits for it.
//
// Main thread only (generators may run on a worker, so they must keep to their own
// data). The clips themselves are immutable and shared, so voices on the device
// thread may keep playing a clip after its name is re-registered.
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
    // drops the cached clip (and waits out a request of the old one still under way);
    // the next find synthesises the new one.
    static void add(const std::string& name, Generator generator);
    // The clip of `name`, synthesised on first use (or waited for, when a request is
    // under way). nullptr for an unknown name, logged once per name.
    static std::shared_ptr<const AudioClip> find(const std::string& name);
    // Starts synthesising `name` on a worker thread unless it is made or under way
    // already. False for an unknown name, logged once per name.
    static bool request(const std::string& name);
    // The clip of `name` if it is made (by find, or by a request that has finished);
    // nullptr while it is not, or for an unknown name. Never waits.
    static std::shared_ptr<const AudioClip> ready(const std::string& name);
    static bool contains(const std::string& name);
    static std::vector<std::string> names();
    // Synthesises every registered clip now (a loading screen), so no first play
    // stalls a frame.
    static void preload();
};

}  // namespace ts
