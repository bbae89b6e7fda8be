#include "engine/audio/song.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/log_capture.h"

namespace ts::synth {
namespace {

// One bar of 4/4 at 120 beats a minute: 2 s, a step of an eighth 0.25 s.
Song oneBar(Part part) {
    Song s;
    s.name = "test";
    s.bpm = 120;
    s.bars = 1;
    s.parts = {std::move(part)};
    return s;
}

TEST(Song, NotesReadAsWritten) {
    struct Case {
        const char* line;
        std::vector<Tone> tones;  // what the instrument is asked for, in order
        int slips;                // log lines for a slip of the composer
    };
    const Case cases[] = {
        {"a4:8", {{440, 440, 2}}, 0},
        {"c4 r:7", {{261.63f, 261.63f, 0.25f}}, 0},
        {"bb3:2 | r:2 f#5 - - r", {{233.08f, 233.08f, 0.5f}, {739.99f, 739.99f, 0.75f}}, 0},
        {"!c4+e4+'g4:4 r:4", {}, 1},  // a mark inside a chord: not a chord, a rest
        {"c4+e4+g4:4 r:4", {{261.63f, 261.63f, 1}, {329.63f, 329.63f, 1}, {392, 392, 1}}, 0},
        {"'c5~g5:4 r:2 h4 c4:x", {{523.25f, 783.99f, 1}, {261.63f, 261.63f, 0.25f}}, 2},
        {"c4:3 e4:3", {{261.63f, 261.63f, 0.75f}, {329.63f, 329.63f, 0.75f}}, 1},  // 6 steps in 8
        {"c4 c4 c4 c4 c4 c4 c4 c4", {{261.63f, 261.63f, 0.25f}}, 0},               // one tone, made once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<Tone> asked;
        Part p;
        p.name = "probe";
        p.notes = c.line;
        p.instrument = [&asked](const Tone& t) {
            asked.push_back(t);
            return Samples(100, 0.5f);
        };
        test::LogCapture log(LogLevel::Warning);
        const Samples out = renderLoop(oneBar(p));
        EXPECT_EQ(out.size(), sampleCount(2));
        EXPECT_EQ(static_cast<int>(log.lines.size()), c.slips);
        ASSERT_EQ(asked.size(), c.tones.size());
        for (size_t i = 0; i < asked.size(); ++i) {
            EXPECT_NEAR(asked[i].hz, c.tones[i].hz, 0.01f) << i;
            EXPECT_NEAR(asked[i].toHz, c.tones[i].toHz, 0.01f) << i;
            EXPECT_NEAR(asked[i].seconds, c.tones[i].seconds, 1e-5f) << i;
        }
    }
}

TEST(Song, HitsLandOnTheirStepsSwungAndTailsComeRoundIntoTheStart) {
    // A click a hit: where the loudest samples are is where the hits are.
    auto click = [](const Tone&) { return Samples{1.0f}; };
    struct Case {
        const char* grid;
        float step, swing;
        std::vector<float> at;  // seconds of the hits
    };
    const Case cases[] = {
        {"x... x... | x... x...", 0.25f, 0.5f, {0, 0.5f, 1.0f, 1.5f}},
        {"x.", 0.25f, 0.5f, {0, 0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f}},  // repeats to fill the bar
        {".x......", 0.5f, 2.0f / 3, {1.0f / 3}},  // a full shuffle: the off-beat two-thirds in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        Part p;
        p.instrument = click;
        p.hits = c.grid;
        p.step = c.step;
        Song s = oneBar(p);
        s.swing = c.swing;
        const Samples out = renderLoop(s);
        for (float t : c.at)
            EXPECT_NEAR(out[sampleCount(t)], s.peak, 0.01f) << t;
        int loud = 0;
        for (float v : out)
            loud += v > s.peak / 2;
        EXPECT_EQ(loud, static_cast<int>(c.at.size()));
    }

    // A note struck 0.0625 s before the end rings on 0.1375 s into the start, and the loop
    // runs from its last sample into its first as smoothly as anywhere else.
    Part held;
    held.instrument = [](const Tone&) { return tone(Wave::Sine, 440, 0.2f, kFlat); };
    held.hits = "........ ........ ........ .......x";
    held.step = 0.125f;
    const Samples out = renderLoop(oneBar(held));
    auto level = [&out](float from, float to) {
        float most = 0;
        for (size_t i = sampleCount(from); i < sampleCount(to); ++i)
            most = std::max(most, std::abs(out[i]));
        return most;
    };
    EXPECT_GT(level(0, 0.13f), 0.5f);
    EXPECT_LT(level(0.15f, 1.9f), 0.01f);
    float largestStep = 0;
    for (size_t i = 1; i < out.size(); ++i)
        largestStep = std::max(largestStep, std::abs(out[i] - out[i - 1]));
    EXPECT_LE(std::abs(out.back() - out.front()), largestStep);
}

}  // namespace
}  // namespace ts::synth
