#include "engine/audio/audio_clips.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace ts {
namespace {

TEST(AudioClips, BuiltinClipsAreCleanAndSized) {
    struct Case {
        const char* name;
        float minSeconds;
        float maxSeconds;
        bool loops;  // a loop may start and end anywhere, as long as the two meet
    };
    const Case cases[] = {
        {"hit", 0.1f, 0.5f, false},        {"bone_break", 0.1f, 0.5f, false},
        {"crash", 0.4f, 1.2f, false},      {"explosion", 1.2f, 2.5f, false},
        {"scream", 0.6f, 1.3f, false},     {"ouch", 0.2f, 0.7f, false},
        {"click", 0.01f, 0.1f, false},     {"jingle", 0.3f, 1.0f, false},
        {"countdown", 0.08f, 0.4f, false}, {"end_game", 0.3f, 1.0f, false},
        {"whoosh", 0.2f, 0.8f, false},     {"engine", 0.1f, 1.0f, true},
        {"coin", 0.2f, 0.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = AudioClips::find(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, c.name);
        EXPECT_GE(clip->length(), c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);
        float peak = 0;
        double energy = 0;
        float largestStep = 0;
        bool finite = true;
        for (size_t i = 0; i < clip->samples.size(); ++i) {
            const float s = clip->samples[i];
            finite = finite && std::isfinite(s);
            peak = std::max(peak, std::abs(s));
            energy += static_cast<double>(s) * s;
            if (i > 0)
                largestStep = std::max(largestStep, std::abs(s - clip->samples[i - 1]));
        }
        ASSERT_TRUE(finite);
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.3f);
        EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->samples.size())), 0.02);
        // No pop where the sound starts or stops; a loop's end runs into its start
        // no harder than its own samples move.
        if (c.loops) {
            EXPECT_LE(std::abs(clip->samples.front() - clip->samples.back()), largestStep);
        } else {
            EXPECT_LT(std::abs(clip->samples.front()), 0.05f);
            EXPECT_LT(std::abs(clip->samples.back()), 0.05f);
        }
    }
}

TEST(AudioClips, GeneratorRunsOnceUntilReplaced) {
    int runs = 0;
    AudioClips::add("test_counted", [&runs] {
        ++runs;
        return std::vector<float>(100, 0.5f);
    });
    const auto first = AudioClips::find("test_counted");
    const auto second = AudioClips::find("test_counted");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(first, second);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->samples.size(), 100u);

    // A new generator under the same name makes a new clip; the old one stays valid
    // for whoever still holds it (a voice that is playing it).
    log::setStderrLevel(LogLevel::Error);  // the double registration is logged, as it should be
    AudioClips::add("test_counted", [] { return std::vector<float>(10, 0.25f); });
    log::setStderrLevel(LogLevel::Info);
    const auto replaced = AudioClips::find("test_counted");
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->samples.size(), 10u);
    EXPECT_EQ(first->samples.size(), 100u);
    EXPECT_EQ(runs, 1);
}

TEST(AudioClips, RequestSynthesisesOnAWorkerAndReadyNeverWaits) {
    // The generator waits at a gate the test opens, so "not ready yet" is certain.
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::atomic<int> runs = 0;
    std::thread::id ranOn;
    static int run = 0;  // a fresh name each run: the registry keeps what it has made
    const std::string name = "test_requested_" + std::to_string(run++);
    AudioClips::add(name, [&, open] {
        ++runs;
        ranOn = std::this_thread::get_id();
        open.wait();
        return std::vector<float>(50, 0.5f);
    });
    EXPECT_EQ(AudioClips::ready(name), nullptr);  // not asked for yet: not made either
    EXPECT_TRUE(AudioClips::request(name));
    EXPECT_TRUE(AudioClips::request(name));  // once under way, asking again starts nothing
    EXPECT_EQ(AudioClips::ready(name), nullptr);
    gate.set_value();
    std::shared_ptr<const AudioClip> clip;
    for (int i = 0; i < 500 && !clip; ++i) {
        clip = AudioClips::ready(name);
        if (!clip)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples.size(), 50u);
    EXPECT_EQ(clip->name, name);
    EXPECT_EQ(AudioClips::find(name), clip);
    EXPECT_EQ(runs, 1);
    EXPECT_NE(ranOn, std::this_thread::get_id());

    // find() on a request under way waits for it rather than making the clip twice.
    const std::string waited = name + "_waited";
    AudioClips::add(waited, [&runs] {
        ++runs;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::vector<float>(5, 0.25f);
    });
    ASSERT_TRUE(AudioClips::request(waited));
    ASSERT_NE(AudioClips::find(waited), nullptr);
    EXPECT_EQ(AudioClips::find(waited)->samples.size(), 5u);
    EXPECT_EQ(runs, 2);

    log::setStderrLevel(LogLevel::Error);  // the unknown name is logged, as it should be
    EXPECT_FALSE(AudioClips::request(name + "_unknown"));
    log::setStderrLevel(LogLevel::Info);
}

TEST(AudioClips, UnknownNameIsNullAndLoggedOnce) {
    // A fresh name each run: the registry remembers what it has already logged.
    static int run = 0;
    const std::string name = "test_no_such_clip_" + std::to_string(run++);
    std::vector<std::string> lines;
    const int sink = log::addSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    log::setStderrLevel(LogLevel::Error);
    EXPECT_EQ(AudioClips::find(name), nullptr);
    EXPECT_EQ(AudioClips::find(name), nullptr);
    log::setStderrLevel(LogLevel::Info);
    log::removeSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(name), std::string::npos);
}

}  // namespace
}  // namespace ts
