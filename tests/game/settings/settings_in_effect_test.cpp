// The settings where they take effect: the mixer's levels, the blood and bones, the camera's
// shake and the hazards' pattern, each read at once when changed, and the defaults as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/storage.h"
#include "engine/ui/ui_scale.h"
#include "game/camera/ingame_camera.h"
#include "game/content/catalogue.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/game_particles_manager.h"
#include "game/run/game_controller.h"
#include "game/settings/hazard_pattern.h"
#include "game/settings/settings.h"
#include "game/settings/settings_in_force.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// Changes stored preferences in a live world and measures the result where the player would meet
// it: in the mixer's output, the particles and bone sprites of a run, the camera's position, the
// props' picture names and the canvas scale factor. Preferences are written straight to the store,
// and most tests then run one frame for the change to arrive. The gore and shake tests also
// compare the world's random stream, because an option that only alters what is shown must not
// alter how a seeded run plays out. Frames use a fixed step so that runs can be repeated.
constexpr float kDt = 1.0f / 60;

Prefs& prefsOf(World& world) {
    return world.system<Storage>().prefs();
}

// The level the mix holds once a steady 0.25 clip has sounded a while on `bus`.
float heardLevel(World& world, AudioSource& source) {
    // Both sources feed the same mixer, so each is played alone and stopped again before the other
    // is measured.
    source.play();
    world.runFrames(1, kDt);  // the settings go to the mixer
    std::vector<float> out(2 * 4096);
    world.system<Audio>().mixer().render(out.data(), 4096);
    source.stop();
    world.runFrames(1, kDt);
    // The buffer holds 4096 stereo frames, so size minus 2 is the left sample of the last one.
    // Dividing by the clip's 0.25 leaves the gain: a sample of 0.125 reads as 0.5.
    return out[out.size() - 2] / 0.25f;
}

TEST(SettingsInEffect, EffectsAndMusicLevelsFollowTheirSettingsAtOnce) {
    World world;
    prefsOf(world);
    world.createObject("settings")->addComponent<SettingsInForce>();
    AudioSource* effect = world.createObject("effect")->addComponent<AudioSource>(ts::test::steadyClip(2));
    AudioSource* music = world.createObject("music")->addComponent<AudioSource>(ts::test::steadyClip(2));
    music->setBus(Mixer::Bus::Music);
    effect->stop();  // both started as they woke: one at a time from here
    music->stop();
    world.runFrames(1, kDt);
    struct Case {
        int sfx, musicLevel;  // stored per cent; -1: nothing stored (the default); others stored as they are
        float effectGain, musicGain;
    } cases[] = {{-1, -1, 1, 1}, {50, 100, 0.5f, 1}, {100, 20, 1, 0.2f}, {0, 0, 0, 0}, {250, -3, 1, 1}};
    for (const Case& c : cases) {
        for (auto [key, value] :
             {std::pair{settings::kSfxVolume.key, c.sfx}, {settings::kMusicVolume.key, c.musicLevel}}) {
            // -1 removes the key so that the default applies, while -3 is really stored, as a
            // value out of range. The last row, 250 and -3, expects a gain of 1 for both: a bad
            // value counts as the default and is not clamped to the nearest end, which for -3
            // would be silence.
            if (value < 0 && value != -3)
                prefsOf(world).deleteKey(key);
            else
                prefsOf(world).setInt(key, value);
        }
        EXPECT_NEAR(heardLevel(world, *effect), c.effectGain, 1e-3) << c.sfx << " / " << c.musicLevel;
        EXPECT_NEAR(heardLevel(world, *music), c.musicGain, 1e-3) << c.sfx << " / " << c.musicLevel;
    }
    // A tune that is playing follows a change of its level.
    prefsOf(world).setInt(settings::kMusicVolume.key, 100);
    music->play();
    world.runFrames(1, kDt);
    // The source is not restarted here, so the new level has to reach a sound already playing:
    // 0.25 × 0.4 gives 0.1 in the output.
    prefsOf(world).setInt(settings::kMusicVolume.key, 40);
    world.runFrames(1, kDt);
    std::vector<float> out(2 * 4096);
    world.system<Audio>().mixer().render(out.data(), 4096);
    EXPECT_NEAR(out[out.size() - 2] / 0.25f, 0.4f, 1e-3);
}

// The run's scores by bucket, and how many blood particles ever flew, for one seeded launch.
struct RunOutcome {
    std::string scores;
    // Summed over frames, so a particle alive for ten frames adds ten. Only zero against more than
    // zero means anything here, and the same holds for bonesShown.
    int bloodParticles = 0;
    int bonesShown = 0;
    int torn = 0;
    float nextRandom = 0;  // the world's random stream where the run left it
};

// A negative gore stores nothing and plays with the default. If the gameplay world does not open,
// the outcome stays empty, and the checks for more than zero in the default run then fail.
RunOutcome playSeededRun(int gore) {
    World world{11};
    GameController* gc = test::openGameplay(world, [&](World& w) {
        if (gore >= 0)
            prefsOf(w).setInt(settings::kGore.key, gore);
    });
    RunOutcome outcome;
    if (!gc)
        return outcome;
    gc->startSimulate(1);
    // Stops after 9000 frames, 150 seconds of game time, so a run that never reaches POSTGAME
    // cannot hang the test.
    for (int i = 0; i < 60 * 150 && gc->State() != GAMESTATE::POSTGAME; ++i) {
        world.frame(kDt);
        if (GameParticlesManager* particles = GameParticlesManager::instance()) {
            // An entry can be empty by the time it is read, so each one is tested before its
            // emitters are searched.
            for (const Ref<GameObject>& effect : particles->instantiatedPaticles) {
                if (!effect)
                    continue;
                for (ParticleEmitter* burst : effect->getComponentsInChildren<ParticleEmitter>()) {
                    if (burst->gameObject().name() == kGoreBurstName)
                        outcome.bloodParticles += burst->particleCount();
                }
            }
        }
        for (SpriteRenderer* sprite : world.findObjectsOfType<SpriteRenderer>()) {
            if (sprite->pictureName() == "doll/bone")
                ++outcome.bonesShown;
        }
    }
    outcome.scores = gc->score.toJson().dump();
    // Drawing a number advances the stream, so this is done only once the run is over. Two runs
    // that drew a different count of numbers would almost surely differ here.
    outcome.nextRandom = world.random().value();
    outcome.torn = static_cast<int>(gc->currentDoll ? gc->currentDoll->listTearedPart.size() : 0);
    return outcome;
}

TEST(SettingsInEffect, GoreOffShowsNoBloodOrBonesAndScoresTheSameInEveryBucket) {
    const RunOutcome byDefault = playSeededRun(-1);
    const RunOutcome shown = playSeededRun(1);
    const RunOutcome hidden = playSeededRun(0);
    // These three checks give the zeros below their meaning: without blood, bones and a torn part
    // in the default run, the hidden run would pass with nothing to hide.
    EXPECT_GT(byDefault.bloodParticles, 0);
    EXPECT_GT(byDefault.bonesShown, 0);
    EXPECT_GT(byDefault.torn, 0) << "the run tears a part off";
    EXPECT_EQ(hidden.torn, byDefault.torn);
    EXPECT_EQ(hidden.nextRandom, byDefault.nextRandom) << "the hidden blood drew the same random numbers";
    EXPECT_EQ(shown.scores, byDefault.scores);
    EXPECT_EQ(hidden.scores, byDefault.scores);
    EXPECT_EQ(hidden.bloodParticles, 0);
    EXPECT_EQ(hidden.bonesShown, 0);
}

TEST(SettingsInEffect, CameraShakeOffHoldsTheCameraStillAndDrawsTheSameNumbers) {
    World world{5};
    GameController* gc = test::openGameplay(world);
    ASSERT_NE(gc, nullptr);
    IngameCamera* camera = gc->iCamera.get();
    ASSERT_NE(camera, nullptr);
    world.runFrames(30, kDt);
    Transform& t = camera->transform();
    const Vec3 start = t.position();
    // One step of the chase from the same place; the random stream as it stands after it.
    auto step = [&](float shake) {
        t.setPosition(start);
        camera->_shakeStrength = shake;
        camera->fixedUpdate();
        return std::pair{t.position(), world.random()};
    };
    const Random before = world.random();
    // Strength 0 gives the position the chase alone leads to, the reference for both later steps.
    const Vec3 still = step(0).first;
    world.random() = before;
    const auto [shaken, afterShake] = step(3);
    EXPECT_NE(shaken, still) << "on by default";
    // No frame runs between this and the next step, so the fixedUpdate call itself has to take the
    // new value into account.
    prefsOf(world).setInt(settings::kCameraShake.key, 0);
    world.random() = before;
    const auto [steady, afterSteady] = step(3);
    EXPECT_EQ(steady, still);
    // Copied because the bindings are const and drawing a number changes the stream.
    Random a = afterShake, b = afterSteady;
    EXPECT_EQ(a.value(), b.value()) << "the jitter is drawn either way";
}

TEST(SettingsInEffect, HazardsTakeTheirHatchedTwinAtOnceAndSafePropsStayPlain) {
    World world;
    registerAll();
    ensureAppObjects(world);
    GameObject* saw = world.spawn("prop5");
    GameObject* pad = world.spawn("prop0");
    ASSERT_TRUE(saw && pad);
    auto pictures = [&](GameObject* go) {
        std::vector<std::string> names;
        for (SpriteRenderer* s : go->getComponentsInChildren<SpriteRenderer>(true))
            names.push_back(s->pictureName());
        return names;
    };
    // Taken before any frame has run, as the plain names that every later state is compared with.
    const std::vector<std::string> sawPlain = pictures(saw), padPlain = pictures(pad);
    world.runFrames(2, kDt);
    EXPECT_EQ(pictures(saw), sawPlain) << "plain by default";
    prefsOf(world).setInt(settings::kHazardPattern.key, 1);
    world.runFrames(1, kDt);
    const std::vector<std::string> sawHatched = pictures(saw);
    EXPECT_EQ(pictures(pad), padPlain);
    int hatched = 0;
    // Removing the suffix from a hatched name must give the name of an existing plain picture. The
    // twin keeps its width but has other pixels.
    for (const std::string& name : sawHatched) {
        if (name.ends_with(kHatchedSuffix)) {
            ++hatched;
            const Picture* twin = Pictures::find(name);
            const Picture* base =
                Pictures::find(name.substr(0, name.size() - std::string(kHatchedSuffix).size()));
            ASSERT_TRUE(twin && base);
            EXPECT_EQ(twin->width(), base->width());
            EXPECT_NE(twin->image.rgba, base->image.rgba);
        }
    }
    // Without this the loop above would pass even if no sprite had changed its picture.
    EXPECT_GE(hatched, 1);
    prefsOf(world).setInt(settings::kHazardPattern.key, 0);
    world.runFrames(1, kDt);
    EXPECT_EQ(pictures(saw), sawPlain);
}

TEST(SettingsInEffect, TheUiScaleReachesTheCanvasesAtOnce) {
    World world;
    world.createObject("settings")->addComponent<SettingsInForce>();
    // One world serves all rows in order. 120 is not an offered scale and reads as the default;
    // coming after 150, it must bring the factor down from 1.5 to 1, so a scale left over from the
    // row before would be noticed.
    const std::pair<int, float> cases[] = {{125, 1.25f}, {150, 1.5f}, {120, 1}, {100, 1}};
    EXPECT_EQ(world.system<UiScale>().factor(), 1) << "by default";
    for (auto [stored, factor] : cases) {
        prefsOf(world).setInt(settings::kUiScale.key, stored);
        world.runFrames(1, kDt);
        EXPECT_EQ(world.system<UiScale>().factor(), factor) << stored;
    }
}

}  // namespace
}  // namespace ts::game
