#pragma once
// Test helpers for audio: hand-made clips of an exact length, and an environment
// variable set for one test.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"

namespace ts::test {

// `seconds` of a steady level: easy to time and to hear in a mix.
inline std::shared_ptr<const AudioClip> steadyClip(float seconds, float level = 0.25f) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "steady";
    clip->samples.assign(static_cast<size_t>(seconds * kAudioSampleRate + 0.5f), level);
    return clip;
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace ts::test
