#pragma once
// Mixer: the voices that are sounding and the mix of them that goes to the output
// device. The device side (render) runs on the device's own thread; everything
// else is called from the main thread. One mutex guards the voices, held for one
// device buffer (a few hundred samples) or one short main-thread call.
//
// A voice plays one clip on a channel; each AudioSource owns one channel, so its
// volume, pitch, mute and pause apply to all of its voices at once. The channel's
// main voice is the one play() started (there is at most one); one-shots add
// voices of their own.
//
// Clips are released only on the main thread (collect), never on the device thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace ts {

class Mixer {
public:
    using Channel = std::uint32_t;
    // The two groups of sounds the player sets a level for: every voice is on one.
    enum class Bus { Effects, Music };

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // What a channel's owner sets; applied to every voice of the channel.
    struct Settings {
        float volume = 1;   // 0..1
        float pitch = 1;    // playback speed, 0.05..3
        bool mute = false;  // voices advance but are not heard
        bool paused = false;
        Bus bus = Bus::Effects;
    };

    // More voices than this and the oldest one-shot makes room.
    static constexpr std::size_t kMaxVoices = 64;

    // A new channel id, never 0.
    Channel newChannel();

    // Starts `clip` on `channel`. A main voice replaces the channel's previous main
    // voice; a one-shot (main false) plays alongside, `volumeScale` times as loud.
    // An empty clip starts nothing. With `fadeIn` (seconds) above 0 the voice rises from
    // silence over that long (music); otherwise it starts at full level.
    void play(Channel channel, std::shared_ptr<const AudioClip> clip, const Settings& settings, bool main,
              bool loop, float volumeScale = 1, float fadeIn = 0);
    // Every voice of the channel fades out, over `fadeOut` seconds when above 0, else over
    // a few milliseconds. A voice already fading out keeps its own fade.
    void stop(Channel channel, float fadeOut = 0);
    void stopMain(Channel channel);
    void configure(Channel channel, const Settings& settings);
    void setLoop(Channel channel, bool loop);

    // Some voice of the channel is still sounding (not paused, not ended, not fading out).
    bool isPlaying(Channel channel) const;
    bool hasMain(Channel channel) const;
    // The main voice's place in its clip, in clip seconds (0 when there is none).
    double mainTime(Channel channel) const;
    void seekMain(Channel channel, double seconds);

    // Master volume 0..1 and the global mute, over everything.
    void setMasterVolume(float volume);
    float masterVolume() const;
    void setMuted(bool muted);
    bool muted() const;
    // The level of one bus, 0..1 (default 1), over the volume of each of its voices; a change
    // glides in over a few milliseconds, sounding voices included.
    void setBusVolume(Bus bus, float volume);
    float busVolume(Bus bus) const;
    // Held: every voice keeps its place and is not heard until the hold is lifted (the game
    // behind a full-screen screen of its own). Held voices still count as playing.
    void setHeld(bool held);
    bool held() const;

    // Voices not yet collected, fading ones included.
    std::size_t voiceCount() const;

    // Device side: writes `frames` stereo frames (interleaved L R) into `out`.
    // Moves every voice on by `frames` as render would, without making sound (the
    // silent device: no one listens, but sounds must still end on time).
    void advance(std::size_t frames);
    void render(float* out, std::size_t frames);
    // Main thread: drops the voices that have ended.
    void collect();

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        Channel channel = 0;
        std::uint64_t serial = 0;  // start order, for choosing which voice makes room
        double position = 0;       // in clip samples
        float pitch = 1;
        float volumeScale = 1;
        float gain = 0;    // now, moving toward target a little every sample
        float target = 0;  // volume · volumeScale, or 0 when muted or fading out
        float step = 0;    // the gain's move per sample: the quick step, or a slower fade's
        Bus bus = Bus::Effects;
        bool main = false;
        bool loop = false;
        bool paused = false;
        bool releasing = false;  // fading out; ended once gain reaches 0
        bool ended = false;
    };

    static void apply(Voice& voice, const Settings& settings);
    void settleMaster();
    static void release(Voice& voice, float fadeOut = 0);
    // Moves the voice's gain `samples` steps toward its target; a fade over, the quick step
    // is back.
    static void glideGain(Voice& voice, float samples);
    void makeRoom();
    // Adds the voice into the mono mix; marks it ended when its clip is done.
    static void renderVoice(Voice& voice, float* mono, std::size_t frames);
    // Moves the buses' gains `samples` steps toward their volumes.
    void glideBuses(float samples);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::uint64_t nextSerial_ = 1;
    Channel nextChannel_ = 1;
    float masterVolume_ = 1;
    float busVolume_[2] = {1, 1};
    bool muted_ = false;
    bool held_ = false;
    // Device side only.
    float masterGain_ = 1;       // follows masterVolume_ and muted_ smoothly
    float busGain_[2] = {1, 1};  // follow busVolume_ smoothly
    float limiterLevel_ = 0;
    std::vector<float> mono_;  // one chunk of the effects then one of the music, sized once: no allocation on
                               // the device thread
};

}  // namespace ts
