/*
 * Drives an AudioSource through a World on the silent device, where stepping frames is what moves
 * sound forward. The tests set up a source, step frames of a sixtieth of a second and compare the
 * number of frames with the length of the clip, so no test waits on a real clock. What the source
 * reports about itself is checked against the number of voices the world's Audio still holds. That
 * number is mostly read after a further frame, since a stopped voice first fades and is then
 * collected.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "tests/engine/audio/audio_test_support.h"

namespace ts {
namespace {

constexpr double kFrame = 1.0 / 60.0;
using test::steadyClip;

// A world on the silent device with one source that has not played yet.
struct SourceScene {
    // Must stay the first member: the initializers below run in declaration order and all of them
    // need the world.
    World world;
    GameObject* object = world.createObject("speaker");
    AudioSource* source = object->addComponent<AudioSource>();
    Audio& audio = world.system<Audio>();

    // Frames run until the source stops playing (at most `limit`).
    int framesUntilSilent(int limit) {
        // The limit keeps a source that never ends from hanging the test. Such a source returns
        // the limit itself, so callers pass one well above the count they expect.
        int frames = 0;
        while (source->isPlaying() && frames < limit) {
            world.frame(kFrame);
            ++frames;
        }
        return frames;
    }
};

TEST(AudioSource, PitchSetsHowLongTheClipPlays) {
    struct Case {
        float pitch;
        int frames;  // at 60 frames a second, for a 0.5 s clip
    };
    // Frames are 0.5 s * 60 / pitch, so pitch 2 gives 15. With pitch held at 0.05 the last case
    // takes 30 / 0.05 = 600 frames; an unheld 0.01 would need 3000 and run into the limit of 2000.
    const Case cases[] = {{1, 30}, {2, 15}, {0.5f, 60}, {3, 10}, {0.01f, 600}};  // 0.01 is held at 0.05
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        SourceScene scene;
        scene.source->setClip(steadyClip(0.5f));
        scene.source->setPitch(c.pitch);
        scene.source->play();
        EXPECT_TRUE(scene.source->isPlaying());
        EXPECT_NEAR(scene.framesUntilSilent(2000), c.frames, 1);
        EXPECT_EQ(scene.audio.voiceCount(), 0u);
    }
}

TEST(AudioSource, LoopPlaysOnUntilTurnedOff) {
    SourceScene scene;
    scene.source->setClip(steadyClip(0.25f));
    scene.source->setLoop(true);
    scene.source->play();
    for (int i = 0; i < 100; ++i)
        scene.world.frame(kFrame);
    EXPECT_TRUE(scene.source->isPlaying());
    // 100 frames are 1 2/3 s: a third of a second past the last of six whole loops.
    EXPECT_NEAR(scene.source->time(), 1.0 / 6.0, 1e-3);
    // Turning the loop off lets the current pass finish instead of cutting it. The clip is 1/6 s
    // in, which leaves 1/4 - 1/6 = 1/12 s, or 5 frames.
    scene.source->setLoop(false);
    EXPECT_NEAR(scene.framesUntilSilent(100), 5, 1);
}

TEST(AudioSource, StopDestroyAndDeactivateSilenceEveryVoice) {
    struct Case {
        const char* name;
        std::function<void(SourceScene&)> act;
        // When false, the source pointer must not be touched after the act.
        bool sourceSurvives;
    };
    const Case cases[] = {
        {"stop", [](SourceScene& s) { s.source->stop(); }, true},
        {"disable the source", [](SourceScene& s) { s.source->setEnabled(false); }, true},
        {"deactivate its object", [](SourceScene& s) { s.object->setActive(false); }, true},
        {"deactivate a parent",
         [](SourceScene& s) {
             // The object's own active flag is left alone here, so the source has to notice a
             // change further up the tree.
             GameObject* parent = s.world.createObject("parent");
             s.object->transform().setParent(parent, false);
             parent->setActive(false);
         },
         true},
        {"destroy the source", [](SourceScene& s) { s.world.destroy(s.source); }, false},
        {"destroy its object", [](SourceScene& s) { s.world.destroy(s.object); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SourceScene scene;
        scene.source->setClip(steadyClip(2));
        scene.source->setLoop(true);
        scene.source->play();
        // One main voice and one one-shot, both far longer than the few frames run here, so only
        // the act can silence them.
        scene.source->playOneShot(steadyClip(2));
        scene.world.frame(kFrame);
        ASSERT_EQ(scene.audio.voiceCount(), 2u);
        c.act(scene);
        // Gives the quick fade time to run out and the voices time to be collected.
        scene.world.frame(kFrame);
        EXPECT_EQ(scene.audio.voiceCount(), 0u);
        if (c.sourceSurvives) {
            EXPECT_FALSE(scene.source->isPlaying());
        }
    }
}

TEST(AudioSource, WithAFadeItsVoiceOutlivesItsObjectButStopIsQuick) {
    SourceScene scene;
    scene.source->setClip(steadyClip(2));
    scene.source->setLoop(true);
    scene.source->setFade(0.5f);
    scene.source->play();
    scene.world.frame(kFrame);
    // An explicit stop ignores the half-second fade: one frame, about 17 ms, is enough for the
    // voice to be gone.
    scene.source->stop();
    scene.world.frame(kFrame);
    EXPECT_EQ(scene.audio.voiceCount(), 0u);

    scene.source->play();
    scene.world.frame(kFrame);
    scene.world.destroy(scene.object);
    int frames = 0;
    // The source went with its object, so the mixer's voices are counted instead of asking the
    // source.
    while (scene.audio.voiceCount() > 0 && frames < 100) {
        scene.world.frame(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 2);  // half a second of dying away
}

TEST(AudioSource, OneShotsOverlapAndEndOnTheirOwn) {
    SourceScene scene;
    const auto clip = steadyClip(0.5f);
    scene.source->playOneShot(clip);
    for (int i = 0; i < 10; ++i)
        scene.world.frame(kFrame);
    scene.source->playOneShot(clip, 0.5f);
    scene.source->playOneShot(clip);
    scene.world.frame(kFrame);
    EXPECT_EQ(scene.audio.voiceCount(), 3u);
    for (int i = 0; i < 19; ++i)
        scene.world.frame(kFrame);  // 30 frames: the first is done
    // The first has had 10 + 1 + 19 = 30 frames, its full half second. The other two have had 20,
    // which leaves the 10 counted below.
    EXPECT_EQ(scene.audio.voiceCount(), 2u);
    EXPECT_TRUE(scene.source->isPlaying());
    EXPECT_NEAR(scene.framesUntilSilent(100), 10, 1);
}

TEST(AudioSource, PauseHoldsThePlace) {
    SourceScene scene;
    scene.source->setClip(steadyClip(0.5f));
    scene.source->play();
    for (int i = 0; i < 10; ++i)
        scene.world.frame(kFrame);
    scene.source->pause();
    EXPECT_FALSE(scene.source->isPlaying());
    // Only 20 frames of the clip are left, so a place that moved on during these 60 would run off
    // its end.
    for (int i = 0; i < 60; ++i)
        scene.world.frame(kFrame);
    EXPECT_NEAR(scene.source->time(), 10 * kFrame, 1e-4);
    scene.source->unPause();
    EXPECT_TRUE(scene.source->isPlaying());
    EXPECT_NEAR(scene.framesUntilSilent(100), 20, 1);
}

TEST(AudioSource, PlayOnAwakePlaysEachTimeItComesLive) {
    World world;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
    AudioSource* quiet = nullptr;
    {
        // Objects made in this scope awake when it closes, so play-on-awake has to be switched off
        // before then.
        World::BuildScope build(world);
        object = world.createObject("engine");
        source = object->addComponent<AudioSource>(steadyClip(1));
        quiet = world.createObject("quiet")->addComponent<AudioSource>(steadyClip(1));
        quiet->setPlayOnAwake(false);
        EXPECT_FALSE(source->isPlaying());  // not awake while the builder runs
    }
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    for (int i = 0; i < 30; ++i)
        world.frame(kFrame);
    // Halfway through the one-second clip, so a time of zero afterwards shows a restart and not a
    // resume.
    object->setActive(false);
    object->setActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST(AudioSource, RefusesToPlayWhenNotLive) {
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it is removed before the test ends.
    const int sink = log::addSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    log::setStderrLevel(LogLevel::Error);
    SourceScene scene;
    scene.source->setClip(steadyClip(1));
    scene.object->setActive(false);
    scene.source->play();
    scene.source->playOneShot(steadyClip(1));
    log::setStderrLevel(LogLevel::Info);
    log::removeSink(sink);
    EXPECT_FALSE(scene.source->isPlaying());
    EXPECT_EQ(scene.audio.voiceCount(), 0u);
    // One line for each refused call, and the first names the object.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("speaker"), std::string::npos);
}

TEST(AudioSource, NewClipOrReplayRestartsTheMainVoiceOnly) {
    SourceScene scene;
    scene.source->setClip(steadyClip(1));
    scene.source->play();
    scene.source->playOneShot(steadyClip(1));
    for (int i = 0; i < 30; ++i)
        scene.world.frame(kFrame);
    scene.source->play();  // from the start again
    EXPECT_EQ(scene.source->time(), 0.0f);
    scene.world.frame(kFrame);
    EXPECT_EQ(scene.audio.voiceCount(), 2u);  // the old main voice faded out

    // A new clip stops the main voice without starting another; isPlaying() stays true below only
    // because of the one-shot.
    scene.source->setClip(steadyClip(1));
    EXPECT_EQ(scene.source->time(), 0.0f);
    scene.world.frame(kFrame);
    EXPECT_EQ(scene.audio.voiceCount(), 1u);  // the one-shot plays on
    EXPECT_TRUE(scene.source->isPlaying());
}

TEST(AudioSource, SilentDeviceKeepsRealTimeWhateverTheTimeScale) {
    SourceScene scene;
    // Game time stands still at scale 0, yet the clip must still end after its 30 frames.
    scene.world.time().setTimeScale(0);
    scene.source->setClip(steadyClip(0.5f));
    scene.source->play();
    EXPECT_NEAR(scene.framesUntilSilent(100), 30, 1);
    // A long stall consumes all of it at once.
    scene.source->play();
    scene.world.frame(2.0);
    EXPECT_FALSE(scene.source->isPlaying());
}

TEST(AudioSource, HeldGameTimeHoldsEverySoundInItsPlace) {
    SourceScene scene;
    scene.source->setClip(steadyClip(0.5f));
    scene.source->play();
    for (int i = 0; i < 15; ++i)
        scene.world.frame(kFrame);
    {
        // Unlike a time scale of 0, a hold stops the mixer too. The 120 frames are 2 s, far more
        // than the 15 frames left, and the source still counts as playing. The hold ends with this
        // scope.
        GameTimeHold hold(scene.world.time());
        for (int i = 0; i < 120; ++i)
            scene.world.frame(kFrame);
        EXPECT_TRUE(scene.source->isPlaying());
        EXPECT_TRUE(scene.audio.mixer().held());
    }
    // The rest of the clip, a quarter of a second, plays once the hold is down.
    EXPECT_NEAR(scene.framesUntilSilent(100), 15, 1);
    EXPECT_FALSE(scene.audio.mixer().held());
}

}  // namespace
}  // namespace ts
