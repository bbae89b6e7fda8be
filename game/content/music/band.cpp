#include "game/content/music/band.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ts::game::band {
namespace {

using namespace synth;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The tone's pitch times `ratio`: an overtone that follows the note.
Curve times(const Curve& pitch, float ratio) {
    return [pitch, ratio](float x) { return pitch(x) * ratio; };
}

// The tone's pitch with a vibrato of `depth` (a fraction of the pitch) at `hz`, fading in
// over `delay` seconds, as a player lets a held note sing.
Curve vibrato(const Curve& pitch, float depth, float hz, float delay) {
    return [pitch, depth, hz, delay](float x) {
        const float in = std::clamp((x - delay) / std::max(delay, 0.01f), 0.0f, 1.0f);
        return pitch(x) * (1.0f + depth * in * std::sin(kTwoPi * hz * x));
    };
}

// The pitch starting `depth` flat and rising into the note over `tau` seconds.
Curve scoop(const Curve& pitch, float depth, float tau) {
    return [pitch, depth, tau](float x) { return pitch(x) * (1.0f - depth * std::exp(-x / tau)); };
}

// A sine partial at `ratio` times the pitch, dying away with `tau`.
Samples partial(const Curve& pitch, float ratio, float seconds, float tau) {
    Samples s = oscillator(Wave::Sine, seconds, times(pitch, ratio));
    decay(s, tau);
    return s;
}

// A struck bar: partials at the given ratios, each with its own gain and ring.
struct Partial {
    float ratio, gain, tau;
};
Samples struck(const Tone& t, float seconds, std::initializer_list<Partial> partials) {
    const Curve pitch = t.pitch();
    Samples out = silence(seconds);
    for (const Partial& p : partials)
        mix(out, partial(pitch, p.ratio, seconds, p.tau), p.gain);
    envelope(out, {0.0015f, 0, 1, 0.03f});
    normalize(out, 1.0f);
    return out;
}

// Karplus–Strong: a burst of noise round a delay line one period long, averaged a little
// on every pass, so the highs die first as on a real string. `ring` is the seconds to fall
// 60 dB, `bright` the burst's cutoff in Hz. The note is damped `held` seconds in.
Samples pluck(float hz, float held, float ring, float bright, std::uint32_t seed) {
    constexpr float kDamp = 0.05f;
    const float length = held + kDamp;
    Samples out = silence(length);
    // The two-point average delays by half a sample; the read between samples keeps it in tune.
    const double delay = kAudioSampleRate / static_cast<double>(hz) - 0.5;
    Samples burst = noise(Noise::White, static_cast<float>(delay) / kAudioSampleRate, kFlat, seed);
    // Twice: a finger, not a pick, and no hiss of a click on the attack.
    lowPass(burst, bright);
    lowPass(burst, bright);
    const double gain = std::pow(10.0, -3.0 / (static_cast<double>(ring) * hz));
    auto at = [&out](double m) {
        const auto i = static_cast<std::size_t>(m);
        const double f = m - static_cast<double>(i);
        return static_cast<double>(out[i]) * (1.0 - f) + static_cast<double>(out[i + 1]) * f;
    };
    for (std::size_t i = 0; i < out.size(); ++i) {
        double v = i < burst.size() ? burst[i] : 0.0;
        const double back = static_cast<double>(i) - delay;
        if (back >= 1.0)
            v += gain * 0.5 * (at(back) + at(back - 1.0));
        out[i] = static_cast<float>(v);
    }
    highPass(out, 40);
    envelope(out, {0.001f, 0, 1, kDamp});
    normalize(out, 1.0f);
    return out;
}

std::uint32_t seedOf(float hz) {
    return static_cast<std::uint32_t>(hz * 16.0f) + 7;
}

float heldFor(const Tone& t, float share, float atLeast) {
    return std::max(atLeast, t.seconds * share);
}

// `hz` when the tone has no pitch of its own.
float tuned(const Tone& t, float hz) {
    return t.hz > 0 ? t.hz : hz;
}

}  // namespace

Samples marimba(const Tone& t) {
    // The bar's tuned overtone is two octaves up; the mallet's knock is a high, quick partial.
    const float ring = std::clamp(0.35f * std::pow(440.0f / t.hz, 0.4f), 0.12f, 0.5f);
    return struck(t, 0.7f, {{1, 1.0f, ring}, {4, 0.3f, 0.04f}, {9.2f, 0.08f, 0.008f}});
}

Samples vibes(const Tone& t) {
    Samples out = struck(t, 1.4f, {{1, 1.0f, 0.6f}, {4, 0.15f, 0.1f}, {10, 0.04f, 0.01f}});
    // The slow motor wobble of the resonators.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= 0.85f + 0.15f * std::sin(kTwoPi * 5.0f * secondsAt(i));
    return out;
}

Samples uke(const Tone& t) {
    return pluck(t.hz, heldFor(t, 0.9f, 0.08f), 1.0f, 5000, seedOf(t.hz));
}

Samples pizz(const Tone& t) {
    Samples out = pluck(t.hz, heldFor(t, 0.95f, 0.15f), 0.9f, 900, seedOf(t.hz) + 3);
    // The body of the bass under the string.
    Samples body = tone(Wave::Sine, t.hz, secondsAt(out.size()), {0.004f, 0, 1, 0.05f});
    decay(body, 0.35f);
    mix(out, body, 0.5f);
    normalize(out, 1.0f);
    return out;
}

Samples tuba(const Tone& t) {
    const float held = heldFor(t, 0.85f, 0.1f);
    const Curve pitch = scoop(t.pitch(), 0.05f, 0.025f);
    Samples out = oscillator(Wave::Saw, held, pitch);
    lowPass(out, glide(1500, 450, 0.18f));
    lowPass(out, 1100);
    mix(out, oscillator(Wave::Sine, held, pitch), 0.7f);
    envelope(out, {0.015f, 0.12f, 0.65f, 0.05f});
    normalize(out, 1.0f);
    return out;
}

Samples whistle(const Tone& t) {
    const float held = heldFor(t, 0.92f, 0.06f);
    const Curve pitch = vibrato(scoop(t.pitch(), 0.03f, 0.03f), 0.012f, 5.5f, 0.2f);
    Samples out = oscillator(Wave::Sine, held, pitch);
    mix(out, oscillator(Wave::Sine, held, times(pitch, 2)), 0.04f);
    // The breath through the lips, narrow round the note.
    Samples air = noise(Noise::White, held, kFlat, seedOf(t.hz));
    bandPass(air, pitch, 8.0f);
    mix(out, air, 0.25f);
    envelope(out, {0.025f, 0.05f, 0.85f, 0.04f});
    normalize(out, 1.0f);
    return out;
}

Samples chip(const Tone& t) {
    const float held = heldFor(t, 0.9f, 0.05f);
    Samples out = oscillator(Wave::Square, held, vibrato(t.pitch(), 0.008f, 6.0f, 0.15f));
    lowPass(out, 3500);
    envelope(out, {0.004f, 0.08f, 0.55f, 0.03f});
    normalize(out, 1.0f);
    return out;
}

Samples blip(const Tone& t) {
    Samples out = oscillator(Wave::Square, std::min(t.seconds, 0.12f), t.pitch());
    lowPass(out, 2500);
    envelope(out, {0.002f, 0.04f, 0.3f, 0.02f});
    normalize(out, 1.0f);
    return out;
}

Samples triBass(const Tone& t) {
    const float held = heldFor(t, 0.8f, 0.05f);
    Samples out = oscillator(Wave::Triangle, held, t.pitch());
    Samples edge = oscillator(Wave::Square, held, t.pitch());
    lowPass(edge, 700);
    mix(out, edge, 0.3f);
    envelope(out, {0.004f, 0.05f, 0.8f, 0.02f});
    normalize(out, 1.0f);
    return out;
}

Samples kick(const Tone& t) {
    Samples out = sweep(Wave::Sine, tuned(t, 140), 48, 0.3f, {0.001f, 0, 1, 0.05f});
    decay(out, 0.09f);
    Samples click = noise(Noise::White, 0.004f, {0.0005f, 0, 1, 0.002f}, 81);
    lowPass(click, 3000);
    mix(out, click, 0.3f);
    normalize(out, 1.0f);
    return out;
}

Samples snare(const Tone& t) {
    Samples out = noise(Noise::White, 0.2f, {0.001f, 0, 1, 0.04f}, 82);
    bandPass(out, 2200, 0.7f);
    decay(out, 0.05f);
    Samples skin = sweep(Wave::Sine, tuned(t, 210), 170, 0.12f, {0.001f, 0, 1, 0.03f});
    decay(skin, 0.04f);
    mix(out, skin, 0.8f);
    normalize(out, 1.0f);
    return out;
}

Samples brush(const Tone&) {
    Samples out = noise(Noise::White, 0.22f, {0.006f, 0, 1, 0.06f}, 83);
    bandPass(out, 3500, 0.8f);
    decay(out, 0.07f);
    normalize(out, 1.0f);
    return out;
}

Samples hat(const Tone&) {
    Samples out = noise(Noise::White, 0.06f, {0.0005f, 0, 1, 0.02f}, 84);
    highPass(out, 7000);
    highPass(out, 7000);
    decay(out, 0.012f);
    normalize(out, 1.0f);
    return out;
}

Samples block(const Tone& t) {
    const float hz = tuned(t, 1000);
    Samples out = tone(Wave::Sine, hz, 0.09f, {0.0005f, 0, 1, 0.02f});
    mix(out, tone(Wave::Sine, hz * 2.7f, 0.09f, {0.0005f, 0, 1, 0.02f}), 0.25f);
    decay(out, 0.025f);
    Samples knock = noise(Noise::White, 0.01f, {0.0003f, 0, 1, 0.005f}, 85);
    bandPass(knock, hz * 1.5f, 3.0f);
    mix(out, knock, 0.4f);
    normalize(out, 1.0f);
    return out;
}

Samples shaker(const Tone&) {
    Samples out = noise(Noise::White, 0.08f, {0.012f, 0, 1, 0.05f}, 86);
    bandPass(out, 6500, 1.0f);
    normalize(out, 1.0f);
    return out;
}

}  // namespace ts::game::band
