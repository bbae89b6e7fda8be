// The login calendar: the day check and its new-day actions, the week wrap, the three weekly
// schedules and their loader, collecting, and the bank limits a new day raises.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/wall_clock.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/player_persistent_data.h"
#include "game/rewards/daily_reward_ui.h"
#include "game/rewards/login_item.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"
#include "tests/game/gameplay_world.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// Drives the login calendar through a real menu on a frozen clock. A test seeds the player's
// stored stamp and flags, opens the menu so that the day check runs, then reads the order, the
// grants and the panel. The stamp carries state from one visit to the next: collecting writes it,
// and a later visit compares it with the clock's local date. Seeding therefore has to come before
// open(). The last tests leave the menu flow and feed the schedule loader and the stamp parser
// directly.
constexpr std::int64_t kDay = 86400;
// Stamps hold local dates, and midday UTC falls on the same date in zones less than twelve hours
// from UTC.
constexpr std::int64_t kNoon = 1'766'664'000;  // 25 December 2025, midday UTC

// Builds the text a collected reward would have stored at that moment. The order counts from zero
// within the week, so 0 is day one and 6 is the seventh day.
std::string stampOf(std::int64_t when, int order) {
    const WallClock::Date d = WallClock::localOf(when);
    return toString(LoginStamp{d.year, d.month, d.day, order});
}

// Prepares the player without opening the menu, so a test can set up an earlier login first. The
// clock is frozen before the app's objects are made, which keeps the real date out of the day
// check.
struct CalendarWorld {
    World world;
    CalendarWorld() {
        world.system<AppInfo>().language = "en";
        world.system<WallClock>().freeze(kNoon);
        registerAll();
        ensureAppObjects(world);
    }
    PlayerPersistentData& player() { return *PlayerPersistentData::instance(world); }
    // Opens the menu (a fresh calendar and day check) and returns the calendar.
    DailyRewardUI& open() {
        test::openMenu(world);
        // Looked up again after each opening, because the calendar is a fresh object every time
        // and a reference from an earlier visit must not be reused.
        DailyRewardUI* daily = world.findObjectOfType<DailyRewardUI>();
        EXPECT_TRUE(daily);
        return *daily;
    }
    // A panel that does not exist counts as not shown, the same as an inactive one.
    bool shown() {
        GameObject* p = world.find("panelDailyLogin");
        return p && p->activeInHierarchy();
    }
    // Raises the click directly, then runs one frame for its effects. The named object must exist
    // and carry a Button, as neither is checked here.
    void tap(const std::string& name) {
        world.find(name)->getComponent<Button>()->onClick.raise();
        world.runFrames(1);
    }
    // The day and the reward a cell of the calendar shows.
    std::string dayOf(int cell) { return calendar().listLoginItem[static_cast<size_t>(cell)]->lbDay->text(); }
    std::string rewardOf(int cell) {
        return calendar().listLoginItem[static_cast<size_t>(cell)]->lbCoin->text();
    }
    DailyRewardUI& calendar() { return *world.findObjectOfType<DailyRewardUI>(); }
};

TEST(DailyReward, FirstStartOpensDayOneGrantsASpinAndCollectingStoresTodayOnce) {
    CalendarWorld w;
    DailyRewardUI& daily = w.open();
    PlayerPersistentData& player = w.player();
    EXPECT_TRUE(w.shown());
    EXPECT_EQ(daily.checkOrder, 0);
    EXPECT_EQ(player.Spin(), 1);
    EXPECT_EQ(player.ZEB_TodayFreeTrial(), 2);
    EXPECT_EQ(w.dayOf(0), "Today");
    EXPECT_EQ(w.dayOf(3), "Day 4");
    // Copied from the loaded schedule, so the coin checks below follow the shipped amount; only
    // the type, Coin, is fixed by the next line.
    const DailyReward first = daily.drList[0].drRewards[0];
    ASSERT_EQ(first.drType, DailyRewardType::Coin);
    EXPECT_EQ(w.rewardOf(0), "+ " + std::to_string(first.value));
    EXPECT_TRUE(w.world.find("x2RewardButton")->activeInHierarchy());
    Prefs& prefs = w.world.system<Storage>().prefs();
    EXPECT_TRUE(GameData::GetAllowWriteBestScore(prefs, 40));

    // Read after the menu opened, so the difference below is the collected reward alone.
    const int coins = player.Coin();
    w.tap("CollectReward");
    EXPECT_EQ(player.Coin(), coins + first.value);
    EXPECT_EQ(player.DailyReward(), stampOf(kNoon, 0));
    EXPECT_FALSE(w.shown());

    // The same day again: no calendar, no second spin; later that evening neither.
    w.world.system<WallClock>().advance(3600 * 5);
    w.open();
    EXPECT_FALSE(w.shown());
    EXPECT_EQ(player.Spin(), 1);
}

TEST(DailyReward, NewDayActionsRunAgainUntilCollectedAndSkippedDaysDoNotSkipTheCycle) {
    CalendarWorld w;
    // Order 2 was collected last, so the next is 2 + 1 = 3, however many days lie between.
    // Counting calendar days instead would give 2 + 4 = 6.
    w.player().setDailyReward(stampOf(kNoon - 4 * kDay, 2));  // three days skipped
    // This value and the two after it are set to the opposite of what a new day leaves, so the
    // checks below can pass only if the day check wrote them.
    GameData::SetAllowWriteBestScore(w.world.system<Storage>().prefs(), 7, false);
    GameData::setAllowUpdateAccountInfo(w.world.system<Storage>().prefs(), false);
    w.player().setZEB_TodayFreeTrial(0);
    EXPECT_EQ(w.open().checkOrder, 3);
    EXPECT_EQ(w.player().Spin(), 1);
    EXPECT_EQ(w.player().ZEB_TodayFreeTrial(), 2);
    EXPECT_TRUE(GameData::GetAllowWriteBestScore(w.world.system<Storage>().prefs(), 7));
    EXPECT_TRUE(GameData::AllowUpdateAccountInfo(w.world.system<Storage>().prefs()));
    // Closed without collecting: the next menu visit is a new day again, on the same order.
    w.tap("HideGift");
    // Hiding the panel leaves the old stamp in place, so the order is again 2 + 1 = 3, and the
    // new-day actions run a second time, which brings the spins to 2.
    EXPECT_EQ(w.open().checkOrder, 3);
    EXPECT_TRUE(w.shown());
    EXPECT_EQ(w.player().Spin(), 2);
}

TEST(DailyReward, ClockSetBackShowsNothingUntilTheStoredDayHasPassed) {
    CalendarWorld w;
    w.open();
    w.tap("CollectReward");
    // The stored day now lies one day ahead of the clock. That must not count as a new day,
    // although the two dates differ.
    w.world.system<WallClock>().freeze(kNoon - kDay);
    w.open();
    EXPECT_FALSE(w.shown());
    w.world.system<WallClock>().freeze(kNoon + kDay);
    EXPECT_EQ(w.open().checkOrder, 1);
    EXPECT_TRUE(w.shown());
    // One spin came from the first visit and one from this one; the visit with the clock set back
    // granted none.
    EXPECT_EQ(w.player().Spin(), 2);
}

TEST(DailyReward, WeekWrapStartsTheRankFramesOverKeepsFrameEightAndCountsWeeksUpToTwo) {
    // (weeks before, weeks after): the schedule of the new week is the one shown.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {2, 2}};
    // A new world per row keeps one row's missions and week count out of the next.
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        CalendarWorld w;
        PlayerPersistentData& player = w.player();
        // Order 6, the seventh day, was collected yesterday, so today wraps to order 0 and a new
        // week begins.
        player.setDailyReward(stampOf(kNoon - kDay, 6));
        player.setDailyRewardWeekCount(before);
        // Set to true so that the wrap has something to clear; the seventh day is what turns it
        // on.
        player.setZEB_AllowCheckRank(true);
        // Frames 5, 6 and 7 get non-zero progress and done values, so the zeros checked below can
        // come only from the reset. Frame 8 belongs to another mission type and must keep its 2.
        for (int id : {5, 6, 7}) {
            player.ZEB_SetAFMissionProgressCount(AvatarFrameMissionType::TopHighestScore, 3, id);
            player.ZEB_SetAFMissionDone(AvatarFrameMissionType::TopHighestScore, 1, id);
        }
        player.ZEB_SetAFMissionDone(AvatarFrameMissionType::DailyReward, 2, 8);
        DailyRewardUI& daily = w.open();
        EXPECT_EQ(daily.checkOrder, 0);
        EXPECT_EQ(player.DailyRewardWeekCount(), after);
        // The week count after the wrap is also the index into the schedules. From 1 it moves to 2
        // and shows drList[2]; from 2 it stays there, since a third step would run past the three
        // schedules.
        EXPECT_EQ(daily.checkCoin, daily.drList[static_cast<size_t>(after)].drRewards[0].value);
        EXPECT_FALSE(player.ZEB_AllowCheckRank());
        for (int id : {5, 6, 7}) {
            EXPECT_EQ(player.ZEB_GetAFMissionProgressCount(AvatarFrameMissionType::TopHighestScore, id), 0)
                << id;
            EXPECT_EQ(player.ZEB_GetAFMissionDone(AvatarFrameMissionType::TopHighestScore, id), 0) << id;
        }
        EXPECT_EQ(player.ZEB_GetAFMissionDone(AvatarFrameMissionType::DailyReward, 8), 2);
    }
    // The seventh day opens the weekly rank check.
    CalendarWorld w;
    // Order 5 yesterday makes today order 6, the last day of the week.
    w.player().setDailyReward(stampOf(kNoon - kDay, 5));
    EXPECT_EQ(w.open().checkOrder, 6);
    EXPECT_TRUE(w.player().ZEB_AllowCheckRank());
}

TEST(DailyReward, EveryRewardTypeIsGrantedAndMultipliedCoinsOnlyWithTheAdvert) {
    CalendarWorld w;
    DailyRewardUI& daily = w.open();
    PlayerPersistentData& player = w.player();
    // Reopens the gift, since collecting closes it, and then overwrites the type and value.
    // Setting them after OpenGift makes CollectReward see the test's values whatever the calendar
    // holds for today.
    const auto collect = [&](DailyRewardType t, int value) {
        daily.OpenGift();
        daily.drType = t;
        daily.checkCoin = value;
        daily.CollectReward();
    };
    collect(DailyRewardType::Vehicle, 3);
    // The item's key is the type's prefix followed by the value, so value 3 becomes VEHICLE3 with
    // id 3.
    EXPECT_TRUE(player.hasShopItem("VEHICLE3", 3));
    collect(DailyRewardType::Prop, 2);
    EXPECT_TRUE(player.hasShopItem("PROP2", 2));
    collect(DailyRewardType::Doll, 4);
    EXPECT_TRUE(player.hasShopItem("DOLL4", 4));
    collect(DailyRewardType::Avatar, 21);
    // Avatars and frames are not shop items: their grant is a done state of 2 on the daily reward
    // mission with that id.
    EXPECT_EQ(player.ZEB_GetAMissionDone(AvatarMissionType::DailyReward, 21), 2);
    collect(DailyRewardType::Frame, 8);
    EXPECT_EQ(player.ZEB_GetAFMissionDone(AvatarFrameMissionType::DailyReward, 8), 2);

    // 100 coins, multiplier 3: the advert that does not come grants nothing and leaves it open.
    daily.OpenGift();
    daily.drType = DailyRewardType::Coin;
    daily.checkCoin = 100;
    daily.rateReward = 3;
    const int coins = player.Coin();
    daily.CollectX2Reward();
    w.world.runFrames(2);
    EXPECT_EQ(player.Coin(), coins);
    EXPECT_TRUE(w.shown());
    // Calls the paying step directly, without an advert: 100 coins times rateReward 3 gives 300,
    // and the panel closes.
    daily.X2CollectReward();
    EXPECT_EQ(player.Coin(), coins + 300);
    EXPECT_FALSE(w.shown());
}

TEST(DailyReward, ANewDayRaisesTheBankLimits) {
    struct Case {
        int dailyCap, c, wantDaily, weekCap, wantWeek;
    };
    // The second argument is the order before today, so n is that order plus one: 2 gives 3 and -1
    // gives 0. With n = 3 the week limit becomes 18000, which fits 15000 + 3 * 1000. Weekly caps
    // of 19999 and 20000 sit on both sides of the point where the limit becomes 20000 instead. The
    // 40000 and 25000 caps come down to 35000 and 20000.
    const Case cases[] = {
        {26000, 2, 21000, 15000, 18000},  // n = 3
        {30000, 2, 32000, 19999, 18000},  {35000, 2, 35000, 20000, 20000}, {40000, 0, 35000, 25000, 20000},
        {15000, -1, 15000, 15000, 15000},  // the first day: n = 0, nothing to take yet
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dailyCap);
        CalendarWorld w;
        PlayerPersistentData& player = w.player();
        player.setZEB_MaxCoinDailyDeposit(k.dailyCap);
        player.setZEB_MaxCoinWeekDeposit(k.weekCap);
        // A non-zero deposit, so the zero checked at the end of the row shows that the call
        // emptied it.
        player.setZEB_CoinWeekDeposit(500);
        DailyRewardUI::raiseBankLimits(player, k.c);
        EXPECT_EQ(player.ZEB_MaxCoinDailyDeposit(), k.wantDaily);
        EXPECT_EQ(player.ZEB_MaxCoinWeekDeposit(), k.wantWeek);
        // In these rows only the first-day one stays at 15000, and it is the only one with nothing
        // to take.
        EXPECT_EQ(player.ZEB_DailyDepositCanTake(), k.wantDaily > 15000);
        EXPECT_EQ(player.ZEB_CoinWeekDeposit(), 0);
    }
    // The first day of a new cycle: the week's deposit becomes takeable, n is 0.
    CalendarWorld w;
    PlayerPersistentData& player = w.player();
    // Order 6 was the last day of the cycle, so n goes back to 0 rather than on to 7.
    DailyRewardUI::raiseBankLimits(player, 6);
    EXPECT_EQ(player.ZEB_WeekDepositDayCount(), 0);
    EXPECT_TRUE(player.ZEB_WeekDepositCanTake());
    EXPECT_EQ(player.ZEB_MaxCoinDailyDeposit(), 15000);
}

TEST(LoginSchedules, TheShippedWeeksUseEveryRewardTypeOnItemsTheCatalogueHas) {
    World world;
    test::openMenu(world);
    const GameFlowData& flow = *GameFlowData::instance();
    // Capturing starts after the menu has opened, so only warnings from the load below are
    // counted.
    ts::test::LogCapture log(LogLevel::Warning);
    const std::vector<DailyRewardList> weeks = loadLoginSchedules();
    EXPECT_TRUE(log.lines.empty());
    ASSERT_EQ(weeks.size(), 3u);
    std::set<DailyRewardType> used;
    for (const DailyRewardList& week : weeks) {
        ASSERT_EQ(week.drRewards.size(), 7u);
        for (const DailyReward& r : week.drRewards) {
            used.insert(r.drType);
            // Only vehicles, props and dolls point into a catalogue pool. Coins, avatars and
            // frames map to NONE and skip the pool check.
            const SHOP_TYPE t = r.drType == DailyRewardType::Vehicle ? SHOP_TYPE::VEHICLE
                                : r.drType == DailyRewardType::Prop  ? SHOP_TYPE::PROP
                                : r.drType == DailyRewardType::Doll  ? SHOP_TYPE::DOLL
                                                                     : SHOP_TYPE::NONE;
            if (t != SHOP_TYPE::NONE) {
                // The value must be a valid index into its pool. The cast turns a negative value
                // into a huge one, so it fails here as well.
                EXPECT_LT(static_cast<size_t>(r.value), flow.pool(t)->size()) << lowerName(r.drType);
            }
        }
    }
    // The six are coin, vehicle, prop, doll, avatar and frame; a schedule edit that drops the last
    // use of one fails here.
    EXPECT_EQ(used.size(), 6u);
}

TEST(LoginSchedules, RefusesAFileOfAnotherShapeNamingTheField) {
    const std::string day = R"({"type":"coin","value":100})";
    // Puts the given entry in the seventh place after six good days. Used as the third week, it
    // makes the expected field weeks[2][6], the last entry a loader reaches.
    const auto week = [&](const std::string& d6) {
        return "[" + day + "," + day + "," + day + "," + day + "," + day + "," + day + "," + d6 + "]";
    };
    const std::string ok = week(day);
    const std::pair<std::string, std::string> cases[] = {
        {"{\"weeks\":[" + ok + "," + ok + "]}", "\"weeks\""},
        {"{\"weeks\":[" + ok + "," + ok + ",[" + day + "]]}", "\"weeks[2]\""},
        {"{\"weeks\":[" + ok + "," + ok + "," + week(R"({"type":"gem","value":1})") + "]}",
         "weeks[2][6].type"},
        {"{\"weeks\":[" + ok + "," + ok + "," + week(R"({"type":"coin","value":0})") + "]}",
         "weeks[2][6].value"},
        {"{\"weeks\":[" + ok + "," + ok + "," + week(R"({"type":"avatar","value":3})") + "]}",
         "weeks[2][6].value"},
        {"{\"weeks\":[" + ok + "," + ok + "," + week(R"({"type":"frame","value":8,"x":1})") + "]}",
         "weeks[2][6].x"},
        {"{\"weeks\":[" + ok + "," + ok + "," + week(R"({"type":"doll","value":-1})") + "]}",
         "weeks[2][6].value"},
        {"[1]", "not an object"},
        {"{\"weeks\":", "login calendar"},
    };
    for (const auto& [text, field] : cases) {
        SCOPED_TRACE(text);
        ts::test::LogCapture log(LogLevel::Warning);
        EXPECT_FALSE(parseLoginSchedules(text, "w.json"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(field), std::string::npos) << log.lines[0];
    }
    // The same builder with nothing spoiled is accepted, so the refusals above come from the
    // changed part and not from the way the text is put together.
    EXPECT_TRUE(parseLoginSchedules("{\"weeks\":[" + ok + "," + ok + "," + ok + "]}", "w.json"));
}

TEST(LoginStamp, ReadsFourNumbersAndAnythingElseAsAFirstStart) {
    // A valid stamp must survive reading and writing unchanged.
    EXPECT_EQ(toString(parseLoginStamp("2024:3:7:2")), "2024:3:7:2");
    for (const char* bad :
         {"", "2024:3:7", "2024:3:7:2:1", "a:b:c:d", "2024:3:7:9", "2024:3:7:-2", "2024::7:1"}) {
        ts::test::LogCapture log(LogLevel::Warning);
        // The fallback has order -1, so the next order is -1 + 1 = 0, day one. Orders 9 and -2 lie
        // outside the range and lead to the same fallback, as do missing, extra and non-numeric
        // parts.
        EXPECT_EQ(toString(parseLoginStamp(bad)), "2017:12:20:-1") << bad;
        EXPECT_EQ(log.lines.size(), 1u) << bad;
    }
}

}  // namespace
}  // namespace ts::game
