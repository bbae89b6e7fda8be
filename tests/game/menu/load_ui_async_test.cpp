// The scene loader: its cover and progress bar, the pace it sets, overlapping requests, its
// lifetime across scenes, scenes the game lacks, and the run leaving through it.
#include "game/menu/load_ui_async.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "tests/game/gameplay_world.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

void registerTestScenes() {
    static bool done = false;
    if (done)
        return;
    done = true;
    Scenes::add("loader-here", [](World& w) { w.createObject("here"); });
    Scenes::add("loader-there", std::vector<Scenes::Builder>{
                                    [](World& w) { w.createObject("there1"); },
                                    [](World& w) { w.createObject("there2"); },
                                    [](World& w) { w.createObject("there3"); },
                                });
}

// A world on "loader-here" with the loader built and awake.
struct LoaderWorld {
    World world;
    LoadUIAsync* loader = nullptr;

    LoaderWorld() {
        registerTestScenes();
        world.loadScene("loader-here", true);
        loader = buildLoadUIAsync(world);
        world.runFrames(1);
    }
    bool masked() const { return loader->mask->activeInHierarchy(); }
    float barWidth() const { return loader->sprProg->size().x; }
};

TEST(LoadUIAsync, BarWidthIsProgressTimesTheFullWidthToTheNearestUnit) {
    const struct {
        float progress, width;
    } cases[] = {
        {0, 0},      {0.0005f, 0}, {0.0006f, 1}, {0.3f, 289}, {0.45f, 434},
        {0.5f, 482}, {0.9f, 868},  {1, 964},     {-0.2f, 0},  {1.5f, 964},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(LoadUIAsync::barWidth(c.progress), c.width) << "progress " << c.progress;
}

// The cover is up from the request until the frame after the load is done; each frame the bar
// follows the progress; the game runs at a tenth and is left there. The same frames pass while
// an advert holds game time: the routine waits frames, not game seconds.
TEST(LoadUIAsync, CoversTheLoadFrameByFrameAtATenthOfThePace) {
    for (bool advertUp : {false, true}) {
        SCOPED_TRACE(advertUp ? "game time held" : "game time running");
        LoaderWorld w;
        GameTimeHold advert;
        if (advertUp)
            advert = GameTimeHold(w.world.time());
        EXPECT_FALSE(w.masked());
        ASSERT_TRUE(w.loader->load("loader-there"));
        EXPECT_TRUE(w.masked());
        EXPECT_FLOAT_EQ(w.barWidth(), 0);
        EXPECT_FLOAT_EQ(w.world.time().timeScale(), 0.1f);

        std::vector<float> widths;
        for (int frame = 0; frame < 8 && w.masked(); ++frame) {
            w.world.frame(1.0 / 60);
            if (w.masked())
                widths.push_back(w.barWidth());
        }
        // A step is built at the end of each frame, and the bar shows it the next: after the
        // third the load is done and the cover goes.
        EXPECT_EQ(widths, (std::vector<float>{0, 289, 578}));
        EXPECT_FALSE(w.masked());
        EXPECT_EQ(w.loader->loadsRunning(), 0);
        EXPECT_EQ(w.world.sceneName(), "loader-there");
        EXPECT_NE(w.world.find("there3"), nullptr);
        w.world.runFrames(30);
        EXPECT_FLOAT_EQ(w.world.time().timeScale(), 0.1f);
    }
}

// Two requests, in the same frame or the second a frame later: each runs its own routine and
// both end; the cover stays up until the one still loading has finished.
TEST(LoadUIAsync, OverlappingRequestsEachRunTheirRoutine) {
    for (int gap : {0, 1}) {
        SCOPED_TRACE("frames between the requests: " + std::to_string(gap));
        LoaderWorld w;
        ASSERT_TRUE(w.loader->load("loader-there"));
        w.world.runFrames(gap);
        ASSERT_TRUE(w.loader->load("loader-here"));
        EXPECT_EQ(w.loader->loadsRunning(), 2);
        w.world.runFrames(1);
        EXPECT_EQ(w.loader->loadsRunning(), 1);  // the first load was cut short and its routine ended
        EXPECT_TRUE(w.masked());
        w.world.runFrames(2);
        EXPECT_EQ(w.loader->loadsRunning(), 0);
        EXPECT_FALSE(w.masked());
        EXPECT_EQ(w.world.sceneName(), "loader-here");
        EXPECT_NE(w.world.find("here"), nullptr);
        EXPECT_EQ(w.world.find("there1"), nullptr);
    }
}

// The first loader is kept across scene loads; a later one (made again, or a copy waking in a
// scene) gives way and destroys its object.
TEST(LoadUIAsync, OneLoaderForTheWholeApp) {
    LoaderWorld w;
    ASSERT_EQ(LoadUIAsync::instance(), w.loader);
    EXPECT_EQ(buildLoadUIAsync(w.world), w.loader);

    ASSERT_TRUE(w.loader->load("loader-there"));
    w.world.runFrames(5);
    EXPECT_EQ(LoadUIAsync::instance(), w.loader);
    EXPECT_NE(w.world.find("LoadUIAsync/loadingMask/loadingTrack/sprProg"), nullptr);

    GameObject* copy = w.world.createObject("another loader");
    copy->addComponent<LoadUIAsync>();
    w.world.runFrames(1);
    EXPECT_EQ(w.world.find("another loader"), nullptr);
    EXPECT_EQ(LoadUIAsync::instance(), w.loader);
}

TEST(LoadUIAsync, ASceneTheGameLacksIsOneLogLineAndTheSceneGoesOn) {
    LoaderWorld w;
    w.world.time().setTimeScale(1);
    for (const char* scene : {"gameplayeditormode", "no-such-scene"}) {
        ts::test::LogCapture log(LogLevel::Warning);
        EXPECT_FALSE(w.loader->load(scene));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("no scene"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("loader-here"), std::string::npos) << log.lines[0];
        w.world.runFrames(3);
        EXPECT_FALSE(w.masked());
        EXPECT_EQ(w.loader->loadsRunning(), 0);
        EXPECT_FLOAT_EQ(w.world.time().timeScale(), 1);
        EXPECT_EQ(w.world.sceneName(), "loader-here");
        EXPECT_NE(w.world.find("here"), nullptr);
    }
}

// Leaving a run goes through the loader: the cover shows "Loading…" while the menu is built,
// then the menu sets its own pace.
TEST(LoadUIAsync, LeavingTheRunLoadsTheMenuBehindTheCover) {
    World world;
    world.system<AppInfo>().language = "en";
    GameController* first = test::openGameplay(world);
    ASSERT_NE(first, nullptr);
    const Ref<GameController> firstRun = first;
    LoadUIAsync* loader = LoadUIAsync::instance();
    ASSERT_NE(loader, nullptr);

    first->toLevels();
    EXPECT_TRUE(loader->mask->activeInHierarchy());
    EXPECT_EQ(loader->lbLoading->text(), "Loading…");
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.1f);
    EXPECT_TRUE(GameFlowData::instance()->loadLevelsList);
    world.runFrames(4);
    EXPECT_FALSE(loader->mask->activeInHierarchy());
    EXPECT_EQ(world.sceneName(), "menu");
    EXPECT_FALSE(firstRun);  // the run went with its scene
    EXPECT_EQ(GameController::instance(), nullptr);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
    EXPECT_EQ(LoadUIAsync::instance(), loader);
}

}  // namespace
}  // namespace ts::game
