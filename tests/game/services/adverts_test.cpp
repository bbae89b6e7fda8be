// The adverts: the interval gate, the load back-off, how a rewarded advert settles, and the game
// standing still behind an advert, over the local network and over a scripted one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "game/run/game_time_manager.h"
#include "game/services/ad_network.h"
#include "game/services/ads_applovin_manager.h"
#include "game/services/applovin_bridge.h"
#include "tests/engine/store/test_support.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

struct Outcome {
    int completed = 0, failed = 0;
};

void frames(World& world, double seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i)
        world.frame(1.0 / 60);
}

// Taps the advert's close button if it is there and may be pressed.
void tapClose(World& world) {
    if (GameObject* close = world.find("ApplovinBridge/advert/closeAdvert");
        close && close->activeInHierarchy())
        close->getComponent<Button>()->onClick.raise();
}

// Lets an advert on show run out and closes it (at most `seconds`), then runs two frames.
void sitThrough(World& world, ApplovinBridge& bridge, double seconds = 5) {
    for (int i = 0; i < seconds * 60 && bridge.showing(); ++i) {
        world.frame(1.0 / 60);
        tapClose(world);
    }
    world.runFrames(2);
}

// A bridge in `mode`, up and with whatever that mode loads loaded.
ApplovinBridge& openBridge(World& world, const char* mode) {
    world.system<Storage>().prefs().setString("dev.adMode", mode);
    ApplovinBridge& bridge = ApplovinBridge::get(world);
    world.runFrames(10);
    return bridge;
}

// A network whose answers the test gives: it notes each load with the game time it came at.
class ScriptedNetwork : public AdNetwork {
public:
    struct Load {
        AdKind kind;
        double at;
    };
    std::vector<Load> loads;
    bool ready[2] = {false, false};
    int shows = 0;

    int loadsOf(AdKind kind) const {
        int n = 0;
        for (const Load& l : loads)
            n += l.kind == kind;
        return n;
    }
    void setSdkKey(const std::string&) override {}
    void initialise() override {}
    void load(AdKind kind, const std::string&) override { loads.push_back({kind, world().time().time()}); }
    bool isReady(AdKind kind, const std::string&) const override { return ready[static_cast<int>(kind)]; }
    void show(AdKind kind, const std::string&) override {
        ready[static_cast<int>(kind)] = false;
        ++shows;
    }
};

struct Scripted {
    World world;
    ScriptedNetwork* net;
    AdsApplovinManager* ads;
    Scripted() {
        GameObject* go = world.createObject("ads");
        net = go->addComponent<ScriptedNetwork>();
        ads = go->addComponent<AdsApplovinManager>();
        net->initialised.raise();
        world.runFrames(1);
    }
};

// Two runs ending 30 s apart under the default 45 s: only the first ends in an interstitial.
// The gate counts from the start, so a run ending before 45 s shows none.
TEST(Adverts, InterstitialsKeepTheirIntervalOfGameTime) {
    World world;
    ApplovinBridge& bridge = openBridge(world, "fill");
    EXPECT_FLOAT_EQ(bridge.TimeShowAds(), 45);
    EXPECT_FALSE(bridge.ShowInterAdsApplovin());  // too soon after the start
    frames(world, 50);
    EXPECT_TRUE(bridge.ShowInterAdsApplovin());
    sitThrough(world, bridge);
    frames(world, 30);
    EXPECT_FALSE(bridge.ShowInterAdsApplovin());
    EXPECT_FALSE(bridge.showing());
    frames(world, 16);
    EXPECT_TRUE(bridge.ShowInterAdsApplovin());
}

// An interval fetched from the remote configuration applies from the next request and is kept
// for the next launch.
TEST(Adverts, ALongerIntervalAppliesFromTheNextRequestAndSurvivesARestart) {
    store_test::TempFolder folder;
    {
        World world;
        world.system<Storage>().open(DataFolder(folder.path()));
        ApplovinBridge& bridge = openBridge(world, "fill");
        frames(world, 50);
        ASSERT_TRUE(bridge.ShowInterAdsApplovin());
        sitThrough(world, bridge);
        bridge.setTimeShowAds(120);
        frames(world, 60);  // 60 s on: enough under 45, not under 120
        EXPECT_FALSE(bridge.ShowInterAdsApplovin());
        frames(world, 61);
        EXPECT_TRUE(bridge.ShowInterAdsApplovin());
    }
    World world;
    world.system<Storage>().open(DataFolder(folder.path()));
    ApplovinBridge& bridge = openBridge(world, "fill");
    EXPECT_FLOAT_EQ(bridge.TimeShowAds(), 120);
    frames(world, 50);
    EXPECT_FALSE(bridge.ShowInterAdsApplovin());
    frames(world, 71);
    EXPECT_TRUE(bridge.ShowInterAdsApplovin());
}

// What a rewarded request gives in each fill: a reward only for an advert sat through, the
// failure callback for one closed early, and no callback at all when none showed.
TEST(Adverts, ARewardedAdvertRewardsOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* mode;
        bool started;
        Outcome outcome;
    };
    const Case cases[] = {
        {"fill", true, {1, 0}},      {"fail", true, {0, 1}},        {"nofill", false, {0, 0}},
        {"loadfail", false, {0, 0}}, {"displayfail", true, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        World world;
        ApplovinBridge& bridge = openBridge(world, c.mode);
        Outcome out;
        EXPECT_EQ(bridge.ShowRewarAdsApplovin([&] { ++out.completed; }, [&] { ++out.failed; }), c.started);
        sitThrough(world, bridge);
        frames(world, 1);
        EXPECT_EQ(out.completed, c.outcome.completed);
        EXPECT_EQ(out.failed, c.outcome.failed);
        EXPECT_FALSE(bridge.showing());
    }
}

// A display failure loads the next advert at once, and calls nothing back.
TEST(Adverts, ADisplayFailureLoadsAgainAtOnce) {
    World world;
    ApplovinBridge& bridge = openBridge(world, "displayfail");
    AdsApplovinManager& ads = *bridge.adsApplovin;
    ASSERT_TRUE(ads.isAvailableVideo());
    int called = 0;
    ASSERT_TRUE(ads.ShowReward([&] { ++called; }, [&] { ++called; }));
    EXPECT_FALSE(ads.isAvailableVideo());
    world.runFrames(6);  // the failure, then a load: well inside the 2 s a back-off would wait
    EXPECT_TRUE(ads.isAvailableVideo());
    EXPECT_EQ(ads.retryAttemptReward, 0);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(world.time().gameTimeHeld());
}

// Seven failed loads in a row wait 2, 4, 8, 16, 32, 64 and 64 s of game time, each kind on its
// own count; a load that succeeds starts the count again.
TEST(Adverts, FailedLoadsBackOffTwoToSixtyFourSecondsOfGameTime) {
    Scripted s;
    ASSERT_EQ(s.net->loadsOf(AdKind::Interstitial), 1);
    ASSERT_EQ(s.net->loadsOf(AdKind::Rewarded), 1);
    std::vector<double> waits;
    for (int i = 0; i < 7; ++i) {
        const int before = s.net->loadsOf(AdKind::Interstitial);
        s.net->interstitial.loadFailed.raise();
        const double failedAt = s.world.time().time();
        for (int f = 0; f < 70 * 60 && s.net->loadsOf(AdKind::Interstitial) == before; ++f)
            s.world.frame(1.0 / 60);
        waits.push_back(std::round(s.net->loads.back().at - failedAt));
    }
    EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(s.ads->retryAttemptInter, 7);
    EXPECT_EQ(s.ads->retryAttemptReward, 0);
    EXPECT_EQ(s.net->loadsOf(AdKind::Rewarded), 1);
    s.net->interstitial.loaded.raise();
    EXPECT_EQ(s.ads->retryAttemptInter, 0);

    // Held game time holds the retry back too.
    s.net->rewarded.loadFailed.raise();
    {
        GameTimeHold hold(s.world.time());
        frames(s.world, 5);
        EXPECT_EQ(s.net->loadsOf(AdKind::Rewarded), 1);
    }
    frames(s.world, 2.1);
    EXPECT_EQ(s.net->loadsOf(AdKind::Rewarded), 2);
}

// The order the network reports in decides: the reward before the close completes, a close
// alone fails. Either way the next advert is asked for, twice.
TEST(Adverts, ARewardedAdvertSettlesOnItsClose) {
    for (bool rewardFirst : {true, false}) {
        SCOPED_TRACE(rewardFirst ? "reward, then close" : "closed before the reward");
        Scripted s;
        Outcome out;
        s.net->ready[1] = true;
        ASSERT_TRUE(s.ads->ShowReward([&] { ++out.completed; }, [&] { ++out.failed; }));
        const int loads = s.net->loadsOf(AdKind::Rewarded);
        if (rewardFirst)
            s.net->rewardReceived.raise();
        s.net->rewarded.hidden.raise();
        EXPECT_EQ(out.completed, rewardFirst ? 1 : 0);
        EXPECT_EQ(out.failed, rewardFirst ? 0 : 1);
        EXPECT_FALSE(s.ads->rewardCompletedFlag);
        EXPECT_FALSE(s.ads->rewardClosedFlag);
        EXPECT_EQ(s.net->loadsOf(AdKind::Rewarded) - loads, 2);
        // A reward reported after the close belongs to no advert.
        s.net->rewardReceived.raise();
        EXPECT_EQ(out.completed, rewardFirst ? 1 : 0);
    }
    // Nothing loaded: false, and the callbacks never run.
    Scripted s;
    Outcome out;
    EXPECT_FALSE(s.ads->ShowReward([&] { ++out.completed; }, [&] { ++out.failed; }));
    EXPECT_FALSE(s.ads->ShowInterstitial([&] { ++out.completed; }));
    frames(s.world, 5);
    EXPECT_EQ(out.completed + out.failed, 0);
    EXPECT_EQ(s.net->shows, 0);
}

class StepCounter : public Component {
public:
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};

// A phone stops the game behind a full-screen advert: no physics step and no game time pass
// from the show until the advert is gone, whichever way it goes, in every fill, while its
// countdown runs on.
TEST(Adverts, GameTimeStandsStillWhileAnAdvertShows) {
    enum class End { Closed, ClosedEarly, NeverShown, BridgeDestroyed, BridgeSwitchedOff };
    struct Case {
        const char* mode;
        bool rewarded;
        End end;
    };
    const Case cases[] = {
        {"fill", true, End::Closed},
        {"fill", false, End::Closed},
        {"fail", true, End::ClosedEarly},
        {"fail", false, End::ClosedEarly},
        {"nofill", true, End::NeverShown},
        {"loadfail", false, End::NeverShown},
        {"displayfail", true, End::NeverShown},
        {"fill", true, End::BridgeDestroyed},
        {"fill", false, End::BridgeSwitchedOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.rewarded ? " rewarded" : " interstitial"));
        World world;
        ApplovinBridge& bridge = openBridge(world, c.mode);
        bridge.setTimeShowAds(0);
        auto* counter = world.createObject("counter")->addComponent<StepCounter>();
        world.runFrames(1);
        const bool asked = c.rewarded ? bridge.ShowRewarAdsApplovin([] {}) : bridge.ShowInterAdsApplovin();
        const bool shows = c.end != End::NeverShown;
        EXPECT_EQ(bridge.showing(), shows);
        if (shows) {
            ASSERT_TRUE(asked);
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
                case End::ClosedEarly:
                    world.runFrames(60);
                    break;
                case End::BridgeSwitchedOff:
                    bridge.gameObject().setActive(false);
                    break;
                default:
                    world.destroy(&bridge.gameObject());
                    break;
            }
            world.runFrames(1);
        }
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
TEST(Adverts, AnInterstitialOverASceneLoadLeavesTheSceneItsTimeScale) {
    Scenes::add("behind-advert", std::vector<Scenes::Builder>{
                                     [](World& w) { w.createObject("ground"); },
                                     [](World& w) { w.createObject("pace")->addComponent<SetTime>(); },
                                     [](World& w) { w.createObject("props"); },
                                 });
    World world;
    ApplovinBridge& bridge = openBridge(world, "fill");
    bridge.setTimeShowAds(0);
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
    // The bridge came through the load, and one in a scene loaded later gives way to it.
    EXPECT_EQ(ApplovinBridge::instance(), &bridge);
    world.createObject("another")->addComponent<ApplovinBridge>();
    world.runFrames(1);
    EXPECT_EQ(ApplovinBridge::instance(), &bridge);
    EXPECT_EQ(world.find("another"), nullptr);
}

// A mode nobody knows is reported once and fills.
TEST(Adverts, AnUnknownFillIsReportedOnceAndFills) {
    test::LogCapture log(LogLevel::Warning);
    World world;
    ApplovinBridge& bridge = openBridge(world, "sometimes");
    EXPECT_EQ(bridge.adMode(), "fill");
    EXPECT_TRUE(bridge.ShowRewarAdsApplovin([] {}));
    int lines = 0;
    for (const std::string& line : log.lines)
        lines += line.find("unknown mode") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace ts::game
