#pragma once
// Audio: the world's sound output (world.system<Audio>()). It owns the mixer and
// the device the mix goes to:
//   - the silent device, the default: it plays nothing but consumes the mix as
//     real time passes (the frame's unscaled delta, at the end of each frame), so
//     sounds end when they would have ended aloud: headless runs and tests see
//     isPlaying() turn false at the right frame;
//   - the SDL audio device, opened by the platform (openDevice) when there is a
//     window: float stereo at 44.1 kHz, mixed on SDL's audio thread.
// When no device opens the game goes on silently: one log line, never a failure.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/world.h"

namespace ts {

class Audio : public System {
public:
    explicit Audio(World& world);
    ~Audio() override;

    // Opens the system's default output device. True when one opened; otherwise
    // logs why and stays on (or returns to) the silent device.
    bool openDevice();
    // Closes any real device; the mix goes on being consumed silently.
    void openSilent();
    // A real output device is open.
    bool hasDevice() const { return device_ != 0; }

    // Over every sound: 0..1 (default 1), and the global mute (the game's sound
    // setting). Muted sounds still advance, so unmuting does not replay them.
    float masterVolume() const { return mixer_.masterVolume(); }
    void setMasterVolume(float volume) { mixer_.setMasterVolume(volume); }
    bool muted() const { return mixer_.muted(); }
    void setMuted(bool muted) { mixer_.setMuted(muted); }

    // Plays `clip` once at `volume` (0..1), from no object: UI sounds. Stopped by
    // nothing but its end.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1);

    // Voices in the mixer, fading ones included (a debug overlay, tests).
    std::size_t voiceCount() const { return mixer_.voiceCount(); }

    Mixer& mixer() { return mixer_; }

    void frameEnd() override;

private:
    void closeDevice();

    World& world_;
    Mixer mixer_;
    Mixer::Channel oneShots_ = 0;  // the channel of playOneShot, made on first use
    std::uint32_t device_ = 0;     // SDL_AudioDeviceID; 0 is the silent device
    double owedFrames_ = 0;        // silent device: real time not yet consumed, in frames
};

}  // namespace ts
