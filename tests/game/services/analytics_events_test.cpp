// Every analytics event the game logs for a player's action, seen in analytics.jsonl after it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/json.h"
#include "engine/store/storage.h"
#include "game/menu/level_item_ui.h"
#include "game/rewards/lucky_spin_ui.h"
#include "game/run/try_doll.h"
#include "game/screens/endgame_ui_controller.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// Reads the log from disk again on each call, so what it returns is the state of the file at that
// moment, oldest event first. With no file yet, the first getline fails and the list is empty,
// which lets a count start from zero before anything has been logged.
std::vector<std::string> events(World& world) {
    std::ifstream file(world.system<Storage>().data().dataPath() / "analytics.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);)
        names.push_back(Json::parse(line)["event"].get<std::string>());
    return names;
}

// One step of a table: `what` only labels a failure. `act` returns the name instead of the table
// holding it, so the expected event stands next to the call and the values that lead to it.
struct Action {
    const char* what;
    std::function<std::string(World&)> act;  // does it and returns the event it must log
};

// Runs the actions in order in the same world, so each one meets the state the ones before it
// left. Only the part of the log past the earlier count is compared: with 2 lines before and 3
// after, just the third is checked. An action that logs a second event fails as well as one that
// logs the wrong name.
void expectEach(World& world, const std::vector<Action>& actions) {
    for (const Action& a : actions) {
        SCOPED_TRACE(a.what);
        const size_t before = events(world).size();
        const std::string expected = a.act(world);
        const std::vector<std::string> after = events(world);
        // Fatal, because the range below starts at `before` and would begin past the end if the
        // log had become shorter. It leaves the function, so the remaining actions are not run.
        ASSERT_GT(after.size(), before);
        EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<std::ptrdiff_t>(before), after.end()),
                  std::vector<std::string>{expected});
    }
}

TEST(AnalyticsEvents, TheRunsActionsLogTheirEvents) {
    World world{3};
    GameController* gc = test::openGameplay(world);
    // The lambdas below use `gc` without checking it, so a null has to end the test here.
    ASSERT_NE(gc, nullptr);
    expectEach(world, {
                          {"a hero doll for the run",
                           [&](World&) {
                               // The number at the end of the expected name is the first argument:
                               // 4 gives play_hero_4.
                               gc->createDoll(4, true);
                               return std::string("play_hero_4");
                           }},
                          {"the mini-map toggled",
                           [&](World&) {
                               gc->OnViewMapButton();
                               return std::string("view_mini_map");
                           }},
                          {"a hero trial advert asked for",
                           [&](World& w) {
                               TryDoll* trial = w.findObjectOfType<TryDoll>(true);
                               EXPECT_NE(trial, nullptr);
                               // Sets the count to zero before the press, so the event expected is
                               // the advert's and does not depend on the count the scene started
                               // with.
                               trial->todayLeft = 0;
                               trial->OnTryButton();
                               return std::string("watch_free_trial_hero");
                           }},
                          {"the tally's coin advert asked for",
                           [&](World& w) {
                               EndgameUIController* tally = w.findObjectOfType<EndgameUIController>(true);
                               EXPECT_NE(tally, nullptr);
                               tally->X2Coin();
                               return std::string("watch_get_more_coin_end_game");
                           }},
                      });
}

TEST(AnalyticsEvents, TheMenusActionsLogTheirEvents) {
    World world{3};
    MenuUIController* menu = test::openMenu(world);
    ASSERT_NE(menu, nullptr);
    menu->ShowLevels();  // its rows are made when the list first opens
    // Also keeps the opening of the list out of the comparison: whatever it logs is already in the
    // file when expectEach takes its first count.
    world.runFrames(1);
    expectEach(world, {
                          {"a level row clicked",
                           [&](World& w) {
                               LevelItemUI* row = w.findObjectOfType<LevelItemUI>(true);
                               EXPECT_NE(row, nullptr);
                               // Overwrites the id so that the result does not depend on which row
                               // the search found. A single digit is padded in the event's name: 3
                               // gives play_level_03.
                               row->id = 3;
                               row->clickItem();
                               return std::string("play_level_03");
                           }},
                          {"a level's free-trial advert asked for",
                           [&](World& w) {
                               LevelItemUI* row = w.findObjectOfType<LevelItemUI>(true);
                               // A two-digit id is written as it is, without padding. The name is
                               // compared letter by letter, so "trail" has to stay spelled this
                               // way here as long as the game logs it so.
                               row->id = 12;
                               row->watchVideoFreeTrial();
                               return std::string("trail_level_12");
                           }},
                          {"a lucky-spin advert asked for",
                           [&](World& w) {
                               LuckySpinUI* spin = w.findObjectOfType<LuckySpinUI>(true);
                               EXPECT_NE(spin, nullptr);
                               spin->WatchVideoFreeSpin();
                               return std::string("watch_video_spin");
                           }},
                      });
}

}  // namespace
}  // namespace ts::game
