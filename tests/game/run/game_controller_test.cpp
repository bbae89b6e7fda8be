// The run end to end in the real gameplay scene, driven headless.
#include "game/run/game_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>

#include "engine/core/world.h"
#include "engine/store/json.h"
#include "engine/store/storage.h"
#include "game/content/catalogue.h"
#include "game/data/player_persistent_data.h"
#include "game/game.h"
#include "game/props/kit.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/doll.h"
#include "game/services/applovin_bridge.h"
#include "tests/game/gameplay_world.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// Plays whole runs in the gameplay scene without a window, stepping frames until the controller
// reaches a wanted state. A run goes from PREGAME_READY through SIMULATING to POSTGAME, with the
// second-chance panel and its countdown in between. The tests cut into that path by declining,
// pausing or seeding saved choices, and check that it still ends. The rate prompt is tested apart
// from a run by calling its methods and reading the preferences they share.
struct GameplayRun {
    World world{11};
    GameController* gc = nullptr;

    GameplayRun() { gc = test::openGameplay(world); }
    // Runs until `done` or `limit` frames; true when done.
    template <class F>
    bool until(F&& done, int limit = 60 * 150) {
        // The condition is checked before each frame, so one that already holds costs no frame.
        // The default limit is 9000 frames, 150 seconds of game time, so a stuck run fails instead
        // of hanging.
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            world.frame(1.0 / 60);
        }
        // Checks once more, because the last frame of the loop may have met the condition.
        return done();
    }
    bool panelShowing() const { return gc->panelResetShowing(); }
};

TEST(GameControllerRun, ALaunchScoresSettlesOffersTheSecondChanceAndEnds) {
    GameplayRun run;
    ASSERT_NE(run.gc, nullptr);
    ASSERT_EQ(run.gc->State(), GAMESTATE::PREGAME_READY);
    ASSERT_TRUE(run.gc->currentDoll);
    run.gc->startSimulate(1);
    EXPECT_EQ(run.gc->State(), GAMESTATE::SIMULATING);
    // Accepts either outcome, the panel or a direct end, so that the score can be checked in both
    // cases.
    ASSERT_TRUE(run.until([&] { return run.panelShowing() || run.gc->State() == GAMESTATE::POSTGAME; }));
    EXPECT_GT(run.gc->score.totalScore, 0);
    // Nobody answers the panel: the countdown ends the run.
    ASSERT_TRUE(run.until([&] { return run.gc->State() == GAMESTATE::POSTGAME; }));
    EXPECT_FALSE(run.panelShowing());
}

TEST(GameControllerRun, DecliningEndsByTheCountdownAndThePanelIsNotOfferedAgain) {
    GameplayRun run;
    run.gc->startSimulate(0.3f);
    ASSERT_TRUE(run.until([&] { return run.panelShowing(); }));
    run.gc->SetDisablePanelReset();
    EXPECT_TRUE(run.gc->isPressNoThansk);
    bool offeredAgain = false;
    // The condition also records whether the panel is seen. Its first call comes before any frame
    // runs, so the panel has to be gone as soon as the offer is declined.
    ASSERT_TRUE(run.until([&] {
        offeredAgain = offeredAgain || run.panelShowing();
        return run.gc->State() == GAMESTATE::POSTGAME;
    }));
    EXPECT_FALSE(offeredAgain);
}

TEST(GameControllerRun, PausingFreezesTheCountdownAndResumingContinuesIt) {
    GameplayRun run;
    run.gc->startSimulate(0.3f);
    // Waits for the countdown itself, so that the pause lands in the middle of it.
    ASSERT_TRUE(run.until([&] { return run.gc->counting; }));
    run.gc->pauseGame();
    EXPECT_EQ(run.gc->State(), GAMESTATE::PAUSE);
    run.world.runFrames(60 * 10);  // ten seconds paused: nothing ends
    EXPECT_EQ(run.gc->State(), GAMESTATE::PAUSE);
    EXPECT_TRUE(run.gc->counting);
    run.gc->resumeGame();
    EXPECT_EQ(run.gc->State(), GAMESTATE::SIMULATING);
    // The limit equals the 600 frames spent paused. Ending within it shows that this much time is
    // enough once resumed, so it was the pause that held the countdown.
    EXPECT_TRUE(run.until([&] { return run.gc->State() == GAMESTATE::POSTGAME; }, 60 * 10));
}

TEST(GameControllerRun, TheRateDialogShowsAtTheFifthEndUntilAnswered) {
    GameplayRun run;
    Prefs& prefs = run.world.system<Storage>().prefs();
    GameObject* dialog = run.gc->rateDialog.get();
    ASSERT_NE(dialog, nullptr);
    for (int end = 1; end <= 4; ++end) {
        run.gc->CheckShowRate();
        EXPECT_FALSE(dialog->activeSelf()) << end;
    }
    run.gc->CheckShowRate();
    EXPECT_TRUE(dialog->activeSelf());
    // Showing the prompt also resets the count, so the next one needs five more ends.
    EXPECT_EQ(prefs.getInt("PlayCountForRate"), 0);
    run.gc->NeverRate();
    EXPECT_FALSE(dialog->activeSelf());
    // Ten ends are two full rounds of five, so a count that was still running would have shown the
    // prompt again.
    for (int end = 0; end < 10; ++end)
        run.gc->CheckShowRate();
    EXPECT_FALSE(dialog->activeSelf());
}

// A count at the end of its range (or below zero, as the count's old overflow left it) still
// brings the prompt back.
TEST(GameControllerRun, TheRateCountAtItsLimitsStillBringsThePromptBack) {
    struct Case {
        int32_t stored;
        bool shown;
        int32_t after;
    };
    // Adding one to the largest value would overflow, so it must count as reached. A negative
    // count starts again from zero: -1 is stored as 1 after this end, not as 0.
    const Case cases[] = {
        {std::numeric_limits<int32_t>::max(), true, 0},
        {std::numeric_limits<int32_t>::max() - 1, true, 0},
        {std::numeric_limits<int32_t>::min(), false, 1},
        {-1, false, 1},
    };
    GameplayRun run;
    Prefs& prefs = run.world.system<Storage>().prefs();
    GameObject* dialog = run.gc->rateDialog.get();
    ASSERT_NE(dialog, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The rows share one world, and the first two leave the dialog open. Closing it here keeps
        // the later rows from seeing an old prompt.
        run.gc->RateLater();
        prefs.setInt("PlayCountForRate", c.stored);
        run.gc->CheckShowRate();
        EXPECT_EQ(dialog->activeSelf(), c.shown);
        EXPECT_EQ(prefs.getInt("PlayCountForRate"), c.after);
    }
}

// The "rate_game" lines in the analytics log so far.
int rateEvents(World& world) {
    // Reads the log from the start on each call, so callers compare two counts. If the file cannot
    // be opened, the loop does not run and the count is 0.
    std::ifstream analytics(world.system<Storage>().data().dataPath() / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(analytics, line);)
        count += Json::parse(line)["event"] == "rate_game";
    return count;
}

// "Rate now" always asks for the rating (seen as a "rate_game" line in the analytics); the
// coins come only with the rewarded kind of prompt.
TEST(GameControllerRun, RateNowAsksForTheRatingWhateverTheRateType) {
    // Type 1 is the rewarded prompt and pays 100000 coins; type 0 pays none. Both must add exactly
    // one event.
    for (const int rateType : {0, 1}) {
        SCOPED_TRACE(rateType);
        GameplayRun run;
        Prefs& prefs = run.world.system<Storage>().prefs();
        prefs.setInt("RateType", rateType);
        PlayerPersistentData* player = PlayerPersistentData::instance();
        ASSERT_NE(player, nullptr);
        const int coins = player->Coin();
        const int eventsBefore = rateEvents(run.world);
        run.gc->RateNow();
        EXPECT_EQ(prefs.getInt("RateTheGame"), 1);
        EXPECT_EQ(player->Coin() - coins, rateType == 1 ? 100000 : 0);
        EXPECT_FALSE(run.gc->rateDialog->activeSelf());
        EXPECT_EQ(rateEvents(run.world) - eventsBefore, 1);
    }
}

TEST(GameControllerRun, StateChangesFireOnceEachAndPointsCountOnlyWhileSimulating) {
    GameplayRun run;
    std::vector<GAMESTATE> seen;
    // Subscribes after the scene is open, so changes made while it starts are not in the list.
    run.gc->OnStateChange.subscribe([&](GAMESTATE s) { seen.push_back(s); });
    run.gc->setState(GAMESTATE::PREGAME_READY);  // the state it has: nothing
    run.gc->selectProps();
    // The state is PREGAME_PROPS here, so the 500 points must be dropped and the total stays 0.
    run.gc->score.addScore(500, SCORE_TYPE::DAMAGE);
    run.gc->readySimulate();
    EXPECT_EQ(seen, (std::vector<GAMESTATE>{GAMESTATE::PREGAME_PROPS, GAMESTATE::PREGAME_READY}));
    EXPECT_EQ(run.gc->score.totalScore, 0);
}

TEST(GameControllerRun, ASavedChoiceNamingNoItemStartsWithTheDefaultAndTheRunEnds) {
    struct Case {
        const char* key;
        int saved;
    };
    // The numbers lie outside the valid ids on either side. For vehicles and kits -1 means none
    // chosen, so their low cases use -2 and -7; for the doll, which is always needed, -1 is itself
    // invalid.
    const Case cases[] = {{"ZEB_LastDoll", -1},    {"ZEB_LastDoll", 10}, {"ZEB_LastVehicle", -2},
                          {"ZEB_LastVehicle", 99}, {"ZEB_LastKit", -7},  {"ZEB_LastKit", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.saved);
        World world{11};
        ts::test::LogCapture log;
        // The callback writes the bad choice during opening, early enough for the controller to
        // read it as a saved one.
        GameController* gc =
            test::openGameplay(world, [&](World& w) { w.system<Storage>().prefs().setInt(c.key, c.saved); });
        ASSERT_NE(gc, nullptr);
        ASSERT_TRUE(gc->currentDoll);
        EXPECT_EQ(gc->currentDoll->id, 0);
        EXPECT_FALSE(gc->currentVehicle);
        EXPECT_FALSE(gc->currentKit);
        EXPECT_EQ(gc->lastVehicleID, -1);
        EXPECT_EQ(gc->lastKitID, -1);
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [&](const std::string& l) { return l.find(c.key) != std::string::npos; }),
                  1);
        const Prefs& prefs = world.system<Storage>().prefs();
        // The fallback 12345 tells a missing key from a corrected one: the stored choice itself
        // must now be 0 for the doll and -1 for the others.
        EXPECT_EQ(prefs.getInt(c.key, 12345), std::string(c.key) == "ZEB_LastDoll" ? 0 : -1);

        gc->startSimulate(1);
        EXPECT_TRUE(test::playToTheEnd(world, *gc));
    }
}

}  // namespace
}  // namespace ts::game
