/*
 * Turns a component's settings into calls on the world's shared mixer, addressed by one channel
 * per source. The channel is 0 until the first accepted play() or playOneShot(), which get it from
 * ensureMixer(). Until then mixer() gives nullptr, so setters only store their values and queries
 * report silence. Afterwards a changed setting is also pushed to the channel.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ts {

Mixer& AudioSource::ensureMixer() {
    Mixer& m = world().system<Audio>().mixer();
    if (channel_ == 0)
        channel_ = m.newChannel();
    return m;
}

Mixer* AudioSource::mixer() const {
    if (channel_ == 0)
        return nullptr;
    Audio* audio = world().findSystem<Audio>();
    return audio ? &audio->mixer() : nullptr;
}

void AudioSource::pushSettings() {
    if (Mixer* m = mixer())
        m->configure(channel_, settings_);
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip == clip_)
        return;
    clip_ = std::move(clip);
    if (Mixer* m = mixer())
        m->stopMain(channel_);
}

void AudioSource::setVolume(float volume) {
    // NaN would pass through clamp, so non-finite values are replaced first: 7 gives 1, -2 gives
    // 0, NaN gives 1.
    settings_.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    pushSettings();
}

void AudioSource::setPitch(float pitch) {
    // Infinity becomes 1, not the upper limit: 10 gives 3, 0 gives 0.05.
    settings_.pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.05f, 3.0f) : 1.0f;
    pushSettings();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (Mixer* m = mixer())
        m->setLoop(channel_, loop);
}

void AudioSource::setFade(float seconds) {
    // Not pushed to the mixer: the value is read by the next play() or onDisable().
    fade_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

void AudioSource::setBus(Mixer::Bus bus) {
    settings_.bus = bus;
    pushSettings();
}

void AudioSource::setMute(bool mute) {
    settings_.mute = mute;
    pushSettings();
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        log::warn("AudioSource on '", gameObject().name(), "' is not active; play() ignored");
        return;
    }
    Mixer& m = ensureMixer();
    // Clearing the pause on the channel also lets one-shots held by pause() go on.
    if (settings_.paused) {
        settings_.paused = false;
        m.configure(channel_, settings_);
    }
    m.play(channel_, clip_, settings_, true, loop_, 1, fade_);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        log::warn("AudioSource on '", gameObject().name(), "' is not active; playOneShot() ignored");
        return;
    }
    if (!std::isfinite(volumeScale))
        volumeScale = 1;
    // Unlike play(), this leaves a pause in force.
    ensureMixer().play(channel_, std::move(clip), settings_, false, false, volumeScale);
}

void AudioSource::stop() {
    settings_.paused = false;
    if (Mixer* m = mixer())
        m->stop(channel_);
}

void AudioSource::pause() {
    settings_.paused = true;
    pushSettings();
}

void AudioSource::unPause() {
    settings_.paused = false;
    pushSettings();
}

bool AudioSource::isPlaying() const {
    const Mixer* m = mixer();
    return m && m->isPlaying(channel_);
}

float AudioSource::time() const {
    const Mixer* m = mixer();
    return m ? static_cast<float>(m->mainTime(channel_)) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    // std::max keeps its first argument when the comparison fails, so NaN seeks to 0, as a
    // negative time does.
    if (Mixer* m = mixer())
        m->seekMain(channel_, std::max(0.0f, seconds));
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_)
        play();
}

void AudioSource::onDisable() {
    // Cleared so that the source does not come back paused when enabled again.
    settings_.paused = false;
    if (Mixer* m = mixer())
        m->stop(channel_, fade_);
}

}  // namespace ts
