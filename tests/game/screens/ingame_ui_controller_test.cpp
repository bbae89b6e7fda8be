// The HUD in the real gameplay scene, driven headless: its screens follow the run,
// its score labels follow the score, its texts follow the language pack.
#include "game/screens/ingame_ui_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/content/catalogue.h"
#include "game/data/json_helper.h"
#include "game/data/player_persistent_data.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/game.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_controller.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"
#include "game/run/power_bar.h"
#include "game/screens/ingame_multilang.h"
#include "tests/game/gameplay_world.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// Loads the real gameplay scene without a window and checks that the HUD follows the run, the
// score, the stored records and the language pack. Each test builds this fixture, which opens the
// scene and finds the HUD controller, then drives the game controller and reads back which objects
// are active and what the labels say. Saved values the scene needs at its start go in through the
// callback, before it loads. Some settings, such as the game mode and the current map id, are
// static and outlive a world, so a test that changes them puts them back.
struct Hud {
    World world{5};
    GameController* gc = nullptr;
    IngameUIController* hud = nullptr;

    // `beforeScene` runs once the app objects exist, before the game scene loads.
    template <class F>
    explicit Hud(F&& beforeScene) {
        gc = test::openGameplay(world, beforeScene);
        // Stays null when the scene or its UI is missing, so a test can assert on it before using
        // it.
        hud = gc && gc->UIs ? gc->UIs->getComponent<IngameUIController>() : nullptr;
    }
    Hud() : Hud([](World&) {}) {}

    // Looks at the whole parent chain, so an object that is switched on under a hidden screen
    // counts as not shown. A null pointer counts as not shown too.
    static bool shown(const GameObject* g) { return g && g->activeInHierarchy(); }
    template <class T>
    static bool shown(const Ref<T>& r) {
        // A reference to a GameObject is tested directly, one to a component through the object
        // that owns it. The choice is made at compile time, so each type needs only the members
        // its own branch uses.
        if constexpr (std::is_same_v<T, GameObject>) {
            return shown(r.get());
        } else {
            return r && shown(&r->gameObject());
        }
    }
    PowerBar& bar() const { return *hud->pBar; }
    // A missing label gives a visible marker instead of an empty string, so checks that expect ""
    // cannot pass just because the label is not there.
    static std::string text(const Ref<Label>& l) { return l ? l->text() : "<none>"; }
};

// One HUD walks through all the rows, so each result depends on the rows before it. PAUSE still
// expects the run group on because SIMULATING switched it on. JUST_LOADED expects exactly what
// POSTGAME left. Reordering the rows changes the right answers.
TEST(IngameUIController, EachStateShowsItsScreensGroupsBarAndGrid) {
    Hud h;
    ASSERT_NE(h.hud, nullptr);
    struct Row {
        GAMESTATE state;
        bool inRun, pause, end, propGroup, runGroup, choiceGrid, launch, ready;
    };
    // In order: POSTGAME and PAUSE leave the groups, bar and grids as the row before left them.
    const Row rows[] = {
        {GAMESTATE::PREGAME_PROPS, true, false, false, true, false, false, false, true},
        {GAMESTATE::PREGAME_READY, true, false, false, false, false, true, true, false},
        {GAMESTATE::SIMULATING, true, false, false, false, true, false, false, false},
        {GAMESTATE::PAUSE, false, true, false, false, true, false, false, false},
        {GAMESTATE::POSTGAME, false, false, true, false, true, false, false, false},
        {GAMESTATE::JUST_LOADED, false, false, true, false, true, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.state));
        h.gc->setState(r.state);
        // activeSelf reads the object's own flag and ignores its parents, which is what lets a
        // group count as on while the in-run screen is off.
        EXPECT_EQ(h.hud->simulating->activeSelf(), r.inRun);
        EXPECT_EQ(h.hud->pause->activeSelf(), r.pause);
        EXPECT_EQ(h.hud->endgame->activeSelf(), r.end);
        EXPECT_EQ(h.hud->groupBottomPropPlacing->activeSelf(), r.propGroup);
        EXPECT_EQ(h.hud->groupBottomSimulating->activeSelf(), r.runGroup);
        EXPECT_EQ(h.hud->buttonGrid->gameObject().activeSelf(), r.choiceGrid);
        // The bar's own object stays on in every state; only its dismount and ready parts come and
        // go.
        EXPECT_TRUE(h.bar().gameObject().activeSelf());
        EXPECT_EQ(h.bar().dismount->activeSelf(), r.launch);
        EXPECT_EQ(h.bar().ready->activeSelf(), r.ready);
    }
}

// Follows the one second delay of the reset button across a pause. The pause comes after 30
// frames, and the delay must start over on resuming: still hidden after 50 frames, out by 65. Had
// it merely continued, the button would have been out after about 30.
TEST(IngameUIController, ResumingAPauseTakenInTheRunBringsBackTheRunAndItsResetButton) {
    Hud h;
    h.gc->startSimulate(0.4f);
    h.world.runFrames(30);  // half a second: the reset button is not out yet
    ASSERT_FALSE(h.bar().reset->activeSelf());
    h.gc->pauseGame();
    EXPECT_TRUE(Hud::shown(h.hud->pause));
    EXPECT_FALSE(Hud::shown(h.hud->simulating));
    // Two seconds of pause, longer than the whole delay, so a reveal still counting in the
    // background would already have fired.
    h.world.runFrames(120);

    h.gc->resumeGame();
    EXPECT_EQ(h.gc->State(), GAMESTATE::SIMULATING);
    EXPECT_FALSE(Hud::shown(h.hud->pause));
    EXPECT_TRUE(Hud::shown(h.hud->groupBottomSimulating));
    EXPECT_FALSE(Hud::shown(h.hud->buttonGrid));
    EXPECT_FALSE(h.bar().dismount->activeSelf());
    // Hiding the screen ended the pending reveal; resuming starts it again.
    h.world.runFrames(50);
    EXPECT_FALSE(h.bar().reset->activeSelf());
    h.world.runFrames(15);
    EXPECT_TRUE(Hud::shown(h.bar().reset));
}

// The best is stored before the scene loads, because the label is checked without any further
// step. The 250 points stay below 4321, so the best must not move during the run or after the
// reset.
TEST(IngameUIController, ANewGameShowsZeroAndTheStoredBestThenTheRunningScore) {
    Hud h([](World& w) { PlayerPersistentData::instance(w)->setBestScore(0, 4321); });
    EXPECT_EQ(Hud::text(h.hud->lbScore), "0");
    EXPECT_EQ(Hud::text(h.hud->lbBest), "4321");

    h.gc->startSimulate(0.5f);
    // No frame runs between adding the points and reading the label, so the label has to change as
    // part of the score change itself.
    h.gc->score.addScore(250, SCORE_TYPE::DAMAGE);
    EXPECT_EQ(Hud::text(h.hud->lbScore), "250");
    h.gc->resetSimulate();
    EXPECT_EQ(Hud::text(h.hud->lbScore), "0");
    EXPECT_EQ(Hud::text(h.hud->lbBest), "4321");
}

// The first record with the current id decides, even a deleted one. With id 3, the list 2:900, 3
// deleted:450, 3:800 gives 450, which rules out both the highest and the last match. No match, no
// file and an unreadable file all give 0.
TEST(IngameUIController, ACustomMapShowsTheBestOfItsFirstRecordDeletedOrNot) {
    Hud h;
    const DataFolder& folder = h.world.system<Storage>().data();
    auto map = [](std::int32_t id, bool deleted, std::int64_t best) {
        LevelEditor l;
        l.id = id;
        l.isDelete = deleted;
        l.bestScore = best;
        return l;
    };
    struct Case {
        const char* what;
        std::optional<std::vector<LevelEditor>> maps;  // nullopt: no file at all
        const char* text = nullptr;                    // else the file's text as it stands
        std::int64_t best;
    };
    const Case cases[] = {
        {"no file", std::nullopt, nullptr, 0},
        {"no record of the map", std::vector{map(2, false, 900), map(4, false, 700)}, nullptr, 0},
        {"its deleted record first", std::vector{map(2, false, 900), map(3, true, 450), map(3, false, 800)},
         nullptr, 450},
        {"two records of one id", std::vector{map(3, false, 1200), map(3, false, 50)}, nullptr, 1200},
        {"a file that does not read", std::nullopt, R"({"Items":[{"id":3,"bestScore":)", 0},
    };
    // A static value shared by all tests in the program, so it is set back to 0 at the end.
    GameDataEditorMode::id_level_current = 3;
    ts::test::LogCapture quiet;  // the unreadable file's lines
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case wrote, so that the "no file" case and the others start
        // from an empty place.
        folder.remove(GameDataEditorMode::kLevelEditorFile);
        if (c.maps) {
            ASSERT_TRUE(JsonHelper::WriteFile(folder, GameDataEditorMode::kLevelEditorFile, *c.maps));
        }
        if (c.text) {
            ASSERT_TRUE(folder.writeText(GameDataEditorMode::kLevelEditorFile, c.text));
        }
        EXPECT_EQ(h.hud->GetBestScoreLevelEditor(), c.best);
        // Editor mode is on only around ShowScore, which then takes the best from the map's
        // record. It goes back to NORMAL before the checks, so a failed one cannot leave the mode
        // behind.
        GameData::gameMode = GameMode::EDITOR;
        h.hud->ShowScore(7);
        GameData::gameMode = GameMode::NORMAL;
        EXPECT_EQ(Hud::text(h.hud->lbScore), "7");
        EXPECT_EQ(Hud::text(h.hud->lbBest), std::to_string(c.best));
    }
    // The unreadable list is kept aside as it was, not lost.
    EXPECT_FALSE(folder.exists(GameDataEditorMode::kLevelEditorFile));
    std::string kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.dataPath())) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 matches only at the start of the name. The rest of the name is
        // left open, as the test only relies on the prefix.
        if (name.rfind("LevelEditor.json.corrupt-", 0) == 0)
            kept = folder.readText("/" + name).value_or("");
    }
    // Index 4 is the unreadable case, the last in the table. Keep the two in step when adding or
    // moving rows.
    EXPECT_EQ(kept, cases[4].text);
    GameDataEditorMode::id_level_current = 0;
}

// The same run is ended twice, once with the editor preference at 0 and once at 1. The end screen
// and the score label must be alike; only the achievement differs, staying at 0 or taking the 640
// points.
TEST(IngameUIController, ARunEndedFromTheEditorCountsTowardsItsAchievementOnly) {
    for (int inEditor : {0, 1}) {
        SCOPED_TRACE(inEditor);
        Hud h([inEditor](World& w) {
            GameAchievement editorScores;
            editorScores.achieID = 13;
            editorScores.achiePref = "achieEditorScores";
            editorScores.achieAmount = {1000000};
            editorScores.achieReward = {100};
            // Replaces the whole pool, so entry 0 below is certain to be this achievement. Its
            // target of 1000000 is far above the 640 scored.
            GameFlowData::instance(w)->achievementPool = {editorScores};
            w.system<Storage>().prefs().setInt("InEditorMode", inEditor);
        });
        h.gc->startSimulate(0.5f);
        h.gc->score.addScore(640, SCORE_TYPE::AIR);
        h.gc->endGame();
        EXPECT_TRUE(Hud::shown(h.hud->endgame));
        EXPECT_EQ(Hud::text(h.hud->lbScore), "640");
        const Prefs& prefs = h.world.system<Storage>().prefs();
        EXPECT_EQ(GameFlowData::instance()->achievementPool[0].currentPlayingAmount(prefs),
                  inEditor ? 640 : 0);
    }
}

// Goes from the captions found at the start, through every shipped pack, to a tiny pack made here.
// That last one shows the rule for missing keys: the caption becomes empty and does not keep the
// words of the earlier pack.
TEST(IngameMultilang, EveryCaptionTakesItsKeyAMissingKeyGivesNothing) {
    Hud h;
    IngameMultilang& texts = *h.hud->iMultilang;
    // The HUD's own captions are all there at start, in the selected pack's words.
    EXPECT_EQ(Hud::text(texts.lbScore), GameFlowData::instance()->text("score") + ":");
    const std::string tally[] = {"dismountcomplete",     "coinearned",     "damagescore",
                                 "airtimescore",         "flipscore",      "bonebreakingscore",
                                 "vehiclebreakingscore", "dismemberscore", "again"};
    // Each entry pairs a key with a pointer to a label member, so the same table can be applied to
    // this instance through texts.*e.label. Captions of the tally are left out of the check.
    for (const IngameMultilang::Entry& e : IngameMultilang::texts()) {
        if (std::find(std::begin(tally), std::end(tally), e.key) != std::end(tally))
            continue;
        if (e.label == &IngameMultilang::lbtolevel)
            continue;  // the tally's too
        EXPECT_TRUE(texts.*e.label) << e.key;
    }

    // The pose pair is captioned both ways, in every pack, and the tally names its total.
    const GameFlowData& flow = *GameFlowData::instance();
    GameObject* prev = h.world.find("prevPose");
    ASSERT_NE(prev, nullptr);
    const Label* prevCaption = prev->getComponentInChildren<Label>();
    ASSERT_NE(prevCaption, nullptr);
    EXPECT_EQ(prevCaption, texts.lbPosePrev.get());
    EXPECT_EQ(prevCaption->text(), "Previous pose");
    EXPECT_EQ(Hud::text(texts.lbtotal), "Total");
    for (const Json* langpack :
         {&flow.langEN, &flow.langCN, &flow.langGER, &flow.langITA, &flow.langRUS, &flow.langSPN}) {
        texts.ChangeLanguage(*langpack);
        // Placed after the language change, so a failure is reported with the pose caption of the
        // pack in use.
        SCOPED_TRACE(Hud::text(texts.lbPose));
        EXPECT_FALSE(prevCaption->text().empty());
        EXPECT_NE(prevCaption->text(), Hud::text(texts.lbPose)) << "the two pose tiles read alike";
        EXPECT_FALSE(Hud::text(texts.lbtotal).empty());
    }

    Json pack = Json::object();
    pack["score"] = "Punkte";
    pack["best"] = "Rekord";
    pack["resume"] = "Weiter";
    texts.ChangeLanguage(pack);
    // The colon is not part of the pack's word; it is added to the score and best captions when
    // they are set, but not to resume.
    EXPECT_EQ(Hud::text(texts.lbScore), "Punkte:");
    EXPECT_EQ(Hud::text(texts.lbBest), "Rekord:");
    EXPECT_EQ(Hud::text(texts.lbResume), "Weiter");
    EXPECT_EQ(Hud::text(texts.lbPause), "");
    EXPECT_EQ(Hud::text(texts.lbDismount), "");
    EXPECT_EQ(Hud::text(h.hud->lbScore), "0");  // the number beside the caption is not a caption
}

// The icon's position among the button's ten children equals the doll's id. For id 5 the expected
// string is 0000010000, for id 9 it is 0000000001. Comparing the whole string catches a wrong icon
// as well as an extra one.
TEST(IngameUIController, ThePowerButtonShowsOnlyTheLaunchedHerosIconPackedIntoTheRow) {
    Hud h;
    GameObject* pow = h.gc->powButton.get();
    ASSERT_NE(pow, nullptr);
    ASSERT_EQ(pow->transform().childCount(), 10);
    auto iconsShown = [&] {
        std::string s;
        for (GameObject* icon : pow->transform().children())
            s += icon->activeSelf() ? '1' : '0';
        return s;
    };
    // Both heroes use the same HUD, so the second pass also proves that the icon of the first is
    // switched off again.
    for (int id : {9, 5}) {
        SCOPED_TRACE(id);
        h.gc->createDoll(id, false);
        h.gc->startSimulate(0.5f);
        h.world.runFrames(1);
        EXPECT_TRUE(Hud::shown(h.gc->powButton));
        std::string expected(10, '0');
        expected[static_cast<size_t>(id)] = '1';
        EXPECT_EQ(iconsShown(), expected);
        // No vehicle and no kit here: the power button takes the first cell.
        EXPECT_EQ(pow->transform().localPosition().x, 0);
        h.gc->resetSimulate();
    }
}

TEST(IngameUIController, TheCountdownDrawsOverTheSecondChancePanelAndThePauseOverBoth) {
    Hud h;
    h.gc->EnablePanelReset();
    h.world.runFrames(60 * 3 + 30);  // the panel's delay, then the count starts with it
    ASSERT_TRUE(Hud::shown(h.gc->panel_reset));
    ASSERT_TRUE(Hud::shown(h.gc->lbCount));
    // Collects the names of visible widgets with a depth above the given one, since a higher depth
    // draws on top. An empty result is the pass, and otherwise the failure message lists the
    // offenders.
    const auto drawnUnder = [](const GameObject* screen, int depth) {
        std::string over;
        for (const Widget* w : screen->getComponentsInChildren<Widget>())
            over += w->visible() && w->depth() > depth ? w->gameObject().name() + " " : "";
        return over;
    };
    const int count = h.gc->lbCount->depth();
    EXPECT_EQ(drawnUnder(h.gc->panel_reset.get(), count), "") << "drawn over the count";
    h.gc->pauseGame();
    EXPECT_GT(h.hud->pause->getComponent<Widget>()->depth(), count) << "the pause covers the count";
}

TEST(IngameUIController, LeavingTheSceneUnsubscribesFromTheRun) {
    Hud h;
    // Counts are compared with their earlier values and not with zero, because other listeners may
    // remain. The HUD must account for exactly one on each event.
    const size_t states = h.gc->OnStateChange.subscriberCount();
    const size_t scores = h.gc->score.OnScoreChange.subscriberCount();
    h.world.destroy(h.gc->UIs.get());
    h.world.runFrames(1);
    EXPECT_EQ(h.gc->OnStateChange.subscriberCount(), states - 1);
    EXPECT_EQ(h.gc->score.OnScoreChange.subscriberCount(), scores - 1);
    h.gc->setState(GAMESTATE::PAUSE);  // nobody left to switch screens: no harm
}

}  // namespace
}  // namespace ts::game
