#include "game/services/applovin_bridge.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"

namespace ts::game {
namespace {

struct Outcome {
    int completed = 0, failed = 0;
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
    if (GameObject* close = world.find("ApplovinBridge/advert/closeAdvert"))
        close->getComponent<Button>()->onClick.raise();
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

}  // namespace
}  // namespace ts::game
