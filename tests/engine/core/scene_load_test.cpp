/*
 * Loads scenes a step at a time and checks what a caller can see during and after the load. A
 * scene is registered under a name as one builder or a list of them, and each frame of an
 * asynchronous load runs one builder. The object returned by loadSceneAsync is then polled for
 * progress, done and replaced. Registration needs no World, so the names are kept different
 * between the tests.
 */
#include <gtest/gtest.h>

#include "engine/core/templates.h"
#include "engine/core/world.h"

namespace ts {
namespace {

// Records whether awake has run, which tells a built object from one already woken.
struct Woken : Component {
    bool awoken = false;
    void awake() override { awoken = true; }
};

TEST(SceneLoad, BuildsOneStepAFrameAndWakesEverythingAtTheEnd) {
    Scenes::add("async-old", [](World& w) { w.createObject("old"); });
    Scenes::add("async-new", std::vector<Scenes::Builder>{
                                 [](World& w) { w.createObject("a")->addComponent<Woken>(); },
                                 [](World& w) { w.createObject("b")->addComponent<Woken>(); },
                                 [](World& w) { w.createObject("c")->addComponent<Woken>(); },
                             });
    World world;
    world.loadScene("async-old", true);
    // Created in the old scene and marked to stay, so it must outlive the load that removes "old".
    GameObject* keeper = world.createObject("keeper");
    world.dontDestroyOnLoad(keeper);

    auto load = world.loadSceneAsync("async-new");
    ASSERT_TRUE(load);
    std::vector<float> progress;
    bool wokeEarly = false;
    // The limit of 10 frames stops a load that never finishes from hanging the test.
    for (int frame = 0; frame < 10 && !load->done; ++frame) {
        world.frame(1.0 / 60);
        progress.push_back(load->progress);
        // The finishing frame is left out because the last builder and the waking of all the
        // objects both happen in it.
        if (!load->done) {
            for (Woken* w : world.findObjectsOfType<Woken>(true))
                wokeEarly = wokeEarly || w->awoken;
        }
    }
    ASSERT_TRUE(load->done);
    EXPECT_EQ(progress.size(), 3u);  // one step a frame
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_FALSE(wokeEarly);
    auto woken = world.findObjectsOfType<Woken>();
    ASSERT_EQ(woken.size(), 3u);
    for (Woken* w : woken)
        EXPECT_TRUE(w->awoken);
    EXPECT_EQ(world.find("old"), nullptr);
    EXPECT_EQ(world.find("keeper"), keeper);
    EXPECT_EQ(world.sceneName(), "async-new");
    // An unknown name gives null at once, not a load that could never finish.
    EXPECT_EQ(world.loadSceneAsync("no-such-scene"), nullptr);
}

// A load replaced half-way, by another asynchronous load or by a direct one, ends there, so
// whatever waits on it is not left waiting for ever; the one that replaced it goes on.
TEST(SceneLoad, ALoadReplacedHalfWayEndsThere) {
    Scenes::add("replaced-slow", std::vector<Scenes::Builder>{
                                     [](World& w) { w.createObject("slow1")->addComponent<Woken>(); },
                                     [](World& w) { w.createObject("slow2"); },
                                     [](World& w) { w.createObject("slow3"); },
                                 });
    Scenes::add("replaced-next", [](World& w) { w.createObject("next")->addComponent<Woken>(); });
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "replaced by loadScene" : "replaced by loadSceneAsync");
        World world;
        auto first = world.loadSceneAsync("replaced-slow");
        // One frame runs one of the three builders, so the load is replaced with two still to go.
        world.runFrames(1);
        ASSERT_FALSE(first->done);
        const float reached = first->progress;
        // Stays null in the direct case, where loadScene returns only a bool and there is no load
        // to follow.
        std::shared_ptr<const World::SceneLoad> second;
        if (direct) {
            ASSERT_TRUE(world.loadScene("replaced-next"));
        } else {
            second = world.loadSceneAsync("replaced-next");
        }
        world.runFrames(3);
        // Done does not mean complete here: progress stays where it stopped, and replaced is what
        // tells the two endings apart.
        EXPECT_TRUE(first->done);
        EXPECT_TRUE(first->replaced);
        EXPECT_FLOAT_EQ(first->progress, reached);
        if (second) {
            EXPECT_TRUE(second->done);
            EXPECT_FALSE(second->replaced);
        }
        EXPECT_EQ(world.sceneName(), "replaced-next");
        EXPECT_EQ(world.find("slow1"), nullptr);
        // Both scenes contain a Woken, so a count of one shows that the half-built scene's object
        // is gone and the new one's was made once.
        ASSERT_EQ(world.findObjectsOfType<Woken>().size(), 1u);
    }
}

}  // namespace
}  // namespace ts
