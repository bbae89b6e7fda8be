#include "engine/audio/builtin_clips.h"

#include <cmath>
#include <numbers>

#include "engine/audio/synth.h"

namespace ts {
namespace {

using namespace synth;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Multiplies each sample by f(t), t in seconds.
template <class F>
void shape(Samples& s, F&& f) {
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= f(secondsAt(i));
}

// A short burst of band-passed noise: a splinter, a rattle, a pop.
Samples tick(float hz, float q, float tau, std::uint32_t seed) {
    Samples s = noise(Noise::White, tau * 6, {0.0004f, 0, 1, tau}, seed);
    bandPass(s, hz, q);
    decay(s, tau);
    normalize(s, 1.0f);
    return s;
}

Samples hit() {
    // A falling low sine is the weight of the body; muffled noise is the impact.
    Samples out = sweep(Wave::Sine, 150, 45, 0.25f, {0.002f, 0, 1, 0.06f});
    decay(out, 0.08f);
    Samples thump = noise(Noise::Brown, 0.12f, {0.001f, 0, 1, 0.04f}, 11);
    lowPass(thump, 600);
    decay(thump, 0.03f);
    mix(out, thump, 0.9f);
    distort(out, 2.0f);
    highPass(out, 30);  // the decaying first half-wave leaves an offset a speaker cannot play
    normalize(out, 0.9f);
    return out;
}

Samples boneBreak() {
    // A bright crack, splinters right behind it, and the hollow knock of the bone.
    Samples out = silence(0.16f);
    Samples crack = noise(Noise::White, 0.03f, {0.0003f, 0, 1, 0.01f}, 21);
    highPass(crack, 1800);
    decay(crack, 0.006f);
    mix(out, crack, 1.0f);
    const float at[] = {0.011f, 0.024f, 0.038f, 0.061f, 0.088f};
    const float gain[] = {0.7f, 0.5f, 0.55f, 0.3f, 0.18f};
    for (int i = 0; i < 5; ++i) {
        mix(out, tick(2300.0f + 450.0f * i, 3.0f, 0.003f, 22 + i), gain[i], at[i]);
    }
    Samples knock = sweep(Wave::Sine, 420, 170, 0.09f, {0.001f, 0, 1, 0.02f});
    decay(knock, 0.025f);
    mix(out, knock, 0.45f, 0.004f);
    distort(out, 1.6f);
    normalize(out, 0.9f);
    return out;
}

Samples crash() {
    constexpr float kLength = 0.9f;
    Samples out = silence(kLength);
    // Sheet metal: inharmonic partials, each ringing for its own time.
    struct Partial {
        float hz, gain, tau;
    };
    const Partial partials[] = {{523, 0.50f, 0.30f},  {1187, 0.40f, 0.22f}, {1731, 0.35f, 0.18f},
                                {2467, 0.30f, 0.13f}, {3310, 0.22f, 0.09f}, {4230, 0.15f, 0.06f}};
    for (const Partial& p : partials) {
        Samples ring = tone(Wave::Sine, p.hz, kLength, {0.001f, 0, 1, 0.08f});
        decay(ring, p.tau);
        mix(out, ring, p.gain);
    }
    // Its sizzle as it shakes.
    Samples sizzle = noise(Noise::White, kLength, {0.001f, 0, 1, 0.1f}, 31);
    bandPass(sizzle, 4500, 1.2f);
    decay(sizzle, 0.16f);
    mix(out, sizzle, 0.8f);
    // The planks: a hollow knock, a woody thump, then bits bouncing off.
    Samples knock = sweep(Wave::Triangle, 190, 90, 0.16f, {0.001f, 0, 1, 0.03f});
    decay(knock, 0.045f);
    mix(out, knock, 0.9f);
    Samples wood = noise(Noise::Brown, 0.12f, {0.001f, 0, 1, 0.03f}, 32);
    lowPass(wood, 900);
    decay(wood, 0.03f);
    mix(out, wood, 0.9f);
    const float at[] = {0.12f, 0.2f, 0.27f, 0.38f, 0.46f, 0.55f};
    for (int i = 0; i < 6; ++i) {
        mix(out, tick(850.0f + 170.0f * static_cast<float>((i * 7) % 5), 4.0f, 0.006f, 33 + i),
            0.45f - 0.06f * static_cast<float>(i), at[i]);
    }
    distort(out, 1.8f);
    envelope(out, {0, 0, 1, 0.1f});
    normalize(out, 0.9f);
    return out;
}

Samples explosion() {
    constexpr float kLength = 2.2f;
    // The blast: everything at once, its brightness falling away fast.
    Samples out = noise(Noise::White, kLength, {0.002f, 0, 1, 0.3f}, 41);
    lowPass(out, glide(7000, 250, 0.6f));
    lowPass(out, glide(9000, 400, 0.8f));
    decay(out, 0.3f);
    scale(out, 1.4f);
    // The boom: a sub drop felt more than heard.
    Samples boom = sweep(Wave::Sine, 95, 30, 1.3f, {0.003f, 0, 1, 0.4f});
    decay(boom, 0.45f);
    mix(out, boom, 1.0f);
    // The rumble: low brown noise rolling on long after, swelling and settling.
    Samples rumble = noise(Noise::Brown, kLength, {0.08f, 0, 1, 0.8f}, 43);
    lowPass(rumble, 220);
    lowPass(rumble, 220);
    normalize(rumble, 1.0f);
    decay(rumble, 0.8f, 0.1f);
    shape(rumble,
          [](float t) { return 0.7f + 0.3f * std::sin(kTwoPi * 2.7f * t) * std::sin(kTwoPi * 1.1f * t); });
    mix(out, rumble, 0.9f);
    // Debris crackling through the first second.
    const float at[] = {0.09f, 0.17f, 0.24f, 0.36f, 0.43f, 0.58f, 0.71f, 0.9f};
    for (int i = 0; i < 8; ++i) {
        mix(out, tick(1200.0f + 300.0f * static_cast<float>(i % 4), 2.0f, 0.004f, 44 + i),
            0.35f - 0.03f * static_cast<float>(i), at[i]);
    }
    distort(out, 2.2f);
    normalize(out, 0.95f);
    return out;
}

// A voice: a saw at `pitch` through three formant band-passes (Hz), mixed by
// the gains a sung vowel gives them.
Samples voice(float seconds, const Curve& pitch, const Curve& f1, const Curve& f2, const Curve& f3) {
    const Samples source = oscillator(Wave::Saw, seconds, pitch);
    Samples out = silence(seconds);
    Samples band = source;
    bandPass(band, f1, 5.0f);
    mix(out, band, 1.0f);
    band = source;
    bandPass(band, f2, 7.0f);
    mix(out, band, 0.6f);
    band = source;
    bandPass(band, f3, 9.0f);
    mix(out, band, 0.25f);
    // Some of the raw buzz, for a throat behind the vowel.
    band = source;
    lowPass(band, 2500);
    mix(out, band, 0.12f);
    // A breath of air under it.
    Samples breath = noise(Noise::White, seconds, kFlat, 57);
    bandPass(breath, f2, 2.0f);
    mix(out, breath, 0.06f);
    return out;
}

Samples scream() {
    constexpr float kLength = 1.05f;
    // Up to a peak, then a long fall with a growing wobble: "aaAAAaaooww".
    const Curve pitch = [](float t) {
        const float base = t < 0.12f ? 560.0f * std::pow(760.0f / 560.0f, t / 0.12f)
                                     : 760.0f * std::pow(190.0f / 760.0f, (t - 0.12f) / (kLength - 0.12f));
        const float wobble = 0.012f + 0.05f * t;
        return base * (1.0f + wobble * std::sin(kTwoPi * 6.5f * t));
    };
    // The vowel closes from "ah" to "oh" as it falls.
    Samples out = voice(kLength, pitch, glide(850, 480, kLength), glide(1250, 850, kLength), constant(2600));
    envelope(out, {0.04f, 0.1f, 0.85f, 0.3f});
    distort(out, 1.4f);
    normalize(out, 0.85f);
    return out;
}

Samples ouch() {
    constexpr float kLength = 0.38f;
    // "Ow!": a yelp that bends up and drops, closing from "a" to "u".
    const Curve pitch = [](float t) {
        return t < 0.06f ? 300.0f * std::pow(440.0f / 300.0f, t / 0.06f)
                         : 440.0f * std::pow(250.0f / 440.0f, (t - 0.06f) / (kLength - 0.06f));
    };
    Samples out = voice(kLength, pitch, glide(850, 360, kLength), glide(1250, 760, kLength), constant(2500));
    envelope(out, {0.015f, 0, 1, 0.12f});
    normalize(out, 0.85f);
    return out;
}

Samples click() {
    Samples out = tone(Wave::Sine, 2200, 0.035f, {0.0005f, 0, 1, 0.005f});
    decay(out, 0.006f);
    Samples snap = noise(Noise::White, 0.004f, {0.0002f, 0, 1, 0.002f}, 51);
    highPass(snap, 3000);
    mix(out, snap, 0.5f);
    normalize(out, 0.5f);
    return out;
}

// A bell-ish note: a triangle with a quiet octave above, dying away.
Samples bell(float hz, float seconds, float tau) {
    Samples out = tone(Wave::Triangle, hz, seconds, {0.002f, 0, 1, 0.03f});
    mix(out, tone(Wave::Sine, hz * 2, seconds, {0.002f, 0, 1, 0.03f}), 0.3f);
    decay(out, tau);
    return out;
}

Samples jingle() {
    // C6 E6 G6, then a held C7 with a sparkle on top.
    Samples out;
    const float notes[] = {1046.5f, 1318.5f, 1568.0f};
    for (int i = 0; i < 3; ++i)
        mix(out, bell(notes[i], 0.16f, 0.07f), 0.8f, 0.07f * static_cast<float>(i));
    Samples last = bell(2093.0f, 0.45f, 0.16f);
    mix(last, tone(Wave::Sine, 2093.0f * 3, 0.45f, {0.01f, 0, 1, 0.2f}), 0.12f);
    mix(out, last, 1.0f, 0.21f);
    normalize(out, 0.75f);
    return out;
}

Samples countdown() {
    // A clean A5 beep: a softened square over a sine.
    Samples out = tone(Wave::Square, 880, 0.16f, {0.003f, 0.04f, 0.7f, 0.03f});
    lowPass(out, 2500);
    mix(out, tone(Wave::Sine, 880, 0.16f, {0.003f, 0.04f, 0.7f, 0.03f}), 0.6f);
    normalize(out, 0.7f);
    return out;
}

Samples endGame() {
    // An A major chord an octave under the countdown beep, held and fading.
    constexpr float kLength = 0.65f;
    Samples out = silence(kLength);
    for (float hz : {440.0f, 554.37f, 659.26f}) {
        Samples note = tone(Wave::Square, hz, kLength, {0.004f, 0.08f, 0.6f, 0.25f});
        lowPass(note, 1800);
        mix(out, note, 1.0f);
        mix(out, tone(Wave::Sine, hz / 2, kLength, {0.004f, 0.08f, 0.6f, 0.25f}), 0.5f);
    }
    normalize(out, 0.75f);
    return out;
}

Samples whoosh() {
    constexpr float kLength = 0.45f;
    // Noise through a band that rises and falls again as the air goes by.
    Samples out = noise(Noise::White, kLength, {0.16f, 0, 1, 0.24f}, 61);
    const Curve centre = [](float t) {
        return 350.0f * std::pow(2400.0f / 350.0f, std::sin(std::numbers::pi_v<float> * t / kLength));
    };
    bandPass(out, centre, 1.6f);
    bandPass(out, centre, 1.2f);
    normalize(out, 0.7f);
    return out;
}

Samples engine() {
    // A small motor: a 60 Hz buzz pulsing at the 30 Hz firing rate. Every part repeats
    // a whole number of times in one loop; the filters run over two loops and the
    // second is kept, so it starts in the state it ends in and loops without a seam.
    constexpr float kLoop = 0.4f;
    const std::size_t n = sampleCount(kLoop);
    Samples out = oscillator(Wave::Saw, 2 * kLoop, constant(60));
    mix(out, oscillator(Wave::Square, 2 * kLoop, constant(30)), 0.5f);
    shape(out, [](float t) {
        const float pulse = std::max(0.0f, std::sin(kTwoPi * 30.0f * t));
        return 0.55f + 0.45f * pulse * pulse * pulse;
    });
    // White, not brown: brown noise drifts, and its end would not meet its start.
    const Samples grit = noise(Noise::White, kLoop, kFlat, 71);
    Samples rough = concat({grit, grit});
    lowPass(rough, 400);
    mix(out, rough, 0.35f);
    lowPass(out, 700);
    lowPass(out, 1400);
    highPass(out, 20);
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n));
    normalize(out, 0.7f);
    return out;
}

Samples coin() {
    // B5 then E6, bright squares softened at the top.
    Samples first = tone(Wave::Square, 987.77f, 0.07f, {0.002f, 0, 1, 0.01f});
    Samples second = tone(Wave::Square, 1318.51f, 0.33f, {0.002f, 0, 1, 0.06f});
    decay(second, 0.12f);
    Samples out = concat({first, second});
    lowPass(out, 5000);
    normalize(out, 0.6f);
    return out;
}

}  // namespace

std::vector<std::pair<std::string, AudioClips::Generator>> builtinClipGenerators() {
    return {
        {"hit", hit},
        {"bone_break", boneBreak},
        {"crash", crash},
        {"explosion", explosion},
        {"scream", scream},
        {"ouch", ouch},
        {"click", click},
        {"jingle", jingle},
        {"countdown", countdown},
        {"end_game", endGame},
        {"whoosh", whoosh},
        {"engine", engine},
        {"coin", coin},
    };
}

}  // namespace ts
