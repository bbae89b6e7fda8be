#pragma once
// AudioSource: plays clips from its object through the world's Audio mixer.
//
// play() plays `clip` from the start (restarting it if it was playing);
// playOneShot() plays another clip over whatever is sounding, as many at once as
// asked for. Volume, pitch, mute and pause act on every voice of the source at
// once, while they play. Stopping, disabling or destroying the source, or
// deactivating its object, silences all of its voices (a few milliseconds' fade,
// no click). With playOnAwake the clip starts each time the source comes live. A fade
// (music) eases play() in, and eases the voices out when the source goes; stop() is
// always quick.
//
// A null or empty clip plays nothing. play() on a source that is not live (its
// object inactive, or not yet awake inside a template build) is refused with a
// log line.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace ts {

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the one playing (one-shots play on).
    void setClip(std::shared_ptr<const AudioClip> clip);
    // 0..1. Default 1.
    float volume() const { return settings_.volume; }
    void setVolume(float volume);
    // Playback speed, and with it the pitch: 2 is an octave up and half as long.
    // 0.05..3. Default 1.
    float pitch() const { return settings_.pitch; }
    void setPitch(float pitch);
    // The clip started by play() starts over when it ends. Default off.
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    // Default on.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Seconds over which play() rises from silence, and over which the voices die away
    // when the source is disabled or destroyed or its object deactivated (a scene going):
    // they play on in the mixer until the fade is done. 0 (the default): play() starts at
    // full level and going takes a few milliseconds.
    float fade() const { return fade_; }
    void setFade(float seconds);
    // The mixer's bus the source plays on: the music's level or the sound effects'. Default
    // the effects.
    Mixer::Bus bus() const { return settings_.bus; }
    void setBus(Mixer::Bus bus);
    // Muted voices go on playing unheard. Default off.
    bool mute() const { return settings_.mute; }
    void setMute(bool mute);

    void play();
    // `volumeScale` multiplies the source's volume for this voice only.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void stop();
    // Holds every voice where it is; unPause goes on from there. play() and stop()
    // end a pause.
    void pause();
    void unPause();
    bool isPaused() const { return settings_.paused; }
    // A voice of this source is sounding: true from play() until the output device
    // has consumed the clip, for as long as it loops, and false while paused.
    bool isPlaying() const;
    // The place of play()'s clip in seconds of the clip (0 when it is not playing).
    float time() const;
    void setTime(float seconds);

    void onEnable() override;
    void onDisable() override;

private:
    // The world's mixer (its Audio made on first use), with a channel for us.
    Mixer& ensureMixer();
    // The mixer if anything of ours can be in it, else nullptr.
    Mixer* mixer() const;
    void pushSettings();

    std::shared_ptr<const AudioClip> clip_;
    Mixer::Settings settings_;
    Mixer::Channel channel_ = 0;  // given by the mixer on first play
    float fade_ = 0;
    bool loop_ = false;
    bool playOnAwake_ = true;
};

}  // namespace ts
