/*
 * Checks the synthesizer's building blocks on short sample buffers: oscillators, glides, filters,
 * envelopes, mixing, level shaping and noise. Each test builds its own buffers, so no state passes
 * from one test to the next. Filters, envelopes and shaping work on a buffer in place, so a level
 * from before the change has to be measured before the call. Two helpers reduce a buffer to one
 * number, a count of cycles or an RMS level.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ts {
namespace {

using namespace synth;

// Each cycle rises through zero once, so over one second of sound the count is the frequency in
// hertz. A buffer that starts at or above zero has no crossing at its first sample, which can
// leave the count one short.
int upwardZeroCrossings(const Samples& s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i)
        n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

// RMS from `skip` seconds on, past a filter's settling.
double rms(const Samples& s, float skip = 0) {
    double sum = 0;
    const size_t from = sampleCount(skip);
    for (size_t i = from; i < s.size(); ++i)
        sum += static_cast<double>(s[i]) * s[i];
    // The skip must be shorter than the buffer: at equal length this divides by zero, and beyond
    // it the unsigned subtraction wraps round.
    return std::sqrt(sum / static_cast<double>(s.size() - from));
}

TEST(AudioSynth, OscillatorsRunAtTheirFrequency) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        for (float hz : {55.0f, 440.0f, 3000.0f}) {
            SCOPED_TRACE(testing::Message() << "wave " << static_cast<int>(wave) << " at " << hz);
            const Samples s = oscillator(wave, 1.0f, constant(hz));
            ASSERT_EQ(s.size(), static_cast<size_t>(kAudioSampleRate));
            EXPECT_NEAR(upwardZeroCrossings(s), hz, 1.5);
            EXPECT_LE(peak(s), 1.2f);  // band-limiting may ring a little past 1
        }
    }
}

TEST(AudioSynth, GlideIsExponentialAndHolds) {
    const Curve g = glide(100, 400, 1.0f);
    EXPECT_FLOAT_EQ(g(0), 100);
    // Half the time gives the geometric mean, sqrt(100 * 400) = 200, where a straight line would
    // give 250.
    EXPECT_NEAR(g(0.5f), 200, 1e-3);
    EXPECT_NEAR(g(1.0f), 400, 1e-3);
    EXPECT_NEAR(g(3.0f), 400, 1e-3);
}

TEST(AudioSynth, FiltersPassTheirBandAndCutTheRest) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*filter)(Samples&);
        float hz;
        double minGain;
        double maxGain;
    };
    // A row that cuts has a minimum gain of 0, so only its upper bound tests anything.
    const Case cases[] = {
        {"low-pass 500 keeps 100 Hz", [](Samples& s) { lowPass(s, 500); }, 100, 0.95, 1.01},
        {"low-pass 500 cuts 8 kHz", [](Samples& s) { lowPass(s, 500); }, 8000, 0, 0.1},
        {"high-pass 2000 keeps 8 kHz", [](Samples& s) { highPass(s, 2000); }, 8000, 0.9, 1.01},
        {"high-pass 2000 cuts 100 Hz", [](Samples& s) { highPass(s, 2000); }, 100, 0, 0.08},
        {"band-pass 1 kHz keeps 1 kHz", [](Samples& s) { bandPass(s, 1000, 5); }, 1000, 0.95, 1.01},
        {"band-pass 1 kHz cuts 200 Hz", [](Samples& s) { bandPass(s, 1000, 5); }, 200, 0, 0.06},
        {"band-pass 1 kHz cuts 5 kHz", [](Samples& s) { bandPass(s, 1000, 5); }, 5000, 0, 0.06},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Samples s = oscillator(Wave::Sine, 0.5f, constant(c.hz));
        // Both levels leave out the first 0.1 s, so the ratio compares the same 0.4 s of tone
        // before and after the filter.
        const double before = rms(s, 0.1f);
        c.filter(s);
        const double gain = rms(s, 0.1f) / before;
        EXPECT_GE(gain, c.minGain);
        EXPECT_LE(gain, c.maxGain);
    }
}

TEST(AudioSynth, EnvelopeStages) {
    Samples s(sampleCount(1.0f), 1.0f);
    // The input is all ones, so the samples read back are the envelope itself: up to 1 at 0.1 s,
    // down to 0.5 at 0.2 s, held until 0.8 s, then down to 0 at 1 s.
    envelope(s, {0.1f, 0.1f, 0.5f, 0.2f});
    auto at = [&](float t) { return s[std::min(sampleCount(t), s.size() - 1)]; };
    EXPECT_NEAR(at(0), 0, 1e-3);
    EXPECT_NEAR(at(0.05f), 0.5, 1e-3);  // attack
    EXPECT_NEAR(at(0.1f), 1, 1e-3);
    EXPECT_NEAR(at(0.15f), 0.75, 1e-3);  // decay
    EXPECT_NEAR(at(0.5f), 0.5, 1e-3);    // sustain
    EXPECT_NEAR(at(0.9f), 0.25, 1e-3);   // release, half way
    EXPECT_NEAR(s.back(), 0, 1e-3);
}

TEST(AudioSynth, MixConcatAndShaping) {
    Samples a(10, 1.0f);
    const Samples b(5, 0.5f);
    // The five samples of 0.5 at gain 2 add 1.0 to indices 8 to 12. Indices 8 and 9 overlap the
    // ones already there and become 2; 10 to 12 are new and hold 1.
    mix(a, b, 2.0f, secondsAt(8));  // runs past the end: `a` grows
    ASSERT_EQ(a.size(), 13u);
    EXPECT_FLOAT_EQ(a[7], 1.0f);
    EXPECT_FLOAT_EQ(a[8], 2.0f);
    EXPECT_FLOAT_EQ(a[12], 1.0f);
    const Samples joined = concat({Samples(3, 1.0f), Samples(2, -1.0f)});
    EXPECT_EQ(joined, (Samples{1, 1, 1, -1, -1}));

    Samples loud = oscillator(Wave::Sine, 0.1f, constant(200));
    scale(loud, 0.6f);
    distort(loud, 4.0f);
    // Distortion bends the wave but has to keep the peak it was given, here the 0.6 set by scale.
    EXPECT_NEAR(peak(loud), 0.6f, 1e-4);
    normalize(loud, 0.9f);
    EXPECT_NEAR(peak(loud), 0.9f, 1e-5);
    Samples quiet(4, 0.0f);
    // Silence has a peak of 0, so no gain can bring it to 1; it must come back unchanged, not as a
    // division by zero.
    normalize(quiet, 1.0f);
    EXPECT_EQ(quiet, Samples(4, 0.0f));
}

TEST(AudioSynth, NoiseFollowsItsSeed) {
    for (Noise kind : {Noise::White, Noise::Brown}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const Samples a = noise(kind, 0.2f, kFlat, 7);
        EXPECT_EQ(a, noise(kind, 0.2f, kFlat, 7));
        EXPECT_NE(a, noise(kind, 0.2f, kFlat, 8));
        EXPECT_NEAR(peak(a), 1.0f, 1e-5);
    }
    // Brown noise is mostly low: a low-pass at 300 Hz keeps most of it, little of white.
    Samples brown = noise(Noise::Brown, 1.0f, kFlat, 3);
    Samples white = noise(Noise::White, 1.0f, kFlat, 3);
    // The levels are taken first because lowPass overwrites its input. Comparing ratios cancels
    // the different RMS the two kinds have at the same peak.
    const double brownBefore = rms(brown), whiteBefore = rms(white);
    lowPass(brown, 300);
    lowPass(white, 300);
    EXPECT_GT(rms(brown) / brownBefore, 0.5);
    EXPECT_LT(rms(white) / whiteBefore, 0.2);
}

}  // namespace
}  // namespace ts
