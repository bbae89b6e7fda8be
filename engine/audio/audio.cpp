#include "engine/audio/audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace ts {
namespace {

void mixInto(void* mixer, Uint8* stream, int bytes) {
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    static_cast<Mixer*>(mixer)->render(static_cast<float*>(static_cast<void*>(stream)), frames);
}

}  // namespace

Audio::Audio(World& world) : world_(world) {}

Audio::~Audio() {
    closeDevice();
}

bool Audio::openDevice() {
    if (device_)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn("audio: no sound device (", SDL_GetError(), "); playing silently");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // 23 ms a buffer: short enough for a hit to land with its frame, long enough
    // not to crackle on a busy machine.
    want.samples = 1024;
    want.callback = mixInto;
    want.userdata = &mixer_;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants, so the mix is
    // always float stereo at our rate.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        log::warn("audio: no sound device (", SDL_GetError(), "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_ = id;
    owedFrames_ = 0;
    log::info("audio: ", SDL_GetCurrentAudioDriver(), " device open");
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void Audio::openSilent() {
    closeDevice();
}

void Audio::playOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    if (oneShots_ == 0)
        oneShots_ = mixer_.newChannel();
    const float scale = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    mixer_.play(oneShots_, std::move(clip), {}, false, false, scale);
}

void Audio::closeDevice() {
    if (!device_)
        return;
    // Returns once the callback has finished: the mixer is ours alone afterwards.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
    owedFrames_ = 0;
}

void Audio::frameEnd() {
    // While game time is held (an advert over the game), the game's sounds wait with it.
    mixer_.setHeld(world_.time().gameTimeHeld());
    if (!device_) {
        owedFrames_ += static_cast<double>(world_.time().unscaledDeltaTime()) * kAudioSampleRate;
        auto frames = static_cast<std::size_t>(owedFrames_);
        owedFrames_ -= static_cast<double>(frames);
        if (frames > 0 && mixer_.voiceCount() > 0)
            mixer_.advance(frames);
    }
    mixer_.collect();
}

}  // namespace ts
