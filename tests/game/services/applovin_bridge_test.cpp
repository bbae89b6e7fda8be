#include "game/services/applovin_bridge.h"

#include <gtest/gtest.h>

#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "game/run/game_time_manager.h"

namespace ts::game {
namespace {

struct Outcome {
    int completed = 0, failed = 0;
};

// Taps the advert's close button if it is there.
void tapClose(World& world) {
    if (GameObject* close = world.find("ApplovinBridge/advert/closeAdvert"))
        close->getComponent<Button>()->onClick.raise();
}

// A bridge in `mode` that may show an interstitial at once.
ApplovinBridge& openBridge(World& world, const char* mode) {
    world.system<Storage>().prefs().setString("dev.adMode", mode);
    ApplovinBridge& bridge = ApplovinBridge::get(world);
    bridge.setTimeShowAds(0);
    world.runFrames(1);
    return bridge;
}

class StepCounter : public Component {
public:
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};

// Requests a rewarded advert in `mode`, waits `seconds`, then taps close if it is there.
Outcome rewarded(const char* mode, float seconds, bool* shown) {
    World world;
    world.system<Storage>().prefs().setString("dev.adMode", mode);
    ApplovinBridge& bridge = ApplovinBridge::get(world);
    world.runFrames(1);
    Outcome out;
    *shown = bridge.ShowRewarAdsApplovin([&] { ++out.completed; }, [&] { ++out.failed; });
    world.runFrames(static_cast<int>(seconds * 60));
    tapClose(world);
    world.runFrames(2);
    return out;
}

TEST(ApplovinBridge, RewardsOnlyWhenTheAdvertWasSatThrough) {
    bool shown = false;
    Outcome fill = rewarded("fill", 3.5f, &shown);
    EXPECT_TRUE(shown);
    EXPECT_EQ(fill.completed, 1);
    EXPECT_EQ(fill.failed, 0);

    Outcome fail = rewarded("fail", 3.5f, &shown);
    EXPECT_TRUE(shown);
    EXPECT_EQ(fail.completed, 0);
    EXPECT_EQ(fail.failed, 1);

    Outcome none = rewarded("nofill", 3.5f, &shown);
    EXPECT_FALSE(shown);  // nothing ready: false, and no callback ever
    EXPECT_EQ(none.completed + none.failed, 0);
}

TEST(ApplovinBridge, InterstitialsWaitTheirInterval) {
    World world;
    world.system<Storage>().prefs().setString("dev.adMode", "nofill");
    ApplovinBridge& bridge = ApplovinBridge::get(world);
    bridge.setTimeShowAds(10);
    world.system<Storage>().prefs().setString("dev.adMode", "fill");
    EXPECT_FALSE(bridge.ShowInterAdsApplovin());  // too soon after the start
    world.runFrames(60 * 11);
    EXPECT_TRUE(bridge.ShowInterAdsApplovin());
}

// A phone stops the game behind a full-screen advert: no physics step and no game time pass
// from the show until the advert is gone, whichever way it goes, while its countdown runs on.
TEST(ApplovinBridge, GameTimeStandsStillWhileAnAdvertShows) {
    enum class End { Closed, FailedHalfway, BridgeDestroyed };
    struct Case {
        const char* name;
        const char* mode;
        bool rewarded;
        End end;
    };
    const Case cases[] = {
        {"rewarded, watched and closed", "fill", true, End::Closed},
        {"interstitial, watched and closed", "fill", false, End::Closed},
        {"rewarded, failing halfway", "fail", true, End::FailedHalfway},
        {"the bridge destroyed while it shows", "fill", true, End::BridgeDestroyed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        ApplovinBridge& bridge = openBridge(world, c.mode);
        auto* counter = world.createObject("counter")->addComponent<StepCounter>();
        world.runFrames(1);
        ASSERT_TRUE(c.rewarded ? bridge.ShowRewarAdsApplovin([] {}) : bridge.ShowInterAdsApplovin());
        const int steps = counter->steps;
        const double gameTime = world.time().time();
        world.runFrames(30);
        EXPECT_TRUE(world.time().gameTimeHeld());
        EXPECT_EQ(counter->steps, steps);
        EXPECT_EQ(world.time().time(), gameTime);
        EXPECT_EQ(world.time().timeScale(), 1.0f);
        switch (c.end) {
            case End::Closed:
                world.runFrames(150);  // the countdown runs out in real time
                ASSERT_NE(world.find("closeAdvert"), nullptr);
                EXPECT_EQ(world.time().time(), gameTime);
                tapClose(world);
                break;
            case End::FailedHalfway:
                world.runFrames(120);
                break;
            case End::BridgeDestroyed:
                world.destroy(&bridge.gameObject());
                break;
        }
        world.runFrames(1);
        EXPECT_EQ(world.find("ApplovinBridge/advert"), nullptr);
        EXPECT_FALSE(world.time().gameTimeHeld());
        const double after = world.time().time();
        const int stepsAfter = counter->steps;
        world.runFrames(60);
        EXPECT_NEAR(world.time().time() - after, 1.0, 1e-6);
        EXPECT_EQ(counter->steps - stepsAfter, 60);
    }
}

// Leaving a run loads a scene behind an interstitial; the pace that scene sets as it builds
// is the one it plays at once the advert is closed.
TEST(ApplovinBridge, AnInterstitialOverASceneLoadLeavesTheSceneItsTimeScale) {
    Scenes::add("behind-advert", std::vector<Scenes::Builder>{
                                     [](World& w) { w.createObject("ground"); },
                                     [](World& w) { w.createObject("pace")->addComponent<SetTime>(); },
                                     [](World& w) { w.createObject("props"); },
                                 });
    World world;
    ApplovinBridge& bridge = openBridge(world, "fill");
    ASSERT_TRUE(bridge.ShowInterAdsApplovin());
    auto load = world.loadSceneAsync("behind-advert");
    world.runFrames(10);
    ASSERT_TRUE(load->done);
    EXPECT_TRUE(world.time().gameTimeHeld());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.1f);
    world.runFrames(180);
    tapClose(world);
    world.runFrames(1);
    EXPECT_FALSE(world.time().gameTimeHeld());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.1f);
    EXPECT_FLOAT_EQ(world.time().deltaTime(), 0.1f / 60);
}

}  // namespace
}  // namespace ts::game
