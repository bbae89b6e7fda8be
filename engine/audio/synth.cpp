/*
 * Makes and reshapes mono sample buffers. The generators size a new buffer from a length in
 * seconds and fill it; the other functions mostly edit the caller's buffer in place, so a sound is
 * built by calling them in sequence. Frequencies and cutoffs arrive as plain numbers or as curves,
 * which are read once a sample. Nothing is remembered between calls: each filter starts from zero
 * history, so filtering a sound in pieces differs from filtering it whole.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ts::synth {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr float kRate = static_cast<float>(kAudioSampleRate);

// Keeps filter frequencies where the filters stay stable.
float clampHz(float hz) {
    // The filters take tan(pi * hz / rate), which shoots to infinity at half the sample rate.
    // Stopping at 0.45 of the rate keeps it near 6.3, and the floor of 1 Hz keeps it above zero.
    return std::clamp(hz, 1.0f, kRate * 0.45f);
}

// The polynomial correction that takes the step out of a naive saw or square at
// each wrap of the phase: t is the phase 0..1, dt the phase step per sample.
double polyBlep(double t, double dt) {
    // Just after a wrap the correction climbs from -1 to 0 over one sample step. At t = 0 a saw's
    // naive -1 becomes -1 - (-1) = 0, the middle of its jump. With dt = 0 and a phase below 1
    // neither branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// xorshift32: small, fast, and the same on every platform.
class NoiseSource {
public:
    // A state of zero would stay zero through every shift and xor, so a zero seed is swapped for a
    // fixed nonzero one.
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 up to just under 2, so the
        // result lies in -1..1 with 1 itself excluded.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_;
};

float envelopeAt(const Adsr& env, float t, float length) {
    float level;
    if (env.attack > 0 && t < env.attack) {
        level = t / env.attack;
    } else if (env.decay > 0 && t < env.attack + env.decay) {
        // Falls in a straight line from 1 to the sustain level: with sustain 0.4, halfway through
        // the decay gives 0.7.
        level = 1.0f - (1.0f - env.sustain) * (t - env.attack) / env.decay;
    } else {
        level = env.sustain;
    }
    const float releaseStart = length - env.release;
    if (env.release > 0 && t > releaseStart) {
        // The release multiplies the level instead of replacing it, so it may overlap the attack
        // or decay without a jump. A 0.01 s sound with the default envelope has its release start
        // at 0, and at 0.005 s the level is 1 * 0.5.
        level *= std::max(0.0f, (length - t) / env.release);
    }
    return level;
}

}  // namespace

std::size_t sampleCount(float seconds) {
    return seconds > 0 ? static_cast<std::size_t>(std::lround(seconds * kRate)) : 0;
}

Curve constant(float value) {
    return [value](float) { return value; };
}

// Interpolates by ratio, so equal times give equal musical intervals: 100 to 400 Hz passes 200 Hz
// at the halfway point. Both ends must be above zero for the ratio to work. A length of zero gives
// `to` at once.
Curve glide(float from, float to, float seconds) {
    return [from, to, seconds](float t) {
        const float u = seconds > 0 ? std::clamp(t / seconds, 0.0f, 1.0f) : 1.0f;
        return from * std::pow(to / from, u);
    };
}

Samples silence(float seconds) {
    return Samples(sampleCount(seconds), 0.0f);
}

Samples oscillator(Wave wave, float seconds, const Curve& hz) {
    Samples out(sampleCount(seconds));
    double phase = 0;  // 0..1
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Half a cycle a sample is the highest frequency that can be represented. The cap also
        // means that one subtraction is enough to wrap the phase below.
        const double dt = std::clamp(static_cast<double>(hz(secondsAt(i))) / kRate, 0.0, 0.5);
        double v = 0;
        switch (wave) {
            case Wave::Sine:
                v = std::sin(kTau * phase);
                break;
            case Wave::Saw:
                v = 2.0 * phase - 1.0 - polyBlep(phase, dt);
                break;
            case Wave::Square: {
                v = phase < 0.5 ? 1.0 : -1.0;
                // A square jumps twice a cycle: up at phase 0, and down at 0.5, which needs the
                // same correction shifted by half a cycle and with its sign turned.
                v += polyBlep(phase, dt);
                v -= polyBlep(std::fmod(phase + 0.5, 1.0), dt);
                break;
            }
            // A triangle's harmonics fall off fast enough to need no correction.
            case Wave::Triangle:
                v = 1.0 - 4.0 * std::abs(phase - 0.5);
                break;
        }
        out[i] = static_cast<float>(v);
        // The phase is accumulated, not computed from the time, so a changing frequency bends the
        // wave without breaking it.
        phase += dt;
        if (phase >= 1.0)
            phase -= 1.0;
    }
    return out;
}

Samples tone(Wave wave, float hz, float seconds, const Adsr& env) {
    Samples out = oscillator(wave, seconds, constant(hz));
    envelope(out, env);
    return out;
}

Samples sweep(Wave wave, float fromHz, float toHz, float seconds, const Adsr& env) {
    Samples out = oscillator(wave, seconds, glide(fromHz, toHz, seconds));
    envelope(out, env);
    return out;
}

Samples noise(Noise kind, float seconds, const Adsr& env, std::uint32_t seed) {
    Samples out(sampleCount(seconds));
    NoiseSource source(seed);
    float brown = 0;
    for (float& s : out) {
        const float white = source.next();
        if (kind == Noise::White) {
            s = white;
        } else {
            // Integrated white noise, leaking slowly back to zero so it cannot wander off.
            brown = brown * 0.998f + white * 0.05f;
            s = brown;
        }
    }
    // The raw level of brown noise depends on the seed and length. Levelling before the envelope
    // leaves the envelope's own levels intact.
    normalize(out, 1.0f);
    envelope(out, env);
    return out;
}

void envelope(Samples& s, const Adsr& env) {
    // Taken from the actual sample count, so the release ends with the buffer even after rounding.
    const float length = secondsAt(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= envelopeAt(env, secondsAt(i), length);
}

void decay(Samples& s, float tau, float from) {
    if (tau <= 0)
        return;
    // One multiplication a sample replaces a call to exp: after tau seconds the steps multiply up
    // to 1/e, about 0.37.
    const float step = std::exp(-1.0f / (tau * kRate));
    float level = 1.0f;
    for (std::size_t i = sampleCount(from); i < s.size(); ++i) {
        s[i] *= level;
        level *= step;
    }
}

namespace {

// One-pole filters by the bilinear transform: flat where they pass, exactly at
// unity gain at DC (low-pass) or at the top of the band (high-pass). `k(i)` is the
// warped cutoff at sample i: worked out once for a fixed cutoff, every sample for a
// moving one.
template <class K>
void onePoleLow(Samples& s, K&& k) {
    float x1 = 0, y = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float ki = k(i);
        const float x0 = s[i];
        // For a steady input x the output settles where y = x, which is the unity gain at DC. The
        // previous output is weighted by (1 - k) / (1 + k), which stays within -1..1 for any k
        // above zero, so the feedback dies away.
        y = (ki * (x0 + x1) - (ki - 1.0f) * y) / (1.0f + ki);
        x1 = x0;
        s[i] = y;
    }
}

template <class K>
void onePoleHigh(Samples& s, K&& k) {
    float x1 = 0, y = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float ki = k(i);
        const float x0 = s[i];
        // The difference x0 - x1 cancels a steady input, so the output decays to zero there.
        y = (x0 - x1 - (ki - 1.0f) * y) / (1.0f + ki);
        x1 = x0;
        s[i] = y;
    }
}

// The bilinear transform squeezes high frequencies together; the tangent makes up for it so the
// cutoff lands at the frequency asked for.
float warped(float hz) {
    return std::tan(std::numbers::pi_v<float> * clampHz(hz) / kRate);
}

}  // namespace

void lowPass(Samples& s, float hz) {
    const float k = warped(hz);
    onePoleLow(s, [k](std::size_t) { return k; });
}

void lowPass(Samples& s, const Curve& hz) {
    onePoleLow(s, [&hz](std::size_t i) { return warped(hz(secondsAt(i))); });
}

void highPass(Samples& s, float hz) {
    const float k = warped(hz);
    onePoleHigh(s, [k](std::size_t) { return k; });
}

void highPass(Samples& s, const Curve& hz) {
    onePoleHigh(s, [&hz](std::size_t i) { return warped(hz(secondsAt(i))); });
}

void bandPass(Samples& s, float hz, float q) {
    bandPass(s, constant(hz), q);
}

void bandPass(Samples& s, const Curve& hz, float q) {
    // The usual biquad band-pass with 0 dB at the centre, its coefficients
    // recomputed as the centre moves.
    q = std::max(q, 0.1f);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double w0 = kTau * clampHz(hz(secondsAt(i))) / kRate;
        // A higher q makes alpha smaller and the band narrower. The floor on q keeps this division
        // finite.
        const double alpha = std::sin(w0) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        const double x0 = s[i];
        const double y0 = (alpha * x0 - alpha * x2 + 2.0 * std::cos(w0) * y1 - (1.0 - alpha) * y2) / a0;
        // The older value must be saved before the newer one overwrites it, for inputs and outputs
        // alike.
        x2 = x1;
        x1 = x0;
        y2 = y1;
        y1 = y0;
        s[i] = static_cast<float>(y0);
    }
}

void mix(Samples& into, const Samples& add, float gain, float at) {
    // The start is rounded to a whole sample. Adding 50 samples at sample 120 to a buffer of 100
    // grows it to 170, with silence in samples 100 to 119.
    const std::size_t offset = sampleCount(at);
    if (into.size() < offset + add.size())
        into.resize(offset + add.size(), 0.0f);
    for (std::size_t i = 0; i < add.size(); ++i)
        into[offset + i] += add[i] * gain;
}

Samples concat(const std::vector<Samples>& parts) {
    Samples out;
    for (const Samples& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

void scale(Samples& s, float gain) {
    for (float& v : s)
        v *= gain;
}

void distort(Samples& s, float drive) {
    const float before = peak(s);
    if (before <= 0 || drive <= 0)
        return;
    // Maps the old peak back onto itself. With peak 0.5 and drive 4 this is 0.5 / tanh(2), about
    // 0.519, so a sample of 0.25 rises to about 0.395 while 0.5 stays 0.5.
    const float makeUp = before / std::tanh(drive * before);
    for (float& v : s)
        v = std::tanh(drive * v) * makeUp;
}

void normalize(Samples& s, float target) {
    const float p = peak(s);
    if (p > 0)
        scale(s, target / p);
}

float peak(const Samples& s) {
    float p = 0;
    for (float v : s)
        p = std::max(p, std::abs(v));
    return p;
}

}  // namespace ts::synth
