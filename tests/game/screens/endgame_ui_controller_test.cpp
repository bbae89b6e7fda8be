// The end-of-run tally on its own: a level, the player's data and the tally's screen, no run.
#include "game/screens/endgame_ui_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "game/content/catalogue.h"
#include "game/data/json_helper.h"
#include "game/data/player_persistent_data.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/game.h"
#include "game/menu/map_quest_item.h"
#include "game/run/game_data.h"
#include "game/run/level.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// A run's points in the order the tally takes them. total is given separately and is not worked
// out from the rest, so a test that wants the screen to agree with itself must make the six
// buckets add up to it; most of them put the whole score in damage.
struct Buckets {
    std::int64_t total, damage, air, flip, bone, vehicle, dismember;
};

class Tally : public ::testing::Test {
protected:
    World world{7};
    PlayerPersistentData* player = nullptr;
    Level* level = nullptr;
    EndgameUIController* tally = nullptr;

    void SetUp() override {
        registerAll();
        // The mode is static and outlives a test, so it is set here as well as put back in
        // TearDown. Left in EDITOR, it would stop the coins of a later test from being credited.
        GameData::gameMode = GameMode::NORMAL;
        ensureAppObjects(world);
        {
            World::BuildScope scope(world);
            GameObject* levelObject = world.createObject("level");
            level = levelObject->addComponent<Level>();
            // The id and the name return in the mission panel test, where a reward of level 0 must
            // show as Cliffside.
            level->levelID = 0;
            level->levelName = "Cliffside";
            GameObject* root = world.createObject("UIs");
            root->addComponent<Canvas>();
            tally = buildEndgameScreen(world, world.createObject("endgame", root));
            // Set before the first frame runs. The tests change this same level afterwards, its
            // id, price or mission, and the tally sees the change at the next show.
            tally->currentLevel = level;
        }
        world.runFrames(1);
        player = PlayerPersistentData::instance();
        prefs().setString("dev.adMode", "nofill");
    }
    void TearDown() override {
        GameData::gameMode = GameMode::NORMAL;
        GameDataEditorMode::id_level_current = 0;
    }

    Prefs& prefs() { return world.system<Storage>().prefs(); }
    void show(const Buckets& b) {
        tally->show(b.total, b.damage, b.air, b.flip, b.bone, b.vehicle, b.dismember);
    }
    bool shown(const Ref<GameObject>& o) const { return o.get() && o->activeInHierarchy(); }
    // Frames until the end buttons are up; false when they never come.
    bool finish(int limit = 60 * 5) {
        // Stops on the first frame the button is up. The limit of 300 frames is five seconds,
        // while a full count-up takes under two, so reaching it means the screen is stuck.
        for (int i = 0; i < limit && !shown(tally->tomenuButton); ++i)
            world.frame(1.0 / 60);
        return shown(tally->tomenuButton);
    }
    // The order is the order in which the labels count up, and the targets of the count-up test
    // are matched to it by index. Change one and the other must follow.
    std::vector<std::string> labelTexts() const {
        std::vector<std::string> out;
        for (const Ref<Label>& l : {tally->damage, tally->air, tally->flip, tally->bone, tally->vehicle,
                                    tally->dismember, tally->total, tally->coin}) {
            out.push_back(l->text());
        }
        return out;
    }
    // Beats any score of these tests, so no run below sets a new best.
    void holdBestScore() { player->setBestScore(level->levelID, 1'000'000'000); }
};

// Thirty points make a coin, rounded down. Past 15,000 coins the amount becomes 15,000 plus a
// random 11 to 999. A new best then adds 5%, rounded down but at least 1: 599 points are 19 + 1 =
// 20 coins, and 30,000 points are 1000 + 50 = 1050.
TEST_F(Tally, CoinsFollowTheScoreTheCeilingAndTheBestScoreBonus) {
    struct Case {
        std::int64_t points;
        bool best;
        int lowest, highest;
    };
    const Case cases[] = {
        {0, false, 0, 0},
        {29, false, 0, 0},
        {29, true, 1, 1},
        {0, true, 1, 1},
        // The bonus is never less than one coin: 200 points are 6 coins, 7 with a new best.
        {200, false, 6, 6},
        {200, true, 7, 7},
        {30, true, 2, 2},
        {599, true, 20, 20},
        {600, true, 21, 21},
        {30'000, false, 1000, 1000},
        {30'000, true, 1050, 1050},
        {450'000, false, 15000, 15000},  // exactly the ceiling: no random top-up
        {600'000, false, 15011, 15999},
        {600'000, true, 15011 + 750, 15999 + 799},
        // A total past what 32 bits hold is held at the top, never wrapped into negative coins.
        {5'000'000'000, false, 15011, 15999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << (c.best ? " best" : ""));
        int lo = 1 << 30, hi = -1;
        // Above the ceiling the result is random, so 400 draws are taken and the smallest and
        // largest compared with the bounds. Where lowest and highest are equal, this proves that
        // no draw strays from the one right amount.
        for (int i = 0; i < 400; ++i) {
            const int coins = tally->coinsFor(c.points, c.best, world.random());
            lo = std::min(lo, coins);
            hi = std::max(hi, coins);
        }
        EXPECT_GE(lo, c.lowest);
        EXPECT_LE(hi, c.highest);
    }
}

TEST_F(Tally, ARunOfFewerThanThirtyPointsEarnsOneCoinOnlyWithANewBest) {
    prefs().setInt("Coin", 10);
    // 29 points are short of one coin, so the single coin is the bonus alone and the balance goes
    // from 10 to 11.
    show({29, 29, 0, 0, 0, 0, 0});  // the level had no score yet: a new best
    ASSERT_TRUE(finish());
    EXPECT_TRUE(tally->bestScore);
    EXPECT_EQ(tally->coin->text(), "1");
    EXPECT_EQ(player->Coin(), 11);
    EXPECT_TRUE(shown(&tally->highScoreBonus->gameObject()));

    show({29, 29, 0, 0, 0, 0, 0});  // the same again is no new best
    ASSERT_TRUE(finish());
    EXPECT_FALSE(tally->bestScore);
    EXPECT_EQ(tally->coinEarnedAmount, 0);
    EXPECT_EQ(player->Coin(), 11);
    EXPECT_FALSE(shown(&tally->highScoreBonus->gameObject()));
}

TEST_F(Tally, LabelsCountUpOneAfterAnotherAndTheCoinsAreCreditedOnceAtTheEnd) {
    prefs().setInt("Coin", 40);
    // A low earlier record, so this run of 6000 must replace it; the check below comes before any
    // frame, so the record is saved as the tally opens and not after the count-up.
    prefs().setInt("FA_HighestScore", 10);
    const Buckets run{6000, 1200, 2400, 900, 1000, 300, 200};
    show(run);
    const int earned = tally->coinEarnedAmount;
    ASSERT_EQ(earned, 210);  // 6000 / 30 = 200, +5% for the new best
    EXPECT_EQ(player->FA_HighestScore(), 6000);
    // The total row shows the buckets' sum, counted up after them and before the coins.
    const std::vector<std::int64_t> targets{1200, 2400, 900, 1000, 300, 200, 6000, earned};

    int credits = 0;
    // Counts changes of the balance instead of only reading it at the end, so coins paid in
    // several steps would be noticed. The handler refers to a local variable and is therefore
    // unsubscribed before the test ends.
    auto sub = player->OnCoinChange.subscribe([&](std::int32_t) { ++credits; });
    std::vector<std::int64_t> last(targets.size(), 0);
    int frames = 0;
    while (!shown(tally->tomenuButton) && frames < 600) {
        world.frame(1.0 / 60);
        ++frames;
        const std::vector<std::string> texts = labelTexts();
        bool allDone = true;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // The labels must hold plain numbers while they count: a text that does not start with
            // one would make this throw.
            const std::int64_t v = std::stoll(texts[i]);
            EXPECT_GE(v, last[i]) << "label " << i << " went down";
            EXPECT_LE(v, targets[i]);
            // Once label i is above zero, each label before it must already have reached its
            // target. Their entries in last were refreshed earlier in this same pass, so a label
            // may start in the very frame the one before it finishes.
            for (std::size_t j = 0; v > 0 && j < i; ++j) {
                EXPECT_EQ(last[j], targets[j]) << "label " << i << " moved early";
            }
            last[i] = v;
            allDone = allDone && v == targets[i];
        }
        if (!allDone) {
            // Applies as long as any label is short of its target, so the payment may fall in the
            // frame that finishes the last label or later, but not before.
            EXPECT_EQ(credits, 0) << "coins credited before the count-up ended";
        }
    }
    player->OnCoinChange.unsubscribe(sub);
    EXPECT_EQ(last, targets);
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(player->Coin(), 40 + earned);
    // Eight labels of about 0.18 s each, then the two short pauses.
    EXPECT_NEAR(frames / 60.0, 8 * 0.18 + 0.25, 0.25);
}

TEST_F(Tally, TheMultiplierIsOfferedOnlyAboveAHundredCoins) {
    // Without this, 3000 points could count as a new best and earn 105 coins, and the case meant
    // to sit exactly on the limit of 100 would get the offer.
    holdBestScore();
    struct Case {
        std::int64_t points;
        bool offered;
    };
    // 100 points are 3 coins and 3000 are exactly 100, both without an offer. 3030 are 101, the
    // smallest amount that gets one; it comes last because the rest of the test goes on with its
    // 101 coins.
    for (const Case c : {Case{100, false}, Case{3000, false}, Case{3030, true}}) {
        SCOPED_TRACE(c.points);
        show({c.points, c.points, 0, 0, 0, 0, 0});
        ASSERT_TRUE(finish());
        EXPECT_EQ(shown(tally->x2Group), c.offered);
        if (c.offered) {
            EXPECT_EQ(tally->moreCoin->text(), "+101");
            EXPECT_TRUE(tally->x2Button->isActiveAndEnabled());
        }
    }
    // No advert to be had: nothing changes, the offer stays.
    const int before = player->Coin();
    tally->X2Coin();
    world.runFrames(5);
    EXPECT_EQ(player->Coin(), before);
    EXPECT_TRUE(shown(tally->x2Group));

    // Sat through: the run's coins again, times 2 to 5, and the offer is gone.
    prefs().setString("dev.adMode", "fill");
    // The mode has only just changed from having no adverts, so one has to become ready before the
    // offer is pressed again.
    test::waitForAdverts(world);
    tally->X2Coin();
    // Four seconds of frames before the close button is looked up; its handler is then raised
    // directly rather than through a tap.
    world.runFrames(60 * 4);
    GameObject* close = world.find("ApplovinBridge/advert/closeAdvert");
    ASSERT_NE(close, nullptr);
    close->getComponent<Button>()->onClick.raise();
    world.runFrames(2);
    const int gained = player->Coin() - before;
    // The multiplier is drawn at random, so the gain may be 202, 303, 404 or 505. These come on
    // top of the 101 already credited, which before includes.
    EXPECT_TRUE(gained % 101 == 0 && gained >= 2 * 101 && gained <= 5 * 101) << gained;
    EXPECT_FALSE(shown(tally->x2Group));
}

TEST_F(Tally, ACustomMapCreditsNothingButSavesAndBadgesItsNewBest) {
    GameData::gameMode = GameMode::EDITOR;
    GameDataEditorMode::id_level_current = 3;
    const DataFolder& folder = world.system<Storage>().data();
    auto map = [](std::int32_t id, bool deleted, std::int64_t best) {
        LevelEditor l;
        l.id = id;
        l.isDelete = deleted;
        l.name = "Map " + std::to_string(id);
        l.bestScore = best;
        l.canPlay = !deleted;
        return l;
    };
    // The map being played, id 3, sits at index 1 behind a deleted one, so a lookup by position
    // instead of by id would save the score to the wrong record.
    ASSERT_TRUE(JsonHelper::WriteFile(
        folder, GameDataEditorMode::kLevelEditorFile,
        std::vector<LevelEditor>{map(2, true, 0), map(3, false, 500), map(4, false, 700)}));
    prefs().setInt("Coin", 70);
    prefs().setInt("FA_HighestScore", 10);

    // Switching the screen off and on makes it open again, now that the mode has changed; it was
    // first opened in normal mode, with the other label.
    tally->gameObject().setActive(false);
    tally->gameObject().setActive(true);  // the screen opens in editor mode
    EXPECT_TRUE(shown(tally->labelEditor));
    EXPECT_FALSE(shown(tally->labelNormal));

    show({9000, 9000, 0, 0, 0, 0, 0});
    ASSERT_TRUE(finish());
    EXPECT_TRUE(tally->bestScore);
    EXPECT_EQ(tally->coin->text(), "0");
    EXPECT_EQ(player->Coin(), 70);
    EXPECT_EQ(player->FA_HighestScore(), 10);
    EXPECT_FALSE(shown(tally->x2Group));
    EXPECT_TRUE(shown(&tally->highScoreBonus->gameObject()));
    const std::vector<LevelEditor> maps = GameDataEditorMode::GetLevelEditor(folder);
    ASSERT_EQ(maps.size(), 3u);
    // The deleted map must still be in the file with its score untouched: saving rewrites the list
    // without dropping or changing the neighbours.
    EXPECT_EQ(maps[0].bestScore, 0);
    EXPECT_EQ(maps[1].bestScore, 9000);  // only the map played, the rest of its record kept
    EXPECT_EQ(maps[1].name, "Map 3");
    EXPECT_TRUE(maps[1].canPlay);
    EXPECT_EQ(maps[2].bestScore, 700);

    show({9000, 9000, 0, 0, 0, 0, 0});  // a tie is no new best
    ASSERT_TRUE(finish());
    EXPECT_FALSE(tally->bestScore);
    EXPECT_FALSE(shown(&tally->highScoreBonus->gameObject()));
}

TEST_F(Tally, TheMissionPanelShowsOnceWithItsRewardRows) {
    holdBestScore();
    // A reference, so the settings below land in the level itself, where the tally looks for its
    // mission.
    UnlockMission& mission = level->specialUnlock;
    mission.missionType = MissionType::Score;
    mission.amount = 100;
    mission.requireTime = 1;
    mission.unlockTypeFirst = SHOP_TYPE::COIN;
    mission.unlockSIDFirst = 500;
    mission.unlockTypeSecond = SHOP_TYPE::LEVEL;
    mission.unlockSIDSecond = 0;

    show({50, 50, 0, 0, 0, 0, 0});  // not done yet: no panel
    EXPECT_FALSE(shown(tally->mapQuest));

    // Marks the mission as complete by storing its count directly: 1 of the required 1. The tally
    // itself does not count the run, which is why 50 points against a target of 100 do not matter
    // here.
    prefs().setInt(mission.prefKey(), 1);
    show({50, 50, 0, 0, 0, 0, 0});
    ASSERT_TRUE(shown(tally->mapQuest));
    EXPECT_NE(tally->missionName->text().find("(1/1)"), std::string::npos) << tally->missionName->text();
    ASSERT_EQ(tally->mapQuestItemList.size(), 2u);
    EXPECT_EQ(tally->mapQuestItemList[0]->itemName->text(), "Coin");
    EXPECT_EQ(tally->mapQuestItemList[0]->coinAmount->text(), "500");
    EXPECT_EQ(tally->mapQuestItemList[1]->itemName->text(), "Cliffside");
    EXPECT_EQ(tally->mapQuestItemList[1]->coinAmount->text(), "");

    tally->OnCloseButton();
    // The frame lets the removed rows really leave the grid before its children are counted.
    world.runFrames(1);
    EXPECT_FALSE(shown(tally->mapQuest));
    EXPECT_TRUE(tally->mapQuestItemList.empty());
    EXPECT_EQ(tally->grid->gameObject().transform().childCount(), 0);
    // Closing the panel is what marks the mission as seen. The count stays complete, so without
    // this mark the next tally would show the same panel again.
    EXPECT_TRUE(mission.ZEB_MissionDone());

    show({50, 50, 0, 0, 0, 0, 0});
    EXPECT_FALSE(shown(tally->mapQuest));
}

TEST_F(Tally, UnlockingALevelNotOwnedBringsBackReplayWhenTheCoinsSuffice) {
    level->levelID = 5;
    level->price = 250;
    // Has to follow the change of levelID, because the best score is stored under the level's id.
    // It also keeps a run of 0 points from earning the one-coin bonus, which would upset the
    // balances checked below.
    holdBestScore();
    struct Case {
        int coins;
        bool unlocked;
    };
    // The order matters: both cases share one player, and once level 5 is bought it stays owned.
    // With 100 coins the price of 250 cannot be paid and nothing changes; with 300 the level is
    // unlocked and 50 coins remain.
    for (const Case c : {Case{100, false}, Case{300, true}}) {
        SCOPED_TRACE(c.coins);
        prefs().setInt("Coin", c.coins);
        show({0, 0, 0, 0, 0, 0, 0});
        ASSERT_TRUE(finish());
        EXPECT_EQ(tally->lbLevelPrice->text(), "250");
        EXPECT_FALSE(shown(tally->replayButton));
        EXPECT_TRUE(shown(tally->buttonAdsTryMore));
        tally->UnlockLevel();
        EXPECT_EQ(shown(tally->replayButton), c.unlocked);
        EXPECT_EQ(shown(tally->buttonAdsTryMore), !c.unlocked);
        EXPECT_EQ(player->hasShopItem("LEVEL5", 5), c.unlocked);
        EXPECT_EQ(player->Coin(), c.unlocked ? c.coins - 250 : c.coins);
    }
}

}  // namespace
}  // namespace ts::game
