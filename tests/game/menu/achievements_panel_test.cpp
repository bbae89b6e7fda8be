// Achievements: cumulative tiers, the toast and the waiting-reward flag, and the menu's panel
// of rows with their progress bars and collect buttons.
#include "game/menu/achievements_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/achievement_item.h"
#include "game/menu/menu_ui_controller.h"
#include "game/menu/zeb_notification.h"
#include "game/run/game_flow_data.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// The menu, open, with a pool of achievements of our own in place of the game's list.
struct AchieMenu {
    World world;
    MenuUIController* menu = nullptr;
    GameFlowData* flow = nullptr;
    PlayerPersistentData* player = nullptr;

    explicit AchieMenu(std::vector<GameAchievement> pool = {}) {
        world.system<AppInfo>().language = "en";
        menu = test::openMenu(world);
        flow = GameFlowData::instance();
        player = PlayerPersistentData::instance();
        if (!pool.empty())
            flow->achievementPool = std::move(pool);
    }
    Prefs& prefs() { return world.system<Storage>().prefs(); }
    std::string saved(int i) {
        return prefs().getString(flow->achievementPool[static_cast<size_t>(i)].achiePref, "0:0:0");
    }
    AchievementItem& row(size_t i) { return *menu->achievementsPanel->items.at(i); }
    void open() {
        world.find("ShowAchievements")->getComponent<Button>()->onClick.raise();
        world.runFrames(1);
    }
};

GameAchievement achievement(int id, std::vector<std::int32_t> targets, std::vector<std::int32_t> rewards) {
    GameAchievement a;
    a.achieID = id;
    a.achieName = "test" + std::to_string(id);
    a.achiePref = "TestAchie" + std::to_string(id);
    a.maxRewardCount = static_cast<int>(targets.size()) - 1;
    a.achieAmount = std::move(targets);
    a.achieReward = std::move(rewards);
    return a;
}

TEST(Achievements, TiersShareOneRunningTotalAndTheLastRewardCompletesIt) {
    AchieMenu m({achievement(5, {10, 50, 100}, {7, 30, 99})});
    m.player->setCoin(0);
    m.flow->UpdateAchievement(5, 60);
    EXPECT_EQ(m.saved(0), "60:1:0");
    // Collecting the first leaves the second waiting at once: 60 already meets 50.
    m.flow->TakeAchievement(5);
    EXPECT_EQ(m.saved(0), "60:1:1");
    EXPECT_EQ(m.player->Coin(), 7);
    m.flow->TakeAchievement(5);
    EXPECT_EQ(m.saved(0), "60:2:2");
    EXPECT_EQ(m.player->Coin(), 37);
    EXPECT_TRUE(m.flow->IsMaxReward(5));
    EXPECT_EQ(m.flow->CountComplete(), 1);
    // Complete is final: reports change nothing, and there is nothing more to take.
    m.flow->UpdateAchievement(5, 500);
    m.flow->TakeAchievement(5);
    EXPECT_EQ(m.saved(0), "60:2:2");
    EXPECT_EQ(m.player->Coin(), 37);
    // An id no achievement has changes nothing.
    m.flow->UpdateAchievement(9, 5);
    EXPECT_EQ(m.saved(0), "60:2:2");
}

TEST(Achievements, ARewardNotWaitingIsNotPaid) {
    AchieMenu m({achievement(5, {10, 50, 100}, {7, 30, 99})});
    m.player->setCoin(0);
    m.flow->UpdateAchievement(5, 4);
    m.flow->TakeAchievement(5);
    EXPECT_EQ(m.saved(0), "4:0:0");
    EXPECT_EQ(m.player->Coin(), 0);
}

TEST(Achievements, TheToastShowsOnEveryReportWhileTheRewardWaitsEvenOfZero) {
    AchieMenu m({achievement(5, {10, 50}, {7, 30})});
    ZEB_Notification* toast = m.world.findObjectOfType<ZEB_Notification>();
    ASSERT_TRUE(toast);
    m.flow->UpdateAchievement(5, 6);
    EXPECT_FALSE(toast->showing());
    m.flow->UpdateAchievement(5, 6);
    EXPECT_TRUE(toast->showing());
    m.world.runFrames(static_cast<int>((ZEB_Notification::kShowSeconds + 2) * 60));
    ASSERT_FALSE(toast->showing());
    m.flow->UpdateAchievement(5, 0);
    EXPECT_TRUE(toast->showing());
    EXPECT_EQ(m.saved(0), "12:1:0");
}

TEST(Achievements, RowsShowEachStateWithItsBarAndTheButtonTakesTapsOnlyWhileARewardWaits) {
    AchieMenu m({achievement(0, {10, 50, 100, 200}, {7, 30, 99, 150}), achievement(42, {5, 9}, {1, 2}),
                 achievement(13, {10, 20}, {3, 4})});
    m.player->setCoin(0);
    m.prefs().setString("TestAchie13", "25:2:1");
    m.flow->UpdateAchievement(0, 4);
    m.open();
    ASSERT_EQ(m.menu->achievementsPanel->items.size(), 3u);

    AchievementItem& first = m.row(0);
    EXPECT_EQ(first.lbDesc->text(), "Launch 10 times");
    EXPECT_EQ(first.lbButton->text(), "4/10");
    EXPECT_EQ(first.lbPrize->text(), "7");
    EXPECT_EQ(first.achiButton->pictureName(), "nutgrey");
    EXPECT_EQ(first.sprIcon->pictureName(), "achie0");
    EXPECT_FALSE(first.buttonCol->isEnabled());
    EXPECT_FLOAT_EQ(first.prog->size().x, 159);  // 398 × 4/10, to the nearest unit
    EXPECT_EQ(m.row(1).lbDesc->text(), "Test Description");
    // Complete: the tier after the last is what it shows.
    EXPECT_EQ(m.row(2).lbButton->text(), "Completed");
    EXPECT_EQ(m.row(2).lbPrize->text(), "4");
    EXPECT_EQ(m.row(2).achiButton->pictureName(), "nutgreen");
    EXPECT_FALSE(m.row(2).buttonCol->isEnabled());
    EXPECT_FLOAT_EQ(m.row(2).prog->size().x, 398);  // held full past the target

    // A report while the panel is open shows on its row.
    m.flow->UpdateAchievement(0, 56);
    EXPECT_EQ(first.lbButton->text(), "Collect");
    EXPECT_EQ(first.achiButton->pictureName(), "nutxanhduong");
    EXPECT_TRUE(first.buttonCol->isEnabled());

    // Collect: the coins, the avatar mission, and the next tier already met stays collectable.
    const int missionBefore =
        m.player->ZEB_GetAMissionProgressCount(AvatarMissionType::CompleteAchievement, 5);
    first.buttonCol->onClick.raise();
    EXPECT_EQ(m.player->Coin(), 7);
    EXPECT_EQ(m.player->ZEB_GetAMissionProgressCount(AvatarMissionType::CompleteAchievement, 5),
              missionBefore + 1);
    EXPECT_EQ(first.lbDesc->text(), "Launch 50 times");
    EXPECT_TRUE(first.buttonCol->isEnabled());
    first.buttonCol->onClick.raise();
    EXPECT_EQ(first.lbButton->text(), "60/100");
    EXPECT_FALSE(first.buttonCol->isEnabled());
    EXPECT_FLOAT_EQ(first.prog->size().x, 239);  // 398 × 0.6 = 238.8
}

TEST(Achievements, TheSummaryCountsOnlyCompleteOnesWithItsShareRoundedHalfToEven) {
    std::vector<GameAchievement> pool;
    for (int i = 0; i < 8; ++i)
        pool.push_back(achievement(i, {10, 20}, {1, 2}));
    AchieMenu m(pool);
    m.prefs().setString("TestAchie0", "30:2:1");
    m.prefs().setString("TestAchie1", "15:1:0");  // waiting, not complete
    m.open();
    const AchievementsPanel& panel = *m.menu->achievementsPanel;
    EXPECT_EQ(panel.comptetedStats->text(), "1/8 (12%) achievements earned");  // 12.5 to even
    EXPECT_NEAR(panel.completedAmount->size().x, 12 * 8.2f, 0.01f);
    // Written once a visit: a second opening refreshes the rows, not the summary.
    m.prefs().setString("TestAchie2", "30:2:1");
    m.menu->HideAchie();
    m.open();
    EXPECT_EQ(panel.comptetedStats->text(), "1/8 (12%) achievements earned");
    EXPECT_EQ(m.row(2).lbButton->text(), "Completed");
}

TEST(Achievements, TheGameListFillsThePoolAndTheBadgeFollowsTheFirstNotStillCollecting) {
    AchieMenu m;
    ASSERT_EQ(m.flow->achievementPool.size(), 12u);
    EXPECT_EQ(m.flow->achievementPool.front().achieID, 0);
    m.world.runFrames(1);
    EXPECT_FALSE(m.player->ZEB_Achie());
    m.flow->UpdateAchievement(7, 100000000);  // coins: a reward waits
    m.world.runFrames(1);
    EXPECT_TRUE(m.player->ZEB_Achie());
    // An earlier achievement complete decides it: off, though the coins' reward still waits.
    m.prefs().setString(m.flow->achievementPool[2].achiePref, "99999999:2:5");
    m.world.runFrames(1);
    EXPECT_FALSE(m.player->ZEB_Achie());
}

}  // namespace
}  // namespace ts::game
