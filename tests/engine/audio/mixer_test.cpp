#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/synth.h"

namespace ts {
namespace {

std::shared_ptr<const AudioClip> clipOf(std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "test";
    clip->samples = std::move(samples);
    return clip;
}

// The left channel of `frames` rendered frames (both channels carry the same mono mix).
std::vector<float> renderLeft(Mixer& mixer, size_t frames) {
    std::vector<float> stereo(2 * frames);
    mixer.render(stereo.data(), frames);
    std::vector<float> left(frames);
    for (size_t f = 0; f < frames; ++f) {
        EXPECT_EQ(stereo[2 * f], stereo[2 * f + 1]);
        left[f] = stereo[2 * f];
    }
    return left;
}

TEST(AudioMixer, PitchResamplesWithLinearInterpolation) {
    std::vector<float> ramp(40);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = 0.01f * static_cast<float>(i);
    struct Case {
        float pitch;
        bool loop;
        std::vector<float> expected;  // first frames of the output
    };
    const Case cases[] = {
        {0.5f, false, {0, 0.005f, 0.01f, 0.015f, 0.02f}},
        {2.0f, false, {0, 0.02f, 0.04f, 0.06f}},
        {1.5f, false, {0, 0.015f, 0.03f, 0.045f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        Mixer mixer;
        const auto ch = mixer.newChannel();
        mixer.play(ch, clipOf(ramp), {1, c.pitch, false, false}, true, c.loop);
        const auto out = renderLeft(mixer, 200);
        for (size_t f = 0; f < c.expected.size(); ++f)
            EXPECT_NEAR(out[f], c.expected[f], 1e-6) << f;
        // It ends after clip length / pitch frames and is silent from then on.
        const auto end = static_cast<size_t>(std::ceil(40.0f / c.pitch));
        EXPECT_GT(out[end - 1], 0.0f);
        for (size_t f = end; f < out.size(); ++f)
            ASSERT_EQ(out[f], 0.0f) << f;
        EXPECT_FALSE(mixer.isPlaying(ch));
    }
}

TEST(AudioMixer, LoopWrapsIntoItsStart) {
    Mixer mixer;
    const auto ch = mixer.newChannel();
    mixer.play(ch, clipOf({0.0f, 0.1f, 0.2f, 0.3f}), {1, 0.5f, false, false}, true, true);
    const auto out = renderLeft(mixer, 12);
    // Half speed: every other frame falls between two samples, the one after the
    // last between it and the first.
    const std::vector<float> expected = {0,    0.05f, 0.1f, 0.15f, 0.2f, 0.25f,  //
                                         0.3f, 0.15f, 0,    0.05f, 0.1f, 0.15f};
    for (size_t f = 0; f < expected.size(); ++f)
        EXPECT_NEAR(out[f], expected[f], 1e-6) << f;
    EXPECT_TRUE(mixer.isPlaying(ch));
}

TEST(AudioMixer, OneShotsAddUpAndTheLimiterHoldsTheTop) {
    // Two quiet voices sum exactly.
    {
        Mixer mixer;
        const auto ch = mixer.newChannel();
        mixer.play(ch, clipOf(std::vector<float>(1000, 0.25f)), {}, false, false);
        mixer.play(ch, clipOf(std::vector<float>(1000, 0.25f)), {}, false, false, 0.8f);
        const auto out = renderLeft(mixer, 500);
        for (float s : out)
            ASSERT_NEAR(s, 0.45f, 1e-6);
    }
    // Thirty loud ones stay under full scale, and loud.
    {
        Mixer mixer;
        const auto ch = mixer.newChannel();
        const auto loud = clipOf(synth::oscillator(synth::Wave::Sine, 0.1f, synth::constant(200)));
        for (int i = 0; i < 30; ++i)
            mixer.play(ch, loud, {}, false, false);
        const auto out = renderLeft(mixer, 4000);
        float top = 0;
        for (float s : out) {
            ASSERT_TRUE(std::isfinite(s));
            ASSERT_LE(std::abs(s), 1.0f);
            top = std::max(top, std::abs(s));
        }
        EXPECT_GT(top, 0.8f);
    }
}

TEST(AudioMixer, VolumeMuteAndMasterScaleTheMixButTimeGoesOn) {
    Mixer mixer;
    const auto ch = mixer.newChannel();
    mixer.play(ch, clipOf(std::vector<float>(44100, 0.4f)), {0.5f, 1, false, false}, true, false);
    EXPECT_NEAR(renderLeft(mixer, 1000).back(), 0.2f, 1e-6);

    mixer.setMasterVolume(0.5f);
    EXPECT_NEAR(renderLeft(mixer, 1000).back(), 0.1f, 1e-6);  // a ramp, then the new level

    mixer.configure(ch, {0.5f, 1, true, false});
    EXPECT_EQ(renderLeft(mixer, 1000).back(), 0.0f);
    mixer.configure(ch, {0.5f, 1, false, false});
    mixer.setMuted(true);
    EXPECT_EQ(renderLeft(mixer, 1000).back(), 0.0f);
    // Unheard, but it played on.
    EXPECT_NEAR(mixer.mainTime(ch), 4000.0 / kAudioSampleRate, 1e-9);
    EXPECT_TRUE(mixer.isPlaying(ch));
}

TEST(AudioMixer, StopFadesOutAndCollectDropsTheClip) {
    Mixer mixer;
    const auto ch = mixer.newChannel();
    auto clip = clipOf(std::vector<float>(44100, 0.5f));
    mixer.play(ch, clip, {}, true, true);
    mixer.play(ch, clip, {}, false, false);
    renderLeft(mixer, 100);
    mixer.stop(ch);
    EXPECT_FALSE(mixer.isPlaying(ch));
    const auto out = renderLeft(mixer, 600);
    EXPECT_GT(out[0], 0.5f);            // a fade, not a cut
    EXPECT_EQ(out[300], 0.0f);          // that is over within a few milliseconds
    EXPECT_EQ(mixer.voiceCount(), 2u);  // until the main thread collects them
    mixer.collect();
    EXPECT_EQ(mixer.voiceCount(), 0u);
    EXPECT_EQ(clip.use_count(), 1);
}

TEST(AudioMixer, SlowFadesInAndOutWhileAQuickStopKeepsTheSlowFade) {
    // Half a second each way: 22050 samples of a steady 0.5.
    Mixer mixer;
    const auto ch = mixer.newChannel();
    mixer.play(ch, clipOf(std::vector<float>(44100, 0.5f)), {}, true, true, 1, 0.5f);
    auto out = renderLeft(mixer, 22050);
    EXPECT_LT(out[0], 0.001f);
    EXPECT_NEAR(out[11025], 0.25f, 0.01f);  // halfway up
    EXPECT_NEAR(out.back(), 0.5f, 0.001f);
    // Once up, a volume change moves at the quick pace again.
    mixer.configure(ch, {0.5f, 1, false, false});
    out = renderLeft(mixer, 300);
    EXPECT_NEAR(out.back(), 0.25f, 1e-4);
    mixer.configure(ch, {});
    renderLeft(mixer, 300);

    mixer.stop(ch, 0.5f);
    mixer.stop(ch);  // the source going after it: the slow fade stands
    EXPECT_FALSE(mixer.isPlaying(ch));
    out = renderLeft(mixer, 22100);
    EXPECT_NEAR(out[11025], 0.25f, 0.01f);
    EXPECT_EQ(out.back(), 0.0f);
    mixer.collect();
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(AudioMixer, FullMixerMakesRoomWithTheOldestOneShot) {
    Mixer mixer;
    const auto music = mixer.newChannel();
    const auto hits = mixer.newChannel();
    mixer.play(music, clipOf(std::vector<float>(1000, 0.1f)), {}, true, true);
    auto first = clipOf(std::vector<float>(1000, 0.0f));
    mixer.play(hits, first, {}, false, false);
    for (size_t i = 2; i < Mixer::kMaxVoices + 5; ++i) {
        mixer.play(hits, clipOf({0.0f, 0.0f}), {}, false, false);
    }
    EXPECT_EQ(mixer.voiceCount(), Mixer::kMaxVoices);
    EXPECT_TRUE(mixer.hasMain(music));
    EXPECT_EQ(first.use_count(), 1);
}

}  // namespace
}  // namespace ts
