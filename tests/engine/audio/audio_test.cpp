#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/log_capture.h"

namespace ts {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Warnings and errors only.
struct LogCapture : ts::test::LogCapture {
    LogCapture() : ts::test::LogCapture(LogLevel::Warning) {}
};

TEST(AudioSystem, OneShotFromNoObjectPlaysThroughUnheardWhenMuted) {
    World world;
    Audio& audio = world.system<Audio>();
    audio.setMuted(true);
    audio.playOneShot(test::steadyClip(0.5f), 0.5f);
    audio.playOneShot(nullptr);
    EXPECT_EQ(audio.voiceCount(), 1u);
    // Muted from before it started: not one sample gets out.
    std::vector<float> out(2 * 256);
    audio.mixer().render(out.data(), 256);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
    int frames = 0;
    while (audio.voiceCount() > 0 && frames < 100) {
        world.frame(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);
}

TEST(AudioDevice, NoDeviceFallsBackToSilentWithOneLine) {
    test::ScopedEnv driver("SDL_AUDIODRIVER", "ts_no_such_driver");
    LogCapture log;
    World world;
    Audio& audio = world.system<Audio>();
    EXPECT_FALSE(audio.openDevice());
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(log.lines.size(), 1u);

    // The game goes on, and sounds still end on time.
    auto* source = world.createObject("speaker")->addComponent<AudioSource>(test::steadyClip(0.5f));
    EXPECT_TRUE(source->isPlaying());
    int frames = 0;
    while (source->isPlaying() && frames < 100) {
        world.frame(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);
}

TEST(AudioDevice, RealDeviceMixesOnItsOwnThread) {
    // SDL's dummy driver opens like a sound card and pulls the mix in real time,
    // but nothing is heard.
    test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    World world;
    Audio& audio = world.system<Audio>();
    if (!audio.openDevice())
        GTEST_SKIP() << "this SDL has no dummy audio driver";
    EXPECT_TRUE(audio.hasDevice());

    auto* source = world.createObject("speaker")->addComponent<AudioSource>(test::steadyClip(0.1f));
    source->playOneShot(test::steadyClip(0.1f));
    // Main-thread calls while the device thread mixes.
    const auto start = std::chrono::steady_clock::now();
    while (source->isPlaying() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        source->setVolume(source->volume() > 0.5f ? 0.4f : 0.9f);
        source->setPitch(1.2f);
        world.frame(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(source->isPlaying());
    world.frame(kFrame);
    EXPECT_EQ(audio.voiceCount(), 0u);

    // Back to silent and on again; the world goes with a loop still playing.
    audio.openSilent();
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_TRUE(audio.openDevice());
    source->setLoop(true);
    source->play();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace ts
