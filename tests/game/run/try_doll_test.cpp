// The hero trial in the real gameplay scene: what a try spends and hides, which doll it
// brings and keeps, the heroes it draws; and the power button the launch gives a hero.
#include "game/run/try_doll.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/store/storage.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/game.h"
#include "game/props/grappling_hook.h"
#include "game/props/grapplingg.h"
#include "game/props/kit.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_controller.h"
#include "game/services/applovin_bridge.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// A run with `freeTrials` left today and adverts in `adMode`, the player's own doll 0 chosen.
struct Trial {
    // The fixed seed makes the hero draws repeatable from one Trial to the next.
    World world{21};
    GameController* gc = nullptr;
    TryDoll* trial = nullptr;

    // trial stays null when the scene or its panel is missing, which is why the first test asserts
    // it before going on. The defaults leave two free trials and no advert to show.
    explicit Trial(int freeTrials = 2, const char* adMode = "nofill") {
        gc = test::openGameplay(world, [&](World& w) {
            w.system<Storage>().prefs().setInt("ZEB_TodayFreeTrial", freeTrials);
            w.system<Storage>().prefs().setString("dev.adMode", adMode);
        });
        if (gc && gc->tryDollPanel)
            trial = gc->tryDollPanel->getComponent<TryDoll>();
    }
    PlayerPersistentData& player() const { return *PlayerPersistentData::instance(); }
    // Opens the panel as its button does and offers `id`.
    void open(int id) {
        gc->OnTryDollButton();
        world.runFrames(1);
        // Set last, after the panel has opened and run a frame, so the hero on offer is the one
        // the test asked for and not one drawn before.
        trial->dollId = id;
    }
    // Goes by the whole hierarchy: an object that is itself active still counts as hidden under an
    // inactive parent, and an empty reference counts as hidden too.
    static bool shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
};

// With two trials left the panel shows the free button and not the advert one. Pressing try swaps
// the doll within the same call, so no frame is run before the checks, and the count goes from 2
// to 1.
TEST(TryDoll, AFreeTrialBringsTheHeroAtOnceAndSpendsOne) {
    Trial t;
    ASSERT_NE(t.trial, nullptr);
    t.open(5);
    EXPECT_TRUE(Trial::shown(t.trial->freeTrial));
    EXPECT_FALSE(Trial::shown(t.trial->watchFreeTrial));
    t.trial->OnTryButton();
    EXPECT_EQ(t.gc->currentDoll->id, 5);
    EXPECT_EQ(t.player().ZEB_TodayFreeTrial(), 1);
    EXPECT_FALSE(Trial::shown(t.gc->tryDollPanel));
    EXPECT_FALSE(Trial::shown(t.gc->tryDollButton));
}

TEST(TryDoll, AnAdvertTrialSpendsACountEvenWhenTheAdvertFailsAndHidesTheButtonUntilTheNextGame) {
    struct Case {
        int left;
        const char* adMode;
        int after;
    };
    // "nofill": no advert to show; "fail": shown and closed early. Below zero the count goes on down.
    for (const Case c : {Case{0, "nofill", -1}, Case{0, "fail", -1}, Case{-3, "nofill", -4}}) {
        SCOPED_TRACE(std::string(c.adMode) + " " + std::to_string(c.left));
        Trial t(c.left, c.adMode);
        t.open(6);
        EXPECT_FALSE(Trial::shown(t.trial->freeTrial));
        EXPECT_TRUE(Trial::shown(t.trial->watchFreeTrial));
        t.trial->OnTryButton();
        // Checked before any frame runs: the trial is spent on the press itself, not when the
        // advert reports back. From 0 the count becomes -1, and from -3 it becomes -4.
        EXPECT_EQ(t.player().ZEB_TodayFreeTrial(), c.after);
        EXPECT_FALSE(Trial::shown(t.gc->tryDollButton));
        // 300 frames are five seconds at 60 frames a second. The checks after this prove that the
        // late failure neither brings the hero nor gives the button back.
        t.world.runFrames(60 * 5);  // the failed advert has come and gone
        if (ApplovinBridge* ads = ApplovinBridge::instance()) {
            EXPECT_FALSE(ads->showing());
        }
        EXPECT_EQ(t.gc->currentDoll->id, 0) << "no reward, no hero";
        EXPECT_FALSE(Trial::shown(t.gc->tryDollButton));
        t.gc->resetSimulate();
        EXPECT_TRUE(Trial::shown(t.gc->tryDollButton)) << "back at the next new game";
    }
}

// One less than the lowest 32-bit value would overflow, so the press has to leave a count already
// at that floor as it is.
TEST(TryDoll, TheCountNeverWrapsPastItsLowest) {
    Trial t(std::numeric_limits<int32_t>::min());
    t.open(4);
    t.trial->OnTryButton();
    EXPECT_EQ(t.player().ZEB_TodayFreeTrial(), std::numeric_limits<int32_t>::min());
}

TEST(TryDoll, OnlyAnOwnedTrialDollBecomesTheLastDollAndTheNextGameBringsItBack) {
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        Trial t;
        if (owned)
            t.player().unlockItem("DOLL3");
        t.open(3);
        // Calls the reward directly, so neither the count nor an advert plays a part. The hero
        // comes either way; owning DOLL3 decides whether it is also remembered as the last doll,
        // and a reset brings back the remembered one: 3 when owned, otherwise the player's doll 0.
        t.trial->TryDollReward();
        EXPECT_EQ(t.gc->currentDoll->id, 3);
        EXPECT_EQ(t.player().ZEB_LastDoll(), owned ? 3 : 0);
        t.gc->resetSimulate();
        EXPECT_EQ(t.gc->currentDoll->id, owned ? 3 : 0);
    }
}

TEST(TryDoll, TheKitGoesOntoTheTrialHero) {
    Trial t;
    // The kit is put on doll 0 first, so the swap has something to carry over to the new doll.
    t.gc->createKit(0);
    ASSERT_TRUE(t.gc->currentKit);
    t.open(4);
    t.trial->TryDollReward();
    t.world.runFrames(1);
    // Reads currentKit afresh rather than keeping the earlier pointer, so the test holds whether
    // the kit is moved or built again. What counts is that it hangs under the new doll and would
    // not be left behind with the old one.
    ASSERT_TRUE(t.gc->currentKit);
    EXPECT_TRUE(t.gc->currentKit->transform().isChildOf(t.gc->currentDoll->gameObject()));
}

TEST(TryDoll, EveryNewGameDrawsAHeroFromOneToEightAndShowsItsNameAndPower) {
    Trial t;
    std::set<int> offered;
    int changes = 0, last = t.trial->dollId;
    // With even draws, 120 games miss one of the eight heroes less than once in a hundred thousand
    // tries, and about 105 of them (seven in eight) change the hero. The bound of 80 below leaves
    // wide room for chance.
    for (int game = 0; game < 120; ++game) {
        t.gc->resetSimulate();
        offered.insert(t.trial->dollId);
        // The comparison adds 1 when the hero differs from the previous game's and 0 when it
        // repeats.
        changes += t.trial->dollId != last;
        last = t.trial->dollId;
    }
    EXPECT_EQ(offered, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GT(changes, 80) << "a new draw each game, repeats only by chance";
    t.open(7);
    t.trial->ResetTryDoll();
    // Read after the reset, which draws anew and replaces the 7 that open put there; the name,
    // text and picture must all match this new id.
    const int id = t.trial->dollId;
    EXPECT_EQ(t.trial->dollName->text(), heroTrialName(id));
    EXPECT_FALSE(t.trial->dollInfo->text().empty());
    EXPECT_NE(t.trial->dollInfo->text(), heroInfoKey(id)) << "the pack's text, not its key";
    EXPECT_TRUE(t.trial->dollImage->gameObject().activeSelf()) << "doll" << id << " has a picture";
}

TEST(TryDoll, TheSameSeedOffersTheSameHeroes) {
    // Each call builds a fresh Trial, and so a fresh world from the same seed. The ids are joined
    // into one string, so a single different draw or a changed order makes the two runs unequal.
    auto draws = [] {
        Trial t;
        std::string s;
        for (int game = 0; game < 10; ++game) {
            t.gc->resetSimulate();
            s += std::to_string(t.trial->dollId);
        }
        return s;
    };
    EXPECT_EQ(draws(), draws());
}

// The screen name is the game state, followed by a slash and the panel's name while the panel is
// open. Closing must take the suffix off again, or later steps would be filed under a panel that
// is gone.
TEST(TryDoll, TheRandomInputRunNamesTheOpenPanel) {
    Trial t;
    EXPECT_EQ(monkeyHooks().screen(t.world), "PREGAME_READY");
    t.open(2);
    EXPECT_EQ(monkeyHooks().screen(t.world), "PREGAME_READY/tryDollPanel");
    t.trial->OnCloseButton();
    t.world.runFrames(1);
    EXPECT_EQ(monkeyHooks().screen(t.world), "PREGAME_READY");
}

// --- the power button ---------------------------------------------------------------------------

TEST(HeroPower, TheLaunchGivesTheButtonToHeroesAboveThreeButSevenWhoDoublesTheRun) {
    for (int id = 0; id <= 9; ++id) {
        SCOPED_TRACE(id);
        Trial t;
        t.gc->createDoll(id, false);
        EXPECT_FALSE(Trial::shown(t.gc->powButton)) << "hidden before the launch";
        t.gc->startSimulate(0.5f);
        t.world.runFrames(1);
        // Of the ids 0 to 9 this gives the button to 4, 5, 6, 8 and 9. Hero 7 gets the doubling
        // flag instead, and 0 to 3 get neither.
        const bool power = id > 3 && id != 7;
        EXPECT_EQ(Trial::shown(t.gc->powButton), power);
        EXPECT_EQ(t.gc->ZEB_HulkPow, id == 7);
        if (!power)
            continue;
        // The icon is looked up by position: the button's child at index id belongs to hero id.
        // Adding or reordering children of the button would shift the icons.
        GameObject* icon = t.gc->powButton->transform().child(id);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->activeSelf());
        t.gc->ZEB_Pow();
        EXPECT_FALSE(Trial::shown(t.gc->powButton)) << "one use a run";
    }
}

TEST(HeroPower, APressWhileTheSecondChanceShowsIsIgnored) {
    Trial t;
    t.gc->createDoll(4, false);
    t.gc->startSimulate(0.5f);
    t.gc->EnablePanelReset();
    // 210 frames, three and a half seconds, give the panel time to come up. The assertion after it
    // keeps the test from passing merely because the panel was not there yet.
    t.world.runFrames(60 * 3 + 30);
    ASSERT_TRUE(t.gc->panelResetShowing());
    t.gc->ZEB_Pow();
    // The panel hides the in-run row; the button itself is still unspent.
    EXPECT_TRUE(t.gc->powButton->activeSelf());
    // Hero 4's rope is looked at directly: a shot would have given its line points, so an empty
    // list proves that the press did nothing at all.
    const Grapplingg* rope = t.gc->currentDoll->grappling->getComponent<Grapplingg>();
    EXPECT_TRUE(rope->line->positions.empty()) << "the rope was not fired";
}

TEST(HeroPower, TheGrapplingHeroesCatchTheGroundAheadAndPullTheDoll) {
    for (const int id : {4, 5}) {
        SCOPED_TRACE(id);
        Trial t;
        t.gc->createDoll(id, false);
        t.gc->startSimulate(1);
        t.world.runFrames(60);  // in the air, a second after a full-power launch
        Doll& doll = *t.gc->currentDoll;
        t.gc->ZEB_Pow();
        t.world.runFrames(1);
        // Hero 4 carries its rope on one object and hero 5 its hook on another, each with a
        // component type of its own. From here on each choice by id reads only the pointer that
        // belongs to that hero, since the other may be null.
        const GameObject* holder = (id == 4 ? doll.grappling : doll.grapplingHook).get();
        ASSERT_NE(holder, nullptr);
        const Grapplingg* rope = holder->getComponent<Grapplingg>();
        const GrapplingHook* hook = holder->getComponent<GrapplingHook>();
        // The two pointers have unrelated types, so one is cast to a plain const void pointer to
        // give the conditional a common type.
        ASSERT_NE(id == 4 ? static_cast<const void*>(rope) : hook, nullptr);
        EXPECT_TRUE(id == 4 ? rope->allowMove : hook->allowMove) << "the line caught on something";
        const LineRenderer* line = id == 4 ? rope->line.get() : hook->line.get();
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->enabled()) << "and shows";
    }
}

}  // namespace
}  // namespace ts::game
