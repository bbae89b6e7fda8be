// The menu music: a tune of the menu's own list playing with the sound on and not with it
// off, switched off at once and on again, standing still with the game and dying away when
// the menu goes; made on a worker thread only when a sound device is open.
#include "game/menu/menu_music_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "game/content/catalogue.h"
#include "game/content/music/menu_music.h"
#include "game/data/player_persistent_data.h"
#include "game/game.h"
#include "game/menu/menu_button_animation.h"
#include "game/menu/menu_ui_controller.h"
#include "game/run/game_flow_data.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// The menu in a test world, its tunes swapped for short steady clips (the real ones take a
// few hundred milliseconds to make; the tunes themselves are checked on their own). `made`
// counts the clips made.
struct MusicWorld {
    World world;
    std::shared_ptr<std::atomic<int>> made = std::make_shared<std::atomic<int>>(0);

    MusicWorld() {
        world.system<AppInfo>().language = "en";
        registerAll();
        world.system<Storage>().prefs().setString("dev.adMode", "nofill");
        ensureAppObjects(world);
        test::LogCapture quiet(LogLevel::Error);  // each swap is logged as a second registration
        for (const std::string& name : menuMusicClips()) {
            AudioClips::add(name, [made = made] {
                ++*made;
                return std::vector<float>(kAudioSampleRate, 0.25f);
            });
        }
    }
    void makeTunes() {
        for (const std::string& name : menuMusicClips())
            AudioClips::find(name);
    }
    MenuUIController* openMenu(bool sound) {
        PlayerPersistentData::instance()->setSound(sound);
        world.loadScene("menu", true);
        world.runFrames(2);
        return world.findObjectOfType<MenuUIController>();
    }
};

bool playingOneOfItsTunes(const MenuUIController& menu) {
    const AudioSource* music = menu.bgMusic.get();
    if (!music || !music->isPlaying() || !music->loop() || !music->clip())
        return false;
    return music->clip()->name == menu.musicClip() &&
           std::find(menu.bgClip.begin(), menu.bgClip.end(), menu.musicClip()) != menu.bgClip.end();
}

TEST(MenuMusic, PlaysOneOfItsTunesAtTheStartWhenTheSoundIsOn) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        MusicWorld w;
        w.makeTunes();
        const MenuUIController* menu = w.openMenu(sound);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->bgClip, menuMusicClips());
        ASSERT_TRUE(menu->bgMusic);
        EXPECT_FALSE(menu->musicClip().empty());
        EXPECT_EQ(playingOneOfItsTunes(*menu), sound);
        EXPECT_EQ(menu->bgMusic->isPlaying(), sound);
    }
}

TEST(MenuMusic, SwitchesOffAtOnceOnAgainHoldsWithTheGameAndDiesAwayWithTheMenu) {
    MusicWorld w;
    w.makeTunes();
    MenuUIController* menu = w.openMenu(true);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(playingOneOfItsTunes(*menu));
    Audio& audio = w.world.system<Audio>();

    menu->SetMusic(false);
    EXPECT_FALSE(menu->bgMusic->isPlaying());
    w.world.runFrames(1);
    EXPECT_EQ(audio.voiceCount(), 0u);  // stopped, not fading for long
    menu->SetMusic(true);
    EXPECT_TRUE(playingOneOfItsTunes(*menu));
    menu->SetMusic(true);  // on while on: it plays on from where it is
    EXPECT_EQ(audio.voiceCount(), 1u);

    // An advert over the menu (or the window away): the music waits where it is.
    w.world.runFrames(6);
    const float before = menu->bgMusic->time();
    {
        GameTimeHold hold(w.world.time());
        w.world.runFrames(30);
        EXPECT_FLOAT_EQ(menu->bgMusic->time(), before);
    }
    w.world.runFrames(6);
    EXPECT_GT(menu->bgMusic->time(), before);

    // The menu goes: the music dies away over its fade, not at once.
    w.world.loadScene("empty", true);
    int frames = 0;
    while (audio.voiceCount() > 0 && frames < 300) {
        w.world.runFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, kMenuMusicFade * 60, 3);
}

// The player's way: the sound switch on the main menu, folded out and tapped.
TEST(MenuMusic, TheSoundSwitchStopsTheMusicAtOnceAndBringsItBack) {
    MusicWorld w;
    w.makeTunes();
    MenuUIController* menu = w.openMenu(true);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(playingOneOfItsTunes(*menu));
    MenuButtonAnimation* buttons = w.world.findObjectOfType<MenuButtonAnimation>();
    ASSERT_NE(buttons, nullptr);
    buttons->ShowSlowAndVolumeButton();

    buttons->Sound();
    EXPECT_FALSE(PlayerPersistentData::instance()->Sound());
    EXPECT_FALSE(menu->bgMusic->isPlaying());
    w.world.runFrames(1);
    EXPECT_EQ(w.world.system<Audio>().voiceCount(), 0u);

    buttons->Sound();
    EXPECT_TRUE(PlayerPersistentData::instance()->Sound());
    EXPECT_TRUE(playingOneOfItsTunes(*menu));
}

TEST(MenuMusic, HeadlessMakesNoTuneAndWithADeviceItIsMadeOnAWorker) {
    MusicWorld w;
    MenuUIController* menu = w.openMenu(true);
    ASSERT_NE(menu, nullptr);
    w.world.runFrames(5);
    EXPECT_FALSE(menu->bgMusic->isPlaying());
    EXPECT_EQ(*w.made, 0);
    EXPECT_EQ(AudioClips::ready(menu->musicClip()), nullptr);

    // SDL's dummy driver opens like a sound card.
    ts::test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    if (!w.world.system<Audio>().openDevice())
        GTEST_SKIP() << "this SDL has no dummy audio driver";
    menu->SetMusic(true);
    for (int i = 0; i < 500 && !menu->bgMusic->isPlaying(); ++i) {
        w.world.runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(playingOneOfItsTunes(*menu));
    EXPECT_EQ(*w.made, 1);
    w.world.system<Audio>().openSilent();
}

TEST(MenuMusic, PickIsOneOfTheListEachAsLikely) {
    const std::vector<std::string> clips = {"a", "b", "c"};
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i)
        ++seen[pickMenuMusic(clips)];
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [clip, count] : seen)
        EXPECT_GT(count, 60) << clip;  // about 100 each
    EXPECT_EQ(pickMenuMusic({}), "");
}

}  // namespace
}  // namespace ts::game
