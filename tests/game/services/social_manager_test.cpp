// The social SDK stand-in starts with the bridge and reports the app's activation; game time stands
// still while the SDK covers the game.
#include "game/services/social_manager.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/content/catalogue.h"
#include "game/services/corvel_bridge.h"

namespace ts::game {
namespace {

TEST(SocialManager, StartsWithTheBridgeAndReportsTheAppActivation) {
    World world{1};
    ensureAppObjects(world);
    world.runFrames(1);
    SocialManager* social = SocialManager::instance();
    ASSERT_NE(social, nullptr);
    EXPECT_EQ(&social->gameObject(), &CorvelBridge::instance()->gameObject());
    EXPECT_TRUE(social->sdk().IsInitialized());
    EXPECT_EQ(social->sdk().activations(), 1);
}

TEST(SocialManager, ACoverStopsGameTimeAndTheGameTakesUpItsScaleAgain) {
    struct Case {
        const char* name;
        float before;     // the scale when the cover comes
        float meanwhile;  // set during the cover (-1: nothing)
        float after;
    };
    const Case cases[] = {
        {"in play", 1, -1, 1},
        {"in slow motion", 0.25f, -1, 0.25f},
        {"paused: the cover does not end the pause", 0, -1, 0},
        {"a scale set during the cover stays", 1, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world{1};
        ensureAppObjects(world);
        world.runFrames(1);
        SocialManager* social = SocialManager::instance();
        ASSERT_NE(social, nullptr);
        world.time().setTimeScale(c.before);
        social->sdk().cover(true);
        EXPECT_EQ(world.time().timeScale(), 0);
        const double gameTime = world.time().time();
        world.runFrames(10);
        EXPECT_EQ(world.time().time(), gameTime);
        if (c.meanwhile >= 0)
            world.time().setTimeScale(c.meanwhile);
        social->sdk().cover(true);  // a second notice changes nothing
        social->sdk().cover(false);
        EXPECT_FLOAT_EQ(world.time().timeScale(), c.after);
    }
}

}  // namespace
}  // namespace ts::game
