// The online gift: the five-minute countdown on the launch clock, the amounts, the box's clip,
// taking and doubling, and a gift that is not ready yet.
#include "game/rewards/online_bonus_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_animator.h"
#include "game/rewards/online_bonus_controller.h"
#include "tests/game/rewards/rewards_world.h"

namespace ts::game {
namespace {

struct GiftMenu : RewardsMenu {
    OnlineBonusUI* gift = nullptr;
    explicit GiftMenu(const char* adMode = "nofill") : RewardsMenu(adMode) {
        gift = world.findObjectOfType<OnlineBonusUI>();
    }
    OnlineBonusController& controller() { return OnlineBonusController::instance(world); }
    // Carries the clock past the five minutes and lets the countdown see it.
    // (The countdown has to be running first: a gift already ready when the menu opens raises nothing.)
    void makeReady() {
        world.runFrames(10);
        clock(300);
        world.runFrames(10);
    }
};

TEST(OnlineBonus, TheCountdownRunsFiveMinutesThenRaisesTheBadgeOnce) {
    GiftMenu m;
    ASSERT_NE(m.gift, nullptr);
    m.world.runFrames(6);
    EXPECT_EQ(m.gift->lbTime->text(), "04:59");
    EXPECT_TRUE(m.shown("panelTimeCount"));
    // Not ready: the gift button does nothing.
    m.tap("OpenPanelOnlineBonus");
    EXPECT_FALSE(m.shown("panelOnlineBonus"));
    EXPECT_TRUE(m.shown("menuPanel"));
    m.clock(120);
    m.world.runFrames(10);
    EXPECT_EQ(m.gift->lbTime->text(), "02:59");
    m.clock(180);
    m.world.runFrames(10);
    EXPECT_FALSE(m.shown("panelTimeCount"));
    EXPECT_TRUE(m.player->ZEB_OnlineBonus());
    EXPECT_FALSE(m.gift->isCounting);
}

TEST(OnlineBonus, AGiftAlreadyReadyWhenTheMenuOpensRaisesNoBadge) {
    GiftMenu m;
    m.clock(300);  // before the countdown's first tick
    m.world.runFrames(10);
    EXPECT_FALSE(m.player->ZEB_OnlineBonus());
    m.tap("OpenPanelOnlineBonus");
    EXPECT_TRUE(m.shown("panelOnlineBonus")) << "the gift itself can still be opened";
}

TEST(OnlineBonus, OpeningPlaysTheBoxThenTakingPaysAndRestarts) {
    GiftMenu m;
    m.makeReady();
    const int amount = m.controller().nextReward;
    const int coins = m.player->Coin();
    m.tap("OpenPanelOnlineBonus");
    EXPECT_TRUE(m.shown("panelOnlineBonus"));
    EXPECT_FALSE(m.shown("menuPanel"));
    EXPECT_TRUE(m.shown("boxOpenAnim"));
    EXPECT_EQ(m.gift->boxAnimator->playing(), "animation");
    EXPECT_FALSE(m.shown("reward"));
    m.world.runFrames(60);
    EXPECT_FALSE(m.shown("boxOpenAnim"));
    EXPECT_TRUE(m.shown("reward"));
    EXPECT_EQ(m.text("lbAmount"), "You got " + std::to_string(amount));
    m.tap("TakeReward");
    EXPECT_EQ(m.player->Coin(), coins + amount);
    EXPECT_FALSE(m.player->ZEB_OnlineBonus());
    EXPECT_FALSE(m.shown("panelOnlineBonus"));
    EXPECT_TRUE(m.shown("menuPanel"));
    m.world.runFrames(6);
    EXPECT_EQ(m.gift->lbTime->text(), "04:59") << "299.9 seconds left show as 04:59";
    EXPECT_FALSE(m.controller().canGetReward());
}

TEST(OnlineBonus, DoublingPaysTwiceOnlyAfterAWatchedAdvert) {
    for (const char* mode : {"fill", "fail"}) {
        SCOPED_TRACE(mode);
        GiftMenu m(mode);
        m.makeReady();
        const int amount = m.controller().nextReward;
        const int coins = m.player->Coin();
        m.tap("OpenPanelOnlineBonus", 60);
        m.tap("TakeRewardx2");
        m.sitThroughAdvert();
        const bool watched = std::string(mode) == "fill";
        EXPECT_EQ(m.player->Coin(), coins + (watched ? 2 * amount : 0));
        EXPECT_EQ(m.shown("panelOnlineBonus"), !watched) << "a failed advert leaves the gift open";
        EXPECT_TRUE(m.player->ZEB_OnlineBonus()) << "the doubled claim leaves the flag as it was";
    }
}

TEST(OnlineBonus, AmountsStayWithinTheirRange) {
    GiftMenu m;
    for (int i = 0; i < 2000; ++i) {
        m.controller().CreateNewReward();
        ASSERT_GE(m.controller().nextReward, 1000);
        ASSERT_LT(m.controller().nextReward, 5000);
    }
}

}  // namespace
}  // namespace ts::game
