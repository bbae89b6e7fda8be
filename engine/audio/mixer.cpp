#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace ts {
namespace {

constexpr std::size_t kChunk = 1024;
// Gains move at most this much per sample: a full fade takes 256 samples (6 ms),
// short enough to feel instant, long enough not to click.
constexpr float kGainStep = 1.0f / 256.0f;
// The limiter's level falls back by this factor per sample once a peak has passed
// (a release of about 150 ms).
const float kLimiterRelease = std::exp(-1.0f / (0.15f * kAudioSampleRate));
// Above this the soft knee bends the signal toward (but never to) full scale.
constexpr float kKnee = 0.8f;

// `value` moved by `step` toward `target`, not past it.
float approach(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

float softKnee(float x) {
    const float a = std::abs(x);
    if (a <= kKnee)
        return x;
    const float bent = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
    return x < 0 ? -bent : bent;
}

}  // namespace

Mixer::Mixer() : mono_(2 * kChunk, 0.0f) {}

Mixer::Channel Mixer::newChannel() {
    std::lock_guard lock(mutex_);
    return nextChannel_++;
}

void Mixer::apply(Voice& voice, const Settings& settings) {
    voice.pitch = std::clamp(settings.pitch, 0.05f, 3.0f);
    voice.paused = settings.paused;
    voice.bus = settings.bus;
    if (voice.releasing)
        return;
    voice.target = settings.mute ? 0.0f : std::clamp(settings.volume, 0.0f, 1.0f) * voice.volumeScale;
}

void Mixer::release(Voice& voice, float fadeOut) {
    if (!voice.releasing) {
        voice.releasing = true;
        voice.target = 0;
        voice.step = fadeOut > 0 ? voice.gain / (fadeOut * kAudioSampleRate) : kGainStep;
    }
    // A paused voice is not rendered, so it would never finish its fade.
    if (voice.paused)
        voice.ended = true;
}

void Mixer::glideGain(Voice& voice, float samples) {
    voice.gain = approach(voice.gain, voice.target, voice.step * samples);
    if (voice.gain == voice.target && !voice.releasing)
        voice.step = kGainStep;
}

void Mixer::makeRoom() {
    if (voices_.size() < kMaxVoices)
        return;
    // An ended voice first, else the oldest one-shot, else the oldest voice.
    auto victim = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.ended; });
    if (victim == voices_.end()) {
        victim = std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
            if (a.main != b.main)
                return !a.main;
            return a.serial < b.serial;
        });
    }
    voices_.erase(victim);
}

void Mixer::play(Channel channel, std::shared_ptr<const AudioClip> clip, const Settings& settings, bool main,
                 bool loop, float volumeScale, float fadeIn) {
    if (!clip || clip->samples.empty()) {
        if (main)
            stopMain(channel);
        return;
    }
    std::lock_guard lock(mutex_);
    if (main) {
        for (Voice& v : voices_) {
            if (v.channel == channel && v.main && !v.releasing) {
                release(v);
                v.main = false;
            }
        }
    }
    makeRoom();
    Voice voice;
    voice.clip = std::move(clip);
    voice.channel = channel;
    voice.serial = nextSerial_++;
    voice.main = main;
    voice.loop = loop;
    voice.volumeScale = std::max(0.0f, volumeScale);
    apply(voice, settings);
    // Clips bring their own attack; starting at full gain keeps a sharp hit sharp.
    voice.gain = voice.target;
    voice.step = kGainStep;
    if (fadeIn > 0 && voice.target > 0) {
        voice.gain = 0;
        voice.step = voice.target / (fadeIn * kAudioSampleRate);
    }
    voices_.push_back(std::move(voice));
}

void Mixer::stop(Channel channel, float fadeOut) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.channel == channel) {
            release(v, fadeOut);
            v.main = false;
        }
    }
}

void Mixer::stopMain(Channel channel) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.channel == channel && v.main) {
            release(v);
            v.main = false;
        }
    }
}

void Mixer::configure(Channel channel, const Settings& settings) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.channel == channel)
            apply(v, settings);
    }
}

void Mixer::setLoop(Channel channel, bool loop) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.channel == channel && v.main)
            v.loop = loop;
    }
}

bool Mixer::isPlaying(Channel channel) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [channel](const Voice& v) {
        return v.channel == channel && !v.ended && !v.releasing && !v.paused;
    });
}

bool Mixer::hasMain(Channel channel) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [channel](const Voice& v) { return v.channel == channel && v.main && !v.ended; });
}

double Mixer::mainTime(Channel channel) const {
    std::lock_guard lock(mutex_);
    for (const Voice& v : voices_) {
        if (v.channel == channel && v.main && !v.ended)
            return v.position / kAudioSampleRate;
    }
    return 0;
}

void Mixer::seekMain(Channel channel, double seconds) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.channel != channel || !v.main || v.ended)
            continue;
        const double n = static_cast<double>(v.clip->samples.size());
        v.position = std::clamp(seconds * kAudioSampleRate, 0.0, n);
        if (v.position >= n)
            v.ended = true;
    }
}

void Mixer::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    settleMaster();
}

float Mixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void Mixer::setMuted(bool muted) {
    std::lock_guard lock(mutex_);
    muted_ = muted;
    settleMaster();
}

void Mixer::settleMaster() {
    // With nothing sounding there is nothing to fade: the first sound after a mute
    // must not leak through a fade that has only just begun.
    if (voices_.empty())
        masterGain_ = muted_ ? 0.0f : masterVolume_;
}

void Mixer::setBusVolume(Bus bus, float volume) {
    std::lock_guard lock(mutex_);
    float& v = busVolume_[static_cast<int>(bus)];
    v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    // As for the master: with nothing sounding the new level holds at once.
    if (voices_.empty())
        busGain_[static_cast<int>(bus)] = v;
}

float Mixer::busVolume(Bus bus) const {
    std::lock_guard lock(mutex_);
    return busVolume_[static_cast<int>(bus)];
}

void Mixer::glideBuses(float samples) {
    for (int b = 0; b < 2; ++b)
        busGain_[b] = approach(busGain_[b], busVolume_[b], kGainStep * samples);
}

bool Mixer::muted() const {
    std::lock_guard lock(mutex_);
    return muted_;
}

void Mixer::setHeld(bool held) {
    std::lock_guard lock(mutex_);
    held_ = held;
}

bool Mixer::held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

std::size_t Mixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void Mixer::renderVoice(Voice& v, float* mono, std::size_t frames) {
    const std::vector<float>& s = v.clip->samples;
    const std::size_t n = s.size();
    const double end = static_cast<double>(n);
    for (std::size_t f = 0; f < frames; ++f) {
        glideGain(v, 1);
        // Linear interpolation between the two samples around the play position;
        // past the last sample a looping clip reads its first, a one-off silence.
        const auto i = static_cast<std::size_t>(v.position);
        const float frac = static_cast<float>(v.position - static_cast<double>(i));
        const float a = s[i];
        const float b = i + 1 < n ? s[i + 1] : (v.loop ? s[0] : 0.0f);
        mono[f] += (a + (b - a) * frac) * v.gain;
        v.position += v.pitch;
        if (v.position >= end) {
            if (!v.loop) {
                v.ended = true;
                return;
            }
            v.position = std::fmod(v.position, end);
        }
        if (v.releasing && v.gain <= 0) {
            v.ended = true;
            return;
        }
    }
}

void Mixer::render(float* out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    const float masterTarget = muted_ ? 0.0f : masterVolume_;
    while (frames > 0) {
        const std::size_t count = std::min(frames, kChunk);
        float* mono = mono_.data();
        float* music = mono_.data() + kChunk;
        std::fill(mono, mono + 2 * kChunk, 0.0f);
        for (Voice& v : voices_) {
            if (!v.ended && !v.paused && !held_)
                renderVoice(v, v.bus == Bus::Music ? music : mono, count);
        }
        for (std::size_t f = 0; f < count; ++f) {
            masterGain_ = approach(masterGain_, masterTarget, kGainStep);
            glideBuses(1);
            const float x = (mono[f] * busGain_[0] + music[f] * busGain_[1]) * masterGain_;
            // The limiter rides the gain down at once for a peak over full scale and
            // lets it back up slowly; the knee rounds off what comes near the top.
            const float level = std::abs(x);
            limiterLevel_ = level > limiterLevel_ ? level : limiterLevel_ * kLimiterRelease;
            const float limited = limiterLevel_ > 1.0f ? x / limiterLevel_ : x;
            const float y = softKnee(limited);
            out[2 * f] = y;
            out[2 * f + 1] = y;
        }
        out += 2 * count;
        frames -= count;
    }
}

void Mixer::advance(std::size_t frames) {
    std::lock_guard lock(mutex_);
    const float masterTarget = muted_ ? 0.0f : masterVolume_;
    masterGain_ = approach(masterGain_, masterTarget, static_cast<float>(frames) * kGainStep);
    glideBuses(static_cast<float>(frames));
    for (Voice& v : voices_) {
        if (v.ended || v.paused || held_)
            continue;
        // The same clock as render, without the samples: where each voice would be.
        glideGain(v, static_cast<float>(frames));
        if (v.releasing && v.gain <= 0) {
            v.ended = true;
            continue;
        }
        const double end = static_cast<double>(v.clip->samples.size());
        v.position += v.pitch * static_cast<double>(frames);
        if (v.position >= end) {
            if (v.loop && end > 0) {
                v.position = std::fmod(v.position, end);
            } else {
                v.ended = true;
            }
        }
    }
}

void Mixer::collect() {
    std::vector<Voice> ended;
    {
        std::lock_guard lock(mutex_);
        auto firstEnded =
            std::stable_partition(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.ended; });
        ended.assign(std::make_move_iterator(firstEnded), std::make_move_iterator(voices_.end()));
        voices_.erase(firstEnded, voices_.end());
    }
    // `ended` goes here, outside the lock: releasing a clip never holds up the device.
}

}  // namespace ts
