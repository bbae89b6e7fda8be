// Unlock missions: what a finished run counts, the rewards of completion, the mission's text in
// the language packs, and the reward rows it puts on the tally's mission panel.
#include "game/run/unlock_mission.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/store/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/content/catalogue.h"
#include "game/data/player_persistent_data.h"
#include "game/game.h"
#include "game/menu/map_quest_item.h"
#include "game/run/game_flow_data.h"
#include "game/run/level.h"
#include "game/screens/endgame_ui_controller.h"
#include "tests/engine/store/test_support.h"

namespace ts::game {
namespace {

using store_test::LogCapture;

// The app's data objects, a level and the tally's screen, with pools of test items whose ids no
// real catalogue uses.
class Missions : public ::testing::Test {
protected:
    World world{3};
    PlayerPersistentData* player = nullptr;
    GameFlowData* flow = nullptr;
    Level* level = nullptr;
    EndgameUIController* tally = nullptr;

    // The order matters. Types are registered and the app's objects made before the level and the
    // screen are built, and the two data objects are looked up only after the first frame. The
    // pools are replaced last, so the test items are what the missions find.
    void SetUp() override {
        registerAll();
        ensureAppObjects(world);
        {
            World::BuildScope scope(world);
            level = world.createObject("level")->addComponent<Level>();
            GameObject* root = world.createObject("UIs");
            root->addComponent<Canvas>();
            tally = buildEndgameScreen(world, world.createObject("endgame", root));
        }
        world.runFrames(1);
        player = PlayerPersistentData::instance();
        flow = GameFlowData::instance();
        flow->dollPoolPrefab = {{"no-such-doll", 903, 0, "Test Doll"}};
        flow->vehiclePoolPrefab = {{"no-such-vehicle", 902, 0, "Test Car"}};
        flow->kitPoolPrefab = {{"no-such-kit", 901, 0, "Test Kit"}};
        // Two props share id 904 on purpose: a reward must give a row for each matching entry, not
        // just for the first.
        flow->propPoolPrefab = {{"no-such-prop", 904, 0, "Test Prop"},
                                {"no-such-prop", 904, 0, "Test Prop B"}};
        flow->levelList = {{"no-such-level", 907, 0, "Test Level"}};
        for (const char* name : {"doll903", "vehicle902", "kit901", "prop904", "level907"}) {
            // The picture registry is shared by the whole process while this set-up runs again for
            // each test, so a name is added only the first time. The pictures draw nothing; the
            // tests compare their names.
            if (!Pictures::contains(name))
                Pictures::add(name, {40, 40, 100, 0, 0, 0, 0, [](VectorCanvas&) {}});
        }
        flow->selectedLangpack = flow->langEN;
    }

    Prefs& prefs() { return world.system<Storage>().prefs(); }

    // Builds a mission with a single reward unless a second one is given. amount is the score to
    // beat and matters only to the score missions; requireTime is the count that completes the
    // mission.
    static UnlockMission mission(MissionType type, int requireTime, SHOP_TYPE first, int firstId,
                                 SHOP_TYPE second = SHOP_TYPE::NONE, int secondId = 0, int amount = 0) {
        UnlockMission m;
        m.missionType = type;
        m.amount = amount;
        m.requireTime = requireTime;
        m.unlockTypeFirst = first;
        m.unlockSIDFirst = firstId;
        m.unlockTypeSecond = second;
        m.unlockSIDSecond = secondId;
        return m;
    }
};

TEST_F(Missions, DerivedKeysAndItemStrings) {
    UnlockMission m = mission(MissionType::Play, 2, SHOP_TYPE::COIN, 500, SHOP_TYPE::DOLL, 5);
    // The key is made from the first reward's type and id alone. The mission's type, its target
    // and its second reward play no part, so missions can share a key.
    EXPECT_EQ(m.prefKey(), "UnlockMission:COIN:500");
    EXPECT_EQ(m.itemString(), "COIN500");
    EXPECT_EQ(m.itemStringSecond(), "DOLL5");
    m.unlockTypeSecond = SHOP_TYPE::NONE;
    EXPECT_EQ(m.itemStringSecond(), "None");

    // A Play mission counts one for each run, whatever the other arguments are: one of two is not
    // done, two of two is.
    m.AddUnlock(0, false, 0, 0, 0, 0);
    EXPECT_FALSE(m.doneMission());
    m.AddUnlock(0, false, 0, 0, 0, 0);
    EXPECT_TRUE(m.doneMission());
    EXPECT_TRUE(m.hasItemUnlocked());
    // Done and seen are separate. Finishing the mission leaves this flag unset until something
    // sets it, and it is stored as 1 under the mission's own key with ZEB_ in front.
    EXPECT_FALSE(m.ZEB_MissionDone());
    m.setZEB_MissionDone(true);
    EXPECT_EQ(prefs().getInt("ZEB_UnlockMission:COIN:500", 0), 1);
    EXPECT_TRUE(m.ZEB_MissionDone());
    prefs().setInt("ZEB_UnlockMission:COIN:500", 2);  // only 1 counts as seen
    EXPECT_FALSE(m.ZEB_MissionDone());
}

// Each row is one finished run with the progress it should add. The rows come in pairs where they
// can, one that just misses and one that just counts, and the misses carry values that would
// satisfy another mission type, so a mix-up of arguments shows.
TEST_F(Missions, WhatARunCountsForEachMissionType) {
    struct Case {
        MissionType type;
        std::int64_t score;
        bool vehicle;
        int setProp, useKit, flips;
        int added;
    };
    // Score missions have 5000 to beat.
    const Case cases[] = {
        {MissionType::None, 99999, true, 1, 1, 9, 0},
        {MissionType::Score, 5000, false, 0, 0, 0, 0},  // a tie does not beat it
        {MissionType::Score, 5001, false, 0, 0, 0, 1},
        {MissionType::ScoreWithVehicle, 5001, false, 0, 0, 0, 0},
        {MissionType::ScoreWithVehicle, 5000, true, 0, 0, 0, 0},
        {MissionType::ScoreWithVehicle, 5001, true, 0, 0, 0, 1},
        {MissionType::SetPropAndPlay, 0, false, 0, 1, 0, 0},
        {MissionType::SetPropAndPlay, 0, false, 1, 0, 0, 1},
        {MissionType::UseKit, 0, false, 1, 0, 0, 0},
        {MissionType::UseKit, 0, false, 0, 1, 0, 1},
        {MissionType::DriveVehicle, 99999, false, 1, 1, 0, 0},
        {MissionType::DriveVehicle, 0, true, 0, 0, 0, 1},
        {MissionType::Play, 0, false, 0, 0, 0, 1},
        {MissionType::DoFlip, 0, false, 0, 0, 4, 4},
        {MissionType::DoFlip, 0, false, 0, 0, 0, 1},  // a run without a flip still counts one
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << id);
        // Each case counts under its own reward, far from completion.
        UnlockMission m = mission(c.type, 100, SHOP_TYPE::COIN, 1000 + id++, SHOP_TYPE::NONE, 0, 5000);
        m.AddUnlock(c.score, c.vehicle, c.setProp, c.useKit, 0, c.flips);
        EXPECT_EQ(m.progress(), c.added);
    }
}

// The count goes 4, then 5, because a run without flips still adds one, then 10. The reward and
// the completion event must wait for the third run, which lands exactly on the requirement.
TEST_F(Missions, FlipsAddUpAcrossRunsToComplete) {
    UnlockMission m = mission(MissionType::DoFlip, 10, SHOP_TYPE::DOLL, 3);
    int completed = 0;
    m.OnCompleteUnlockMission.subscribe([&](SHOP_TYPE, int) { ++completed; });
    m.AddUnlock(0, false, 0, 0, 0, 4);
    m.AddUnlock(0, false, 0, 0, 0, 0);
    EXPECT_EQ(m.progress(), 5);
    EXPECT_FALSE(m.doneMission());
    EXPECT_FALSE(player->hasShopItem("DOLL3", 3));
    m.AddUnlock(0, false, 0, 0, 0, 5);
    EXPECT_EQ(m.progress(), 10);
    EXPECT_TRUE(m.doneMission());
    EXPECT_TRUE(player->hasShopItem("DOLL3", 3));
    EXPECT_EQ(completed, 1);
}

// Nothing stops a finished mission from paying again. From 100 coins the first run adds 500 and
// 250 to give 850, and the second adds the same 750 to give 1600.
TEST_F(Missions, CompletionGrantsBothRewardsAndEveryLaterRunGrantsThemAgain) {
    prefs().setInt("Coin", 100);
    UnlockMission m = mission(MissionType::Play, 1, SHOP_TYPE::COIN, 500, SHOP_TYPE::COIN, 250);
    std::vector<std::pair<SHOP_TYPE, int>> events;
    m.OnCompleteUnlockMission.subscribe([&](SHOP_TYPE t, int id) { events.emplace_back(t, id); });

    m.AddUnlock(0, false, 0, 0, 0, 0);
    EXPECT_EQ(player->Coin(), 850);
    m.AddUnlock(0, false, 0, 0, 0, 0);
    EXPECT_EQ(player->Coin(), 1600);
    // One event for each completed run, and it names the first reward only; the second reward of
    // 250 is granted without an event of its own.
    EXPECT_EQ(events,
              (std::vector<std::pair<SHOP_TYPE, int>>{{SHOP_TYPE::COIN, 500}, {SHOP_TYPE::COIN, 500}}));
    // Coin rewards are also entered as owned items, under the same type-and-number string that
    // dolls and levels use.
    EXPECT_TRUE(player->hasShopItem("COIN500", 500));
    EXPECT_TRUE(player->hasShopItem("COIN250", 250));

    // The balance is held at the top rather than wrapped.
    prefs().setInt("Coin", std::numeric_limits<std::int32_t>::max() - 10);
    // With 10 left below the 32-bit maximum, the 750 coins do not fit; a wrapped sum would leave
    // the player with a negative balance.
    m.AddUnlock(0, false, 0, 0, 0, 0);
    EXPECT_EQ(player->Coin(), std::numeric_limits<std::int32_t>::max());

    // An item reward with a level as the second: both owned, no coins.
    prefs().setInt("Coin", 0);
    UnlockMission items = mission(MissionType::Play, 1, SHOP_TYPE::VEHICLE, 2, SHOP_TYPE::LEVEL, 6);
    items.AddUnlock(0, false, 0, 0, 0, 0);
    EXPECT_TRUE(player->hasShopItem("VEHICLE2", 2));
    EXPECT_TRUE(player->hasShopItem("LEVEL6", 6));
    EXPECT_EQ(player->Coin(), 0);
}

// play and flips both count under KIT 2, although their types and second rewards differ, so one
// run of play and three flips make 4 for both. The mission for KIT 3 has a key of its own and
// stays at 0.
TEST_F(Missions, MissionsWithTheSameFirstRewardShareOneCount) {
    UnlockMission play = mission(MissionType::Play, 5, SHOP_TYPE::KIT, 2);
    UnlockMission flips = mission(MissionType::DoFlip, 5, SHOP_TYPE::KIT, 2, SHOP_TYPE::COIN, 100);
    UnlockMission other = mission(MissionType::Play, 5, SHOP_TYPE::KIT, 3);
    play.AddUnlock(0, false, 0, 0, 0, 0);
    flips.AddUnlock(0, false, 0, 0, 0, 3);
    EXPECT_EQ(play.progress(), 4);
    EXPECT_EQ(flips.progress(), 4);
    EXPECT_EQ(other.progress(), 0);
}

TEST_F(Missions, TextFollowsTheLanguagePackWithProgress) {
    struct Case {
        MissionType type;
        const char* en;
        const char* de;
    };
    // The German texts put the count in the middle of the sentence, so the numbers have to be
    // filled in by the pack's own pattern and not tacked onto an English word order. A type
    // outside the enum falls back to the same text as None.
    const Case cases[] = {
        {MissionType::Score, "Score more than 3000 points in a run ×4 (2/4)",
         "Erziele 4-mal mehr als 3000 Punkte in einem Lauf (2/4)"},
        {MissionType::ScoreWithVehicle, "Score more than 3000 points on a vehicle ×4 (2/4)",
         "Erziele 4-mal mehr als 3000 Punkte mit einem Fahrzeug (2/4)"},
        {MissionType::SetPropAndPlay, "Place props and launch ×4 (2/4)",
         "Stelle Objekte auf und starte 4-mal (2/4)"},
        {MissionType::UseKit, "Use a kit ×4 (2/4)", "Setze 4-mal eine Ausrüstung ein (2/4)"},
        {MissionType::DriveVehicle, "Launch on a vehicle ×4 (2/4)", "Starte 4-mal mit einem Fahrzeug (2/4)"},
        {MissionType::Play, "Launch ×4 (2/4)", "Starte 4-mal (2/4)"},
        {MissionType::DoFlip, "Do 4 flips (2/4)", "Schaffe 4 Saltos (2/4)"},
        {MissionType::None, "No Data", "Keine Daten"},
        {static_cast<MissionType>(42), "No Data", "Keine Daten"},
    };
    UnlockMission m = mission(MissionType::None, 4, SHOP_TYPE::PROP, 1, SHOP_TYPE::NONE, 0, 3000);
    // Writes the progress straight into the prefs instead of playing runs. The key depends on the
    // reward and not on the type, so this one stored 2 serves each case as missionType changes
    // below.
    prefs().setInt(m.prefKey(), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        m.missionType = c.type;
        flow->selectedLangpack = flow->langEN;
        EXPECT_EQ(m.ToString(), c.en);
        // The level's description of a mission must be the same text that the mission gives
        // itself.
        EXPECT_EQ(level->GetMissionDesc(m), c.en);
        flow->selectedLangpack = flow->langGER;
        EXPECT_EQ(m.ToString(), c.de);
    }
}

// What a player would read off one reward row. The defaulted equality lets whole lists be compared
// at once, including their order and length.
struct Row {
    std::string name, picture, amount;
    bool operator==(const Row&) const = default;
};

// Lets the test framework print rows readably when two lists differ.
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{" << r.name << ", " << r.picture << ", '" << r.amount << "'}";
}

TEST_F(Missions, RewardRowsComeFromTheMatchingPool) {
    struct Case {
        SHOP_TYPE first;
        int firstId;
        SHOP_TYPE second;
        int secondId;
        std::vector<Row> rows;
    };
    // Expected rows stand in reward order, the first reward's before the second's. Only coin rows
    // carry an amount; items leave it blank.
    const Case cases[] = {
        {SHOP_TYPE::DOLL, 903, SHOP_TYPE::NONE, 0, {{"Test Doll", "doll903", ""}}},
        {SHOP_TYPE::VEHICLE,
         902,
         SHOP_TYPE::KIT,
         901,
         {{"Test Car", "vehicle902", ""}, {"Test Kit", "kit901", ""}}},
        // Every pool entry with the id gets a row; an id the pool lacks gets none.
        {SHOP_TYPE::PROP,
         904,
         SHOP_TYPE::DOLL,
         1,
         {{"Test Prop", "prop904", ""}, {"Test Prop B", "prop904", ""}}},
        {SHOP_TYPE::LEVEL,
         907,
         SHOP_TYPE::COIN,
         750,
         {{"Test Level", "level907", ""}, {"Coin", "gold", "750"}}},
        {SHOP_TYPE::COIN, 500, SHOP_TYPE::NONE, 0, {{"Coin", "gold", "500"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << itemString(c.first, c.firstId));
        // Closes the panel left open by the case before, which empties its row list, so the rows
        // read below come from this mission alone.
        tally->OnCloseButton();
        level->ShowMissionReward(mission(MissionType::Play, 1, c.first, c.firstId, c.second, c.secondId));
        std::vector<Row> rows;
        for (const Ref<MapQuestItem>& item : tally->mapQuestItemList) {
            rows.push_back(
                {item->itemName->text(), item->itemSprite->pictureName(), item->coinAmount->text()});
        }
        EXPECT_EQ(rows, c.rows);
    }
    tally->OnCloseButton();
    // A mission of type None puts up no rows even though both of its rewards are filled in and
    // doll 903 is in the pool.
    level->ShowMissionReward(mission(MissionType::None, 1, SHOP_TYPE::DOLL, 903, SHOP_TYPE::COIN, 10));
    EXPECT_TRUE(tally->mapQuestItemList.empty());
}

TEST_F(Missions, TheCoinRowReadsItsAmountBackOnlyWithABlankCoinamount) {
    // The rest of the test rests on this: with a blank entry in the pack the row's text is just
    // the number, and so it can be read back as one.
    ASSERT_EQ(flow->text("coinamount"), "");
    level->ShowMissionReward(mission(MissionType::Play, 1, SHOP_TYPE::COIN, 500));
    ASSERT_EQ(tally->mapQuestItemList.size(), 1u);
    EXPECT_EQ(tally->mapQuestItemList[0]->coinAmount->text(), "500");
    tally->OnCloseButton();

    // A pack that puts a word there no longer reads back: one log line, and the row keeps the id.
    flow->selectedLangpack["coinamount"] = "coins";
    // Starts listening only now, so the exact count of one line below covers this call and not the
    // set-up or the first, quiet row.
    LogCapture log;
    level->ShowMissionReward(mission(MissionType::Play, 1, SHOP_TYPE::COIN, 500));
    ASSERT_EQ(tally->mapQuestItemList.size(), 1u);
    EXPECT_EQ(tally->mapQuestItemList[0]->coinAmount->text(), "500");
    ASSERT_EQ(log.lines.size(), 1u);
    // The log line has to name the pack's key, so that whoever edits the pack can find the entry
    // to mend.
    EXPECT_NE(log.lines[0].find("coinamount"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace ts::game
