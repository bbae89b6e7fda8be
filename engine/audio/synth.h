#pragma once
// Building blocks for clip generators: oscillators, noise, envelopes, filters,
// mixing and distortion over mono float samples at kAudioSampleRate. Every block
// is deterministic (noise takes a seed), so a clip sounds the same on every run.
//
// A generator chains them:
//     Samples s = sweep(Wave::Sine, 140, 45, 0.2f);   // a falling tone
//     decay(s, 0.07f);                                 // dying away
//     mix(s, burst, 0.8f);                             // under a noise burst
//     normalize(s, 0.9f);
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace ts::synth {

using Samples = std::vector<float>;
// A value over time, in seconds from the start of the samples it shapes: a
// frequency, a cutoff, a filter centre.
using Curve = std::function<float(float seconds)>;

// Samples in `seconds`, rounded to the nearest.
std::size_t sampleCount(float seconds);
// Seconds at sample `index`.
inline float secondsAt(std::size_t index) {
    return static_cast<float>(index) / kAudioSampleRate;
}

enum class Wave { Sine, Square, Triangle, Saw };
enum class Noise {
    White,  // flat spectrum: hiss, cracks, sizzle
    Brown,  // falls 6 dB an octave: rumble, thuds
};

// Envelope stages: attack, decay and release in seconds, sustain a level 0..1.
// The release ends with the sound, so it begins at (length − release). A stage of
// 0 s is skipped.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.01f;
};
// No shaping at all (loops, layers shaped later).
inline constexpr Adsr kFlat{0, 0, 1, 0};

Curve constant(float value);
// From `from` to `to` over `seconds` in even steps of pitch (exponentially), then holds.
Curve glide(float from, float to, float seconds);

Samples silence(float seconds);
// A band-limited oscillator (no harsh aliasing) whose frequency in Hz follows `hz`.
// Peak 1; unshaped.
Samples oscillator(Wave wave, float seconds, const Curve& hz);
Samples tone(Wave wave, float hz, float seconds, const Adsr& env = {});
// Frequency glides exponentially from `fromHz` to `toHz` over the whole length.
Samples sweep(Wave wave, float fromHz, float toHz, float seconds, const Adsr& env = {});
// Peak 1 before the envelope.
Samples noise(Noise kind, float seconds, const Adsr& env = {}, std::uint32_t seed = 1);

void envelope(Samples& s, const Adsr& env);
// Multiplies by exp(−t/tau) (tau in seconds), t counted from `from` seconds; what
// comes before `from` is left alone.
void decay(Samples& s, float tau, float from = 0);

// One-pole filters, 6 dB an octave beyond the cutoff (Hz).
void lowPass(Samples& s, float hz);
void lowPass(Samples& s, const Curve& hz);
void highPass(Samples& s, float hz);
void highPass(Samples& s, const Curve& hz);
// Two-pole resonator with unity gain at its centre (Hz); higher q is narrower.
// Parallel band-passes over a saw make vowel-like formants.
void bandPass(Samples& s, float hz, float q);
void bandPass(Samples& s, const Curve& hz, float q);

// Adds `add`·gain into `into` from `at` seconds on, lengthening `into` as needed.
void mix(Samples& into, const Samples& add, float gain = 1, float at = 0);
// The parts one after another.
Samples concat(const std::vector<Samples>& parts);

void scale(Samples& s, float gain);
// Soft clipping (tanh) with `drive` ≥ 1: more drive is dirtier. Keeps the peak level.
void distort(Samples& s, float drive);
// Scales so the loudest sample reaches `peak`; silence stays silent.
void normalize(Samples& s, float peak);
float peak(const Samples& s);

}  // namespace ts::synth
