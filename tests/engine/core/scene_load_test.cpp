#include <gtest/gtest.h>

#include "engine/core/templates.h"
#include "engine/core/world.h"

namespace ts {
namespace {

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
    GameObject* keeper = world.createObject("keeper");
    world.dontDestroyOnLoad(keeper);

    auto load = world.loadSceneAsync("async-new");
    ASSERT_TRUE(load);
    std::vector<float> progress;
    bool wokeEarly = false;
    for (int frame = 0; frame < 10 && !load->done; ++frame) {
        world.frame(1.0 / 60);
        progress.push_back(load->progress);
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
    EXPECT_EQ(world.loadSceneAsync("no-such-scene"), nullptr);
}

}  // namespace
}  // namespace ts
