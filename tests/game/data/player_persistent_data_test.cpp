/*
 * Pins how the player's saved data behaves: the key and default behind each value, and the rules
 * that run when coins, owned items, best scores or missions change. Most tests write through the
 * data object and then look at the raw Prefs, or plant a raw value and read it through the object,
 * so both the stored form and the meaning are held. The fixture gives each test a fresh in-memory
 * store, and table tests with side effects build a new World per row. The last groups cover which
 * object becomes the shared instance, and what a second run finds after reopening the same folder.
 */
#include "game/data/player_persistent_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "game/data/shop_type.h"
#include "tests/engine/store/test_support.h"

namespace ts::game {
namespace {

using store_test::LogCapture;
using store_test::TempFolder;
using P = PlayerPersistentData;

// A fresh world (in-memory store) with the data object in it.
class PlayerPersistentDataTest : public ::testing::Test {
protected:
    // The world must be declared before data, because the initializer of data creates its object
    // in it and data stays a reference to a component that the world holds.
    World world;
    P& data = *world.createObject("PlayerPersistentData")->addComponent<P>();
    Prefs& prefs() { return world.system<Storage>().prefs(); }
};

using PlayerPersistentDataValues = PlayerPersistentDataTest;
using PlayerPersistentDataCoins = PlayerPersistentDataTest;
using PlayerPersistentDataItems = PlayerPersistentDataTest;
using PlayerPersistentDataScores = PlayerPersistentDataTest;
using PlayerPersistentDataMissions = PlayerPersistentDataTest;

// --- values over their keys ------------------------------------------------------------------

TEST_F(PlayerPersistentDataValues, FirstStartOwnsLevelZeroAndDollZeroOnly) {
    // These come from the default list, not from stored text. An index of -1 stands for no item
    // and counts as owned whatever the text says, which is why VEHICLE-1 passes while VEHICLE0
    // does not.
    EXPECT_EQ(data.listShopItemOwned(), (std::vector<std::string>{"LEVEL0", "DOLL0"}));
    EXPECT_FALSE(data.hasShopItem("VEHICLE0", 0));
    EXPECT_TRUE(data.hasShopItem("DOLL0", 0));
    EXPECT_TRUE(data.hasShopItem("VEHICLE-1", -1));
    EXPECT_TRUE(data.hasShopItem("anything at all", -1));
    EXPECT_EQ(data.getBestScore(0), 0);
    // The default text starts with a space, and that space is part of the saved form: the first
    // new score is appended behind it.
    EXPECT_EQ(data.BestScore(), " 0:0");
}

// Key texts and defaults are saved data: each accessor must read and write exactly its key.
TEST_F(PlayerPersistentDataValues, EveryAccessorReadsAndWritesItsOwnKey) {
    // A row pairs a key with pointers to the getter and setter, so one loop can drive them all
    // through (data.*row.get)().
    struct IntRow {
        const char* key;
        int32_t def;
        int32_t (P::*get)() const;
        void (P::*set)(int32_t);
    };
    // Coin and ZEB_WeekDepositDayCount are left out: writing them can change other keys or adjust
    // the value, so they have tests of their own.
    const IntRow ints[] = {
        {"Spin", 0, &P::Spin, &P::setSpin},
        {"ZEB_TodayFreeTrial", 2, &P::ZEB_TodayFreeTrial, &P::setZEB_TodayFreeTrial},
        {"FirstCreateMapEditor", 0, &P::FirstCreateMapEditor, &P::setFirstCreateMapEditor},
        {"ZEB_OnlinePlayTime", 0, &P::ZEB_OnlinePlayTime, &P::setZEB_OnlinePlayTime},
        {"ZEB_DailyMissionChestProgressCount", 0, &P::ZEB_DailyMissionChestProgressCount,
         &P::setZEB_DailyMissionChestProgressCount},
        {"ZEB_CoinDailyDeposit", 0, &P::ZEB_CoinDailyDeposit, &P::setZEB_CoinDailyDeposit},
        {"ZEB_CoinWeekDeposit", 0, &P::ZEB_CoinWeekDeposit, &P::setZEB_CoinWeekDeposit},
        {"ZEB_TotalCoinWeekDeposit", 0, &P::ZEB_TotalCoinWeekDeposit, &P::setZEB_TotalCoinWeekDeposit},
        {"ZEB_MaxCoinDailyDeposit", 15000, &P::ZEB_MaxCoinDailyDeposit, &P::setZEB_MaxCoinDailyDeposit},
        {"ZEB_MaxCoinWeekDeposit", 15000, &P::ZEB_MaxCoinWeekDeposit, &P::setZEB_MaxCoinWeekDeposit},
        {"ZEB_LastDoll", 0, &P::ZEB_LastDoll, &P::setZEB_LastDoll},
        {"ZEB_LastVehicle", -1, &P::ZEB_LastVehicle, &P::setZEB_LastVehicle},
        {"ZEB_LastKit", -1, &P::ZEB_LastKit, &P::setZEB_LastKit},
        {"FA_HighestScore", 0, &P::FA_HighestScore, &P::setFA_HighestScore},
        {"AvatarId", 0, &P::AvatarId, &P::setAvatarId},
        {"AvatarFrameId", -1, &P::AvatarFrameId, &P::setAvatarFrameId},
        {"DailyRewardWeekCount", 0, &P::DailyRewardWeekCount, &P::setDailyRewardWeekCount},
        {"Best_Score_Map1", 0, &P::Best_Score_Map1, &P::setBest_Score_Map1},
        {"Best_Score_Map2", 0, &P::Best_Score_Map2, &P::setBest_Score_Map2},
        {"Best_Score_Map3", 0, &P::Best_Score_Map3, &P::setBest_Score_Map3},
        {"Best_Score_Map4", 0, &P::Best_Score_Map4, &P::setBest_Score_Map4},
        {"Editor_Lock", 0, &P::Editor_Lock, &P::setEditor_Lock},
    };
    struct FlagRow {
        const char* key;
        bool def;
        bool (P::*get)() const;
        void (P::*set)(bool);
    };
    // Flags are saved as the integers 0 and 1. The defaults matter here because a key that was not
    // written yet must read as its own default, not simply as false.
    const FlagRow flags[] = {
        {"NewDollActive", false, &P::NewDollActive, &P::setNewDollActive},
        {"NewVehicleActive", false, &P::NewVehicleActive, &P::setNewVehicleActive},
        {"NewKitActive", false, &P::NewKitActive, &P::setNewKitActive},
        {"NewPropActive", false, &P::NewPropActive, &P::setNewPropActive},
        {"Sound", true, &P::Sound, &P::setSound},
        {"Slow", true, &P::Slow, &P::setSlow},
        {"ZEB_OnlineBonus", false, &P::ZEB_OnlineBonus, &P::setZEB_OnlineBonus},
        {"ZEB_FreeSpin", false, &P::ZEB_FreeSpin, &P::setZEB_FreeSpin},
        {"ZEB_Achie", false, &P::ZEB_Achie, &P::setZEB_Achie},
        {"ZEB_DailyMissionChestActive", false, &P::ZEB_DailyMissionChestActive,
         &P::setZEB_DailyMissionChestActive},
        {"ZEB_DailyMissionCanReset", true, &P::ZEB_DailyMissionCanReset, &P::setZEB_DailyMissionCanReset},
        {"ZEB_AllowCheckRank", false, &P::ZEB_AllowCheckRank, &P::setZEB_AllowCheckRank},
        {"ZEB_DailyDepositCanTake", false, &P::ZEB_DailyDepositCanTake, &P::setZEB_DailyDepositCanTake},
        {"ZEB_WeekDepositCanTake", false, &P::ZEB_WeekDepositCanTake, &P::setZEB_WeekDepositCanTake},
        {"FirstTimeAvatarTutorial", true, &P::FirstTimeAvatarTutorial, &P::setFirstTimeAvatarTutorial},
        {"FirstTimeChangeName", true, &P::FirstTimeChangeName, &P::setFirstTimeChangeName},
        {"ZEB_NewDay", true, &P::ZEB_NewDay, &P::setZEB_NewDay},
        {"ZEB_FirstTimeDismount", true, &P::ZEB_FirstTimeDismount, &P::setZEB_FirstTimeDismount},
        {"ZEB_UnlockAllMaps", true, &P::ZEB_UnlockAllMaps, &P::setZEB_UnlockAllMaps},
        {"ZEB_OwnAllHeroes", true, &P::ZEB_OwnAllHeroes, &P::setZEB_OwnAllHeroes},
        {"ZEB_SpinAndGetDoll", true, &P::ZEB_SpinAndGetDoll, &P::setZEB_SpinAndGetDoll},
    };
    struct StringRow {
        const char* key;
        const char* def;
        std::string (P::*get)() const;
        void (P::*set)(std::string_view);
    };
    const StringRow strings[] = {
        {"DailyReward", "2017:12:20:-1", &P::DailyReward, &P::setDailyReward},
        {"CountryCode", "", &P::CountryCode, &P::setCountryCode},
        {"UserDisplayName", "", &P::UserDisplayName, &P::setUserDisplayName},
    };

    // Defaults first, on the untouched store; then distinct values, so two accessors crossed over
    // one key would show.
    for (const auto& row : ints)
        EXPECT_EQ((data.*row.get)(), row.def) << row.key;
    for (const auto& row : flags)
        EXPECT_EQ((data.*row.get)(), row.def) << row.key;
    for (const auto& row : strings)
        EXPECT_EQ((data.*row.get)(), row.def) << row.key;

    // The values run 1001, 1002 and so on, one per row, so a setter that writes another row's key
    // leaves a number that does not fit. The fallback -99 shows up when the expected key was not
    // written at all.
    int32_t value = 1000;
    for (const auto& row : ints) {
        (data.*row.set)(++value);
        EXPECT_EQ(prefs().getInt(row.key, -99), value) << row.key;
        EXPECT_EQ((data.*row.get)(), value) << row.key;
    }
    for (const auto& row : flags) {
        (data.*row.set)(!row.def);
        // Storing the opposite of the default makes sure the getter reads the store: a default of
        // true must leave 0 behind, a default of false must leave 1.
        EXPECT_EQ(prefs().getInt(row.key, -99), row.def ? 0 : 1) << row.key;
        EXPECT_EQ((data.*row.get)(), !row.def) << row.key;
    }
    for (const auto& row : strings) {
        // Texts with a form of their own get a well-formed value.
        const std::string text =
            std::string(row.key) == "DailyReward" ? "2026:3:14:2" : std::string("set ") + row.key;
        (data.*row.set)(text);
        EXPECT_EQ(prefs().getString(row.key, "?"), text) << row.key;
        EXPECT_EQ((data.*row.get)(), text) << row.key;
    }
    // The key carries a ZEB_ prefix that the accessor names lack. 4.5 has an exact binary form, so
    // plain equality is enough.
    data.setLastTimeFreeSpin(4.5f);
    EXPECT_EQ(prefs().getFloat("ZEB_LastTimeFreeSpin", -1), 4.5f);
    EXPECT_EQ(data.LastTimeFreeSpin(), 4.5f);
}

TEST_F(PlayerPersistentDataValues, AFlagIsTrueOnlyWhenStoredAsExactlyOne) {
    // The odd values are planted straight into the store, since the setter can only take a bool.
    // The default of Sound is true, so the false results come from the stored numbers and not from
    // a fallback.
    for (const auto& [stored, expected] :
         std::vector<std::pair<int32_t, bool>>{{1, true}, {2, false}, {-1, false}, {0, false}}) {
        prefs().setInt("Sound", stored);
        EXPECT_EQ(data.Sound(), expected) << stored;
    }
}

// Six is the highest count that is kept. Writing 7 stores 0 instead and makes the week deposit
// ready to take, so the setter touches a second key at that point.
TEST_F(PlayerPersistentDataValues, WeekDayCountPastSixEndsTheBankWeek) {
    data.setZEB_WeekDepositDayCount(6);
    EXPECT_EQ(data.ZEB_WeekDepositDayCount(), 6);
    EXPECT_FALSE(data.ZEB_WeekDepositCanTake());
    data.setZEB_WeekDepositDayCount(7);
    EXPECT_EQ(prefs().getInt("ZEB_WeekDepositDayCount", -1), 0);
    EXPECT_TRUE(data.ZEB_WeekDepositCanTake());
}

TEST_F(PlayerPersistentDataValues, ChestProgressRaisesItsEventAfterEachWriteAndLeavesTheChestFlag) {
    std::vector<int32_t> seen;
    // The handler reads the count back rather than taking an argument, so the list shows what was
    // stored at the moment of the event. Raised before the write, it would record 0, 1, 2, 3
    // instead of 1, 2, 3, 0.
    data.OnDailyMissionChestProgressChange.subscribe(
        [&] { seen.push_back(data.ZEB_DailyMissionChestProgressCount()); });
    data.setZEB_DailyMissionChestActive(true);
    for (int i = 0; i < 3; ++i)
        data.setZEB_DailyMissionChestProgressCount(data.ZEB_DailyMissionChestProgressCount() + 1);
    data.setZEB_DailyMissionChestProgressCount(0);
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 0}));
    EXPECT_TRUE(data.ZEB_DailyMissionChestActive());
}

TEST_F(PlayerPersistentDataValues, RewardMultiplierFollowsItsChances) {
    // The rate is used as the index, so slots 0 and 1 stay unused. The two ASSERT lines must come
    // before the increment, as a rate above 5 would write past the array.
    int counts[6] = {};
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const int32_t rate = data.ZEB_RateRewardCoin();
        ASSERT_GE(rate, 2);
        ASSERT_LE(rate, 5);
        ++counts[rate];
    }
    // With 20000 draws, 5 percent means 1000 hits and the margin allows 800 to 1200. The four
    // shares add up to 1.
    EXPECT_NEAR(counts[5] / double{kDraws}, 0.05, 0.01);
    EXPECT_NEAR(counts[4] / double{kDraws}, 0.05, 0.01);
    EXPECT_NEAR(counts[3] / double{kDraws}, 0.20, 0.02);
    EXPECT_NEAR(counts[2] / double{kDraws}, 0.70, 0.02);
}

// --- coins -----------------------------------------------------------------------------------

TEST_F(PlayerPersistentDataCoins, NegativeStoredBalanceReadsZeroAndIsRepaired) {
    // The negative balance is planted in the store directly because setCoin would turn it into 0
    // first.
    prefs().setInt("Coin", -40);
    LogCapture log;
    EXPECT_EQ(data.Coin(), 0);
    // The fallback of -1 tells a repaired key from an absent one: only a 0 that was really written
    // back passes.
    EXPECT_EQ(prefs().getInt("Coin", -1), 0);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(PlayerPersistentDataCoins, EveryWriteRaisesTheNewBalanceAfterStoringIt) {
    std::vector<std::pair<int32_t, int32_t>> seen;  // (event argument, balance read inside)
    // Reading the balance inside the handler proves the order: the pair matches only if the store
    // already holds the new value when the event is raised. The repeated 120 shows that an
    // unchanged balance is announced too.
    data.OnCoinChange.subscribe([&](int32_t coin) { seen.emplace_back(coin, data.Coin()); });
    data.setCoin(500);
    data.setCoin(120);
    data.setCoin(120);
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{500, 500}, {120, 120}, {120, 120}}));
}

TEST_F(PlayerPersistentDataCoins, OnlyARiseCountsAsEarned) {
    struct Case {
        int32_t before, after, gain;
    };
    const Case cases[] = {{100, 350, 250}, {350, 100, 0}, {100, 100, 0}, {0, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
        World w;
        P& d = *w.createObject("data")->addComponent<P>();
        Prefs& store = w.system<Storage>().prefs();
        // The starting balance goes into the store without setCoin, so it is not counted as earned
        // and the counters below hold the gain of the single write that follows.
        store.setInt("Coin", c.before);
        std::vector<std::pair<int32_t, int32_t>> reports;
        d.OnAchievementReport.subscribe(
            [&](int32_t id, int32_t amount) { reports.emplace_back(id, amount); });
        d.setCoin(c.after);
        // A write gives exactly one report, with id 7, even when nothing was gained. Going from
        // 350 to 100 must report 0, not -250, or spending would undo mission progress.
        EXPECT_EQ(reports, (std::vector<std::pair<int32_t, int32_t>>{{7, c.gain}}));
        // The same gain goes to the daily mission and to two avatar frame missions. The fallback
        // -1 means that a gain of 0 must still leave the key written.
        EXPECT_EQ(store.getInt("ZEBEarnCoin", -1), c.gain);
        EXPECT_EQ(store.getInt("ZEBOwnedCoin3", -1), c.gain);
        EXPECT_EQ(store.getInt("ZEBOwnedCoin4", -1), c.gain);
        EXPECT_EQ(d.Coin(), c.after);
    }
}

TEST_F(PlayerPersistentDataCoins, GainSkipsAClaimedFrameMissionOnly) {
    // Only frame mission 3 is claimed, so the 40 coins must pass it by and still reach mission 4
    // and the daily mission.
    data.ZEB_SetAFMissionDone(AvatarFrameMissionType::OwnedCoin, kMissionClaimed, 3);
    data.setCoin(40);
    EXPECT_EQ(data.ZEB_GetAFMissionProgressCount(AvatarFrameMissionType::OwnedCoin, 3), 0);
    EXPECT_EQ(data.ZEB_GetAFMissionProgressCount(AvatarFrameMissionType::OwnedCoin, 4), 40);
    EXPECT_EQ(data.ZEB_GetMissionProgressCount(DailyMissionType::EarnCoin), 40);
}

// The clamp has to come before both the write and the event, otherwise listeners would show -20
// while the store holds 0.
TEST_F(PlayerPersistentDataCoins, NegativeBalanceIsStoredAndAnnouncedAsZero) {
    data.setCoin(30);
    std::vector<int32_t> seen;
    data.OnCoinChange.subscribe([&](int32_t coin) { seen.push_back(coin); });
    LogCapture log;
    data.setCoin(-20);
    EXPECT_EQ(prefs().getInt("Coin", -1), 0);
    EXPECT_EQ(seen, std::vector<int32_t>{0});
}

TEST_F(PlayerPersistentDataCoins, CheckBuyTakesThePriceOnlyWhenTheBalanceCoversIt) {
    data.setCoin(100);
    int raised = 0;
    data.OnCoinChange.subscribe([&](int32_t) { ++raised; });
    // One coin short: a refused purchase must leave the balance alone and raise no event, so
    // listeners do not see a change that did not happen.
    EXPECT_FALSE(data.checkBuy(101));
    EXPECT_EQ(data.Coin(), 100);
    EXPECT_EQ(raised, 0);
    {
        LogCapture log;
        EXPECT_FALSE(data.checkBuy(-50));  // would be a gift, not a purchase
        EXPECT_EQ(log.lines.size(), 1u);
    }
    EXPECT_EQ(data.Coin(), 100);
    // A price equal to the balance is covered, leaving exactly 0, and the purchase raises the
    // single event counted here.
    EXPECT_TRUE(data.checkBuy(100));
    EXPECT_EQ(data.Coin(), 0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(data.ZEB_GetMissionProgressCount(DailyMissionType::EarnCoin), 100);  // the first 100 only
}

// --- owned items -----------------------------------------------------------------------------

TEST_F(PlayerPersistentDataItems, CountReadsOnlyWhatIsStored) {
    // The count works on the stored text and gives 0 while the key is absent, unlike
    // listShopItemOwned, which falls back to the default items.
    EXPECT_EQ(data.getCountShopItemOfType("LEVEL"), 0);  // level 0 is owned, but by default only
    data.unlockItem("DOLL3");
    // The first unlock writes the default items together with the new one. From then on LEVEL0 is
    // really stored, so the LEVEL count goes from 0 to 1 and DOLL matches both DOLL0 and DOLL3.
    EXPECT_EQ(prefs().getString("ShopItemOwned", ""), "LEVEL0-DOLL0-DOLL3");
    EXPECT_EQ(data.getCountShopItemOfType("LEVEL"), 1);
    EXPECT_EQ(data.getCountShopItemOfType("DOLL"), 2);
}

// The unlock adds its item without looking for it, so the raw count sees DOLL0 twice while the
// list drops the repeat. The next unlock starts from that cleaned list, and the stored text loses
// the duplicate again.
TEST_F(PlayerPersistentDataItems, UnlockingAnOwnedItemStoresItTwiceUntilTheNextUnlock) {
    data.unlockItem("DOLL0");
    EXPECT_EQ(prefs().getString("ShopItemOwned", ""), "LEVEL0-DOLL0-DOLL0");
    EXPECT_EQ(data.getCountShopItemOfType("DOLL0"), 2);
    EXPECT_EQ(data.listShopItemOwned(), (std::vector<std::string>{"LEVEL0", "DOLL0"}));
    data.unlockItem("KIT1");
    EXPECT_EQ(prefs().getString("ShopItemOwned", ""), "LEVEL0-DOLL0-KIT1");
}

TEST_F(PlayerPersistentDataItems, UnlockSetsTheFlagOfItsTypeAndAdvancesItsMissions) {
    struct Case {
        const char* item;
        const char* flag;  // nullptr: no new-item flag
        int32_t ownedMap, unlockHook;
    };
    // DOLL2 is the one row here that advances ZEBzUnlockHook4. DOLL20 is next to it to catch a
    // match by prefix, and LEVEL40 advances the owned-map mission but marks nothing as new.
    const Case cases[] = {
        {"DOLL3", "NewDollActive", 0, 0},  {"DOLL2", "NewDollActive", 0, 1},
        {"DOLL20", "NewDollActive", 0, 0}, {"VEHICLE6", "NewVehicleActive", 0, 0},
        {"KIT1", "NewKitActive", 0, 0},    {"PROP3", "NewPropActive", 0, 0},
        {"LEVEL40", nullptr, 1, 0},
    };
    const char* allFlags[] = {"NewDollActive", "NewVehicleActive", "NewKitActive", "NewPropActive"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The flags stay set once an item was unlocked, so a shared world would carry the marks of
        // earlier rows into this one.
        World w;
        P& d = *w.createObject("data")->addComponent<P>();
        Prefs& store = w.system<Storage>().prefs();
        d.unlockItem(c.item);
        // All four flags are checked for every item, so an unlock that also sets the mark of
        // another type fails. With a null c.flag the && stops before a string is built from it,
        // and 0 is expected.
        for (const char* flag : allFlags)
            EXPECT_EQ(store.getInt(flag, 0), c.flag && std::string(c.flag) == flag ? 1 : 0) << flag;
        EXPECT_EQ(store.getInt("ZEBOwnedMap1", 0), c.ownedMap);
        EXPECT_EQ(store.getInt("ZEBzUnlockHook4", 0), c.unlockHook);
        EXPECT_TRUE(d.hasShopItem(c.item, 0));
    }
}

TEST_F(PlayerPersistentDataItems, TextThatWouldBreakTheListIsRefused) {
    // The dash separates the stored entries, so "VEHICLE-1" would come back as "VEHICLE" and "1",
    // and the third text as two separate levels.
    for (const char* item : {"", "VEHICLE-1", "LEVEL1-LEVEL2"}) {
        SCOPED_TRACE(item);
        LogCapture log;
        data.unlockItem(item);
        EXPECT_EQ(log.lines.size(), 1u);
    }
    // The refusal must come before any effect: no list is written, and the third text, which
    // begins like a level, does not advance the owned-map mission.
    EXPECT_FALSE(prefs().hasKey("ShopItemOwned"));
    EXPECT_EQ(data.ZEB_GetAFMissionProgressCount(AvatarFrameMissionType::OwnedMap, 1), 0);
}

TEST_F(PlayerPersistentDataItems, OwnershipIsAnExactMatchUnlessUnlockAll) {
    // The doubled and trailing dashes make empty pieces, which are dropped on reading. DOLL10 is
    // there so that DOLL1 would be found by a prefix or substring search.
    prefs().setString("ShopItemOwned", "LEVEL0--DOLL10-");
    EXPECT_EQ(data.listShopItemOwned(), (std::vector<std::string>{"LEVEL0", "DOLL10"}));
    EXPECT_FALSE(data.hasShopItem("DOLL1", 1));
    EXPECT_FALSE(data.hasShopItem("doll10", 10));
    EXPECT_FALSE(data.hasShopItem("", 0));
    // UnlockAll changes only the answer of the ownership check. The stored text keeps even its
    // stray dashes, so the real purchases are still there once it is turned off.
    data.UnlockAll = true;
    EXPECT_TRUE(data.hasShopItem("PROP9", 9));
    EXPECT_EQ(prefs().getString("ShopItemOwned", ""), "LEVEL0--DOLL10-");  // nothing written
}

// --- best scores -----------------------------------------------------------------------------

TEST_F(PlayerPersistentDataScores, DefaultEntryReadsAsLevelZeroAndNewLevelsAppend) {
    // Level 0 already has 0 through the default entry, and only a strictly higher score is stored,
    // so the key does not appear yet.
    EXPECT_FALSE(data.setBestScore(0, 0));  // a tie stores nothing
    EXPECT_FALSE(prefs().hasKey("BestScore"));
    EXPECT_TRUE(data.setBestScore(3, 100));
    // The default entry is written along with the first real score, leading space included, just
    // as the default items are on a first unlock.
    EXPECT_EQ(prefs().getString("BestScore", ""), " 0:0-3:100");
    EXPECT_EQ(data.getBestScore(3), 100);
    EXPECT_EQ(data.getBestScore(4), 0);
}

TEST_F(PlayerPersistentDataScores, AHigherScoreReplacesTheEntryInPlace) {
    prefs().setString("BestScore", "1:50-2:70-3:10");
    EXPECT_FALSE(data.setBestScore(2, 70));
    EXPECT_FALSE(data.setBestScore(2, 69));
    EXPECT_EQ(prefs().getString("BestScore", ""), "1:50-2:70-3:10");
    // 71 beats the stored 70, and the entry is exchanged where it stands. The neighbours and the
    // order of the text stay the same.
    EXPECT_TRUE(data.setBestScore(2, 71));
    EXPECT_EQ(prefs().getString("BestScore", ""), "1:50-2:71-3:10");
}

TEST_F(PlayerPersistentDataScores, FirstEntryOfALevelCountsAndScoresPast32BitsKeep) {
    prefs().setString("BestScore", "5:40-5:90");
    // The first entry for a level decides, although a later one is higher. The write below
    // therefore replaces only the 40 and leaves 5:90, which stays without effect behind it.
    EXPECT_EQ(data.getBestScore(5), 40);
    // 3000000000 is above the int32_t maximum of 2147483647, so the score has to stay 64 bits wide
    // on the way into the text and back out.
    EXPECT_TRUE(data.setBestScore(5, 3'000'000'000));
    EXPECT_EQ(prefs().getString("BestScore", ""), "5:3000000000-5:90");
    EXPECT_EQ(data.getBestScore(5), 3'000'000'000);
}

TEST_F(PlayerPersistentDataScores, MalformedEntriesAreLoggedSkippedAndKept) {
    // Cut at the dashes this gives five entries, of which garbage, 2:x and 4:1:2 do not parse. "3:
    // 30 " does, since spaces around the number are accepted.
    prefs().setString("BestScore", "1:50-garbage-2:x-3: 30 -4:1:2");
    LogCapture log;
    EXPECT_EQ(data.getBestScore(3), 30);
    EXPECT_EQ(data.getBestScore(1), 50);
    EXPECT_EQ(data.getBestScore(2), 0);
    EXPECT_EQ(log.lines.size(), 3u);  // one line per read, however many bad entries
    // The broken 2:x does not count as an entry for level 2, so the score is appended and the
    // broken text stays as it was. Reading level 2 then skips it and finds the 8.
    EXPECT_TRUE(data.setBestScore(2, 8));
    EXPECT_EQ(prefs().getString("BestScore", ""), "1:50-garbage-2:x-3: 30 -4:1:2-2:8");
    EXPECT_EQ(data.getBestScore(2), 8);
}

// A negative number could not be read back in any case: its minus sign is the same character that
// separates entries, so "-1:10" would fall apart.
TEST_F(PlayerPersistentDataScores, NegativeLevelOrScoreIsRefused) {
    LogCapture log;
    EXPECT_FALSE(data.setBestScore(-1, 10));
    EXPECT_FALSE(data.setBestScore(1, -10));
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_FALSE(prefs().hasKey("BestScore"));
}

// --- missions --------------------------------------------------------------------------------

TEST_F(PlayerPersistentDataMissions, EachFamilyKeepsItsKeysAndWriteRule) {
    // The three mission families have different signatures, some with an id, so each row wraps its
    // calls in lambdas and the loop below can treat them alike.
    struct Case {
        const char* name;
        std::function<void(P&, int32_t)> addProgress;
        std::function<void(P&, int32_t)> setDone;
        std::function<int32_t(P&)> progress, done;
        const char* progressKey;
        const char* doneKey;
        bool claimedBlocks;  // a write once the state is 2 is ignored
        bool storesValue;    // progress := value instead of += value
    };
    using DM = DailyMissionType;
    using AF = AvatarFrameMissionType;
    using AM = AvatarMissionType;
    // Daily missions have no id, and they are the one family whose progress still moves after the
    // reward was claimed, so claimedBlocks is false.
    auto daily = [](DM t, const char* pk, const char* dk) {
        return Case{pk,
                    [t](P& d, int32_t v) { d.ZEB_SetMissionProgressCount(t, v); },
                    [t](P& d, int32_t v) { d.ZEB_SetMissionDone(t, v); },
                    [t](P& d) { return d.ZEB_GetMissionProgressCount(t); },
                    [t](P& d) { return d.ZEB_GetMissionDone(t); },
                    pk,
                    dk,
                    false,
                    false};
    };
    // The value comes before the id in the wrapped setters. Both are int32_t, so the compiler
    // would not notice if they were swapped.
    auto frame = [](AF t, int32_t id, const char* pk, const char* dk, bool stores) {
        return Case{pk,
                    [t, id](P& d, int32_t v) { d.ZEB_SetAFMissionProgressCount(t, v, id); },
                    [t, id](P& d, int32_t v) { d.ZEB_SetAFMissionDone(t, v, id); },
                    [t, id](P& d) { return d.ZEB_GetAFMissionProgressCount(t, id); },
                    [t, id](P& d) { return d.ZEB_GetAFMissionDone(t, id); },
                    pk,
                    dk,
                    true,
                    stores};
    };
    auto avatar = [](AM t, int32_t id, const char* pk, const char* dk) {
        return Case{pk,
                    [t, id](P& d, int32_t v) { d.ZEB_SetAMissionProgressCount(t, v, id); },
                    [t, id](P& d, int32_t v) { d.ZEB_SetAMissionDone(t, v, id); },
                    [t, id](P& d) { return d.ZEB_GetAMissionProgressCount(t, id); },
                    [t, id](P& d) { return d.ZEB_GetAMissionDone(t, id); },
                    pk,
                    dk,
                    true,
                    false};
    };
    // The keys are built from the member name and the id. The extra z in the avatar keys keeps
    // them apart from the frame keys, as both families have a Dismount, and the daily done key
    // carries no ZEB in front.
    const Case cases[] = {
        daily(DM::EarnCoin, "ZEBEarnCoin", "EarnCoinDone"),
        daily(DM::BreakBone, "ZEBBreakBone", "BreakBoneDone"),
        frame(AF::OwnedCoin, 3, "ZEBOwnedCoin3", "ZEBOwnedCoin3Done", false),
        frame(AF::Dismount, 0, "ZEBDismount0", "ZEBDismount0Done", false),
        frame(AF::TopHighestScore, 5, "ZEBTopHighestScore5", "ZEBTopHighestScore5Done", true),
        avatar(AM::Play, 10, "ZEBzPlay10", "ZEBzPlay10Done"),
        avatar(AM::UseSpearStickPow, 13, "ZEBzUseSpearStickPow13", "ZEBzUseSpearStickPow13Done"),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        P& d = *w.createObject("data")->addComponent<P>();
        Prefs& store = w.system<Storage>().prefs();
        EXPECT_EQ(c.progress(d), 0);
        EXPECT_EQ(c.done(d), 0);

        // A smaller second value tells the rules apart: adding gives 12, replacing gives 3, and
        // keeping the maximum would give 9.
        c.addProgress(d, 9);
        c.addProgress(d, 3);
        const int32_t expected = c.storesValue ? 3 : 12;
        EXPECT_EQ(store.getInt(c.progressKey, -1), expected);
        EXPECT_EQ(c.progress(d), expected);

        // Being claimable must not stop the counting. One more step gives 13, or 1 for the mission
        // that stores its value.
        c.setDone(d, kMissionClaimable);  // claimable still counts
        EXPECT_EQ(store.getInt(c.doneKey, -1), kMissionClaimable);
        c.addProgress(d, 1);
        const int32_t afterClaimable = c.storesValue ? 1 : 13;
        EXPECT_EQ(c.progress(d), afterClaimable);

        c.setDone(d, kMissionClaimed);
        EXPECT_EQ(c.done(d), kMissionClaimed);
        // After the claim the blocked families stay at 13 or 1, while the daily ones go on to 113.
        c.addProgress(d, 100);
        EXPECT_EQ(c.progress(d), c.claimedBlocks ? afterClaimable : afterClaimable + 100);
    }
}

TEST_F(PlayerPersistentDataMissions, DailyResetClearsProgressOnlyAndCountersSaturate) {
    data.ZEB_SetMissionProgressCount(DailyMissionType::DoFlip, 5);
    data.ZEB_SetMissionDone(DailyMissionType::DoFlip, kMissionClaimable);
    // The reset clears the count but not the done state, so a caller that starts a new day has to
    // set that separately with ZEB_SetMissionDone.
    data.ZEB_ResetDailyMission(DailyMissionType::DoFlip);
    EXPECT_EQ(data.ZEB_GetMissionProgressCount(DailyMissionType::DoFlip), 0);
    EXPECT_EQ(data.ZEB_GetMissionDone(DailyMissionType::DoFlip), kMissionClaimable);

    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The sum would be 5 above the maximum. It has to stop there, as a wrapped counter would turn
    // negative and lose the progress.
    data.ZEB_SetAMissionProgressCount(AvatarMissionType::Coin, kMax - 5, 12);
    data.ZEB_SetAMissionProgressCount(AvatarMissionType::Coin, 10, 12);
    EXPECT_EQ(data.ZEB_GetAMissionProgressCount(AvatarMissionType::Coin, 12), kMax);
}

TEST_F(PlayerPersistentDataMissions, AnUnknownTypeNamesNoMission) {
    LogCapture log;
    // 99 has no name, so no key can be formed from it: the write must be dropped with a log line
    // and the read must give 0.
    data.ZEB_SetAMissionProgressCount(static_cast<AvatarMissionType>(99), 4, 1);
    EXPECT_EQ(data.ZEB_GetAMissionProgressCount(static_cast<AvatarMissionType>(99), 1), 0);
    EXPECT_TRUE(prefs().keys().size() == 1u);  // only the free-spin mark written at creation
    EXPECT_FALSE(log.lines.empty());
}

TEST(PlayerPersistentDataTypes, MemberNamesAreTheSavedTexts) {
    // A comma follows each name, the last one too, so a name that came back empty would show as
    // two commas in a row.
    auto join = [](auto names) {
        std::string text;
        for (std::string_view n : names)
            text += std::string(n) + ",";
        return text;
    };
    std::vector<std::string_view> shop, daily, avatar, frame;
    // The loops fix the number behind each member as well as its name, so reordering an enum fails
    // here. A renamed member would change the keys and item texts that players already have saved.
    for (int i = 0; i <= 6; ++i)
        shop.push_back(toString(static_cast<SHOP_TYPE>(i)));
    for (int i = 0; i <= 5; ++i)
        daily.push_back(toString(static_cast<DailyMissionType>(i)));
    for (int i = 0; i <= 11; ++i)
        avatar.push_back(toString(static_cast<AvatarMissionType>(i)));
    for (int i = 0; i <= 6; ++i)
        frame.push_back(toString(static_cast<AvatarFrameMissionType>(i)));
    EXPECT_EQ(join(shop), "DOLL,VEHICLE,KIT,PROP,COIN,LEVEL,NONE,");
    EXPECT_EQ(join(daily), "EarnCoin,Online,Dismount,UseKit,DoFlip,BreakBone,");
    EXPECT_EQ(join(avatar),
              "Free,Dismount,Play,UnlockHook,CompleteAchievement,EarnCoinWithRageStick,UseSpearStickPow,Coin,"
              "Watch,ClaimWeekDeposit,OwnedAllMap,DailyReward,");
    EXPECT_EQ(join(frame), "None,Dismount,OwnedMap,ReachScore,OwnedCoin,TopHighestScore,DailyReward,");
    // 7 is one past the last member and gives an empty text.
    EXPECT_EQ(toString(static_cast<SHOP_TYPE>(7)), "");

    EXPECT_EQ(itemString(SHOP_TYPE::VEHICLE, 6), "VEHICLE6");
    EXPECT_EQ(itemString(SHOP_TYPE::LEVEL, 40), "LEVEL40");
    EXPECT_EQ(shopTypeFromString("KIT"), SHOP_TYPE::KIT);
    // Parsing is case-sensitive and stays within its own enum: "Coin" is an avatar mission but no
    // daily one, so the daily lookup gives nullopt.
    EXPECT_EQ(shopTypeFromString("kit"), std::nullopt);
    EXPECT_EQ(avatarFrameMissionTypeFromString("TopHighestScore"), AvatarFrameMissionType::TopHighestScore);
    EXPECT_EQ(dailyMissionTypeFromString("Coin"), std::nullopt);
    EXPECT_EQ(avatarMissionTypeFromString("Coin"), AvatarMissionType::Coin);
}

// --- lifetime --------------------------------------------------------------------------------

TEST(PlayerPersistentDataLifetime, FirstObjectRegistersSurvivesSceneLoadsAndResetsTheSpinMark) {
    // The scene is registered before it is loaded further down. It holds no player data object, so
    // the one found after the load must be the one that was kept.
    Scenes::add("test/player data next", [](World& w) { w.createObject("scenery"); });
    World world;
    Prefs& prefs = world.system<Storage>().prefs();
    // A mark left from an earlier run, which the first data object has to set back to 0 when it
    // registers.
    prefs.setFloat("ZEB_LastTimeFreeSpin", 12.5f);
    EXPECT_EQ(P::instance(), nullptr);

    GameObject* first = world.createObject("PlayerPersistentData");
    P* data = first->addComponent<P>();
    EXPECT_EQ(P::instance(), data);
    EXPECT_TRUE(first->persistent());
    EXPECT_EQ(prefs.getFloat("ZEB_LastTimeFreeSpin", -1), 0.0f);

    // A new value is planted after the first reset; otherwise the mark would be 0 in any case and
    // a second reset by the copy could not be seen.
    prefs.setFloat("ZEB_LastTimeFreeSpin", 3.0f);
    // Held through a Ref because the object is going to disappear: the Ref then tests false, where
    // a raw pointer would dangle.
    Ref<GameObject> second = world.createObject("PlayerPersistentData (copy)");
    second->addComponent<P>();
    world.runFrames(1);
    EXPECT_FALSE(second) << "a later copy destroys itself";
    EXPECT_EQ(P::instance(), data);
    EXPECT_EQ(prefs.getFloat("ZEB_LastTimeFreeSpin", -1), 3.0f) << "only the first resets the mark";

    ASSERT_TRUE(world.loadScene("test/player data next", true));
    world.runFrames(1);
    EXPECT_EQ(P::instance(), data);
    EXPECT_EQ(first->getComponent<P>(), data);

    world.destroy(first);
    // The frame lets the destruction take effect. The shared instance must be cleared with its
    // object, or the next data object would take itself for a copy and go away.
    world.runFrames(1);
    EXPECT_EQ(P::instance(), nullptr);
    P* next = world.createObject("PlayerPersistentData")->addComponent<P>();
    EXPECT_EQ(P::instance(), next);
}

TEST(PlayerPersistentDataLifetime, InstanceFindsAnObjectNotYetAwake) {
    World world;
    P* built = nullptr;
    {
        // While the scope is open the new component is not yet awake and has not registered
        // itself. The plain instance() therefore gives null, but the overload that takes the world
        // still finds it.
        World::BuildScope scope(world);
        built = world.createObject("PlayerPersistentData")->addComponent<P>();
        EXPECT_EQ(P::instance(), nullptr);
        EXPECT_EQ(P::instance(world), built);
    }
    // The first frame after the scope has closed finds the object awake: it is registered and
    // marked persistent, the same as one created outside a scope.
    world.runFrames(1);
    EXPECT_EQ(P::instance(), built);
    EXPECT_TRUE(built->gameObject().persistent());
}

// --- saved across runs -----------------------------------------------------------------------

TEST(PlayerPersistentDataReopen, ValuesSurviveAReopenOfTheStore) {
    TempFolder folder;
    {
        // The first world lives in its own block, so it is gone before the second one opens the
        // same folder, and what is read later can only come from disk.
        World world;
        world.system<Storage>().open(DataFolder(folder.path()));
        P& data = *world.createObject("PlayerPersistentData")->addComponent<P>();
        data.setCoin(250);
        data.unlockItem("VEHICLE6");
        ASSERT_TRUE(data.setBestScore(7, 4200));
        data.setSound(false);
        data.setUserDisplayName("Tumbler");
        data.ZEB_SetAFMissionProgressCount(AvatarFrameMissionType::ReachScore, 4200, 2);
        data.setLastTimeFreeSpin(9.0f);
        ASSERT_TRUE(data.WritePlayerPack({1, 3, 6, -1}));
    }
    World world;
    // The folder is opened before the data object is added, so the reset of the spin mark at
    // registration acts on the saved values and not on an empty store.
    world.system<Storage>().open(DataFolder(folder.path()));
    P& data = *world.createObject("PlayerPersistentData")->addComponent<P>();
    EXPECT_EQ(data.Coin(), 250);
    EXPECT_TRUE(data.hasShopItem("VEHICLE6", 6));
    EXPECT_EQ(data.getBestScore(7), 4200);
    EXPECT_FALSE(data.Sound());
    EXPECT_EQ(data.UserDisplayName(), "Tumbler");
    EXPECT_EQ(data.ZEB_GetAFMissionProgressCount(AvatarFrameMissionType::ReachScore, 2), 4200);
    // This was not set directly: it is the gain that setCoin(250) counted in the first run, so
    // side effects are saved along with the values.
    EXPECT_EQ(data.ZEB_GetMissionProgressCount(DailyMissionType::EarnCoin), 250);
    EXPECT_EQ(data.LastTimeFreeSpin(), 0.0f);  // reset as the new object registered
    EXPECT_EQ(data.PlayerPackDataList(), (std::vector<PlayerPackData>{{1, 3, 6, -1}}));
}

}  // namespace
}  // namespace ts::game
