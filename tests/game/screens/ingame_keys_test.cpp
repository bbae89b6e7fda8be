// The run's keyboard in the real gameplay scene, driven headless: each key presses the
// button a tap would, and nothing when no tap could reach that button.
#include "game/screens/ingame_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/ui_focus.h"
#include "game/data/mission_types.h"
#include "game/data/player_persistent_data.h"
#include "game/equip/quick_equip.h"
#include "game/menu/alert_buy_item.h"
#include "game/menu/ingame_shop_ui.h"
#include "game/menu/shop_item_ui.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_controller.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"
#include "game/run/power_bar.h"
#include "game/screens/ingame_ui_controller.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// A run with a hero doll (it has a power), a vehicle and a kit, so that every in-run button
// can show; each click of a HUD button is written down by the button's name.
struct KeyedRun {
    World world{7};
    GameController* gc = nullptr;
    std::vector<std::string> clicks;

    // The preferences are written in the callback, before the gameplay scene loads, so the scene
    // starts with this doll, vehicle and kit. Set after openGameplay they would come too late for
    // the run that is built here.
    explicit KeyedRun(bool dev = false, int kit = 0) {
        gc = test::openGameplay(world, [&](World& w) {
            w.system<AppInfo>().dev = dev;
            Prefs& prefs = w.system<Storage>().prefs();
            prefs.setInt("ZEB_LastDoll", 5);
            prefs.setInt("ZEB_LastVehicle", 0);
            prefs.setInt("ZEB_LastKit", kit);
        });
        // Buttons still hidden at the start are subscribed as well: reset, for example, only comes
        // out after a launch, yet its click has to be recorded. Each listener keeps its own copy
        // of the name but holds this struct by pointer, so a KeyedRun must stay where it was
        // built.
        for (Button* b : gc->UIs->getComponentsInChildren<Button>(true)) {
            const std::string name = b->gameObject().name();
            b->onClick.subscribe([this, name] { clicks.push_back(name); });
        }
    }

    // Only hands the event over. The tests run at least one frame afterwards before they look at
    // what the key did.
    void feed(const char* key, InputEvent::Type type) {
        InputEvent e;
        e.type = type;
        e.key = keyFromName(key);
        world.system<Input>().feed(e);
    }
    // Down for `frames` frames, then up, as a player's finger would.
    void key(const char* name, int frames = 1) {
        // Down and up are fed in separate frames, so the game sees the key held for the given
        // number of frames. The last frame lets it handle the release before the caller checks
        // anything.
        feed(name, InputEvent::Type::KeyDown);
        world.runFrames(frames);
        feed(name, InputEvent::Type::KeyUp);
        world.runFrames(1);
    }
    // A controller button down for `frames` frames, then up (the controller plugged in first).
    void padFeed(PadButton button, InputEvent::Type type) {
        InputEvent e;
        // The controller is announced once per run. Later presses find padCount above zero and
        // skip this, so a test that presses several buttons still has a single controller. The
        // same event object is then reused with its type overwritten.
        if (world.system<Input>().padCount() == 0) {
            e.type = InputEvent::Type::PadAdded;
            world.system<Input>().feed(e);
        }
        e.type = type;
        e.padButton = button;
        world.system<Input>().feed(e);
    }
    void pad(PadButton button, int frames = 1) {
        padFeed(button, InputEvent::Type::PadDown);
        world.runFrames(frames);
        padFeed(button, InputEvent::Type::PadUp);
        world.runFrames(1);
    }
    void launch() {
        gc->startSimulate(0.5f);
        world.runFrames(70);  // the reset button shows a second after the launch
    }
    // Launches gently and runs until the settled doll is offered the second chance.
    bool offerSecondChance() {
        gc->startSimulate(0.2f);
        // Steps one frame at a time and stops as soon as the panel is up, so the caller acts on
        // the first frame of the offer. The limit is 1800 frames, thirty seconds of game time;
        // past it the method returns false instead of looping forever.
        for (int i = 0; i < 60 * 30 && !gc->panelResetShowing(); ++i)
            world.runFrames(1);
        return gc->panelResetShowing();
    }
    // The daily mission counter serves as evidence that a kit was really used, which the recorded
    // click alone does not prove. Tests compare it with a value read beforehand, since only the
    // difference matters.
    int useKitProgress() const {
        return PlayerPersistentData::instance()->ZEB_GetMissionProgressCount(DailyMissionType::UseKit);
    }
};

TEST(IngameKeys, EachKeyPressesTheButtonATapWouldReachAndNoOther) {
    // How the run stands when the key goes down; `panel`: the second chance is on offer.
    struct Setup {
        // Runs on a finished KeyedRun, before the recorded clicks are cleared and the key goes
        // down.
        std::function<void(KeyedRun&)> apply;
        bool panel = false;
    };
    // The setups call the controller or switch the dialogs on directly instead of pressing keys,
    // so a failing row points at the key under test and not at the way the situation was reached.
    const Setup ready{[](KeyedRun&) {}};
    const Setup listOpen{[](KeyedRun& r) { r.gc->selectDolls(); }};
    const Setup paused{[](KeyedRun& r) { r.gc->pauseGame(); }};
    const Setup launched{[](KeyedRun& r) { r.launch(); }};
    // A failed ASSERT inside a lambda only leaves the lambda, not the test. The row then carries
    // on and also fails its later check that the panel is showing.
    const Setup secondChance{[](KeyedRun& r) { ASSERT_TRUE(r.offerSecondChance()); }, true};
    const Setup rateAsked{[](KeyedRun& r) { r.gc->rateDialog->setActive(true); }};
    const Setup dollInfo{[](KeyedRun& r) { r.gc->infoPanel->setActive(true); }};
    const Setup slotsOpen{[](KeyedRun&) { ZEB_QuickEquip::instance()->ShowEquip1(); }};
    const Setup editorOpen{[](KeyedRun&) { ZEB_QuickEquip::instance()->ShowEquip2(); }};
    struct Case {
        const char* what;
        Setup setup;
        const char* key;
        // Compared as a whole list, so order and repeats count: one press that clicked a button
        // twice would fail. An empty list means that no HUD button may be clicked.
        std::vector<std::string> clicked;
        GAMESTATE after;
    };
    // Read a row as situation, key, clicks, state. "Escape resumes" starts from pauseGame(), so
    // the state is PAUSE; the key must record resumeGame alone and bring the state back to
    // PREGAME_READY. Rows with no clicks expect the state their setup left, which shows that the
    // key was ignored.
    const Case cases[] = {
        {"Escape pauses", ready, "Escape", {"pauseGame"}, GAMESTATE::PAUSE},
        {"Escape resumes", paused, "Escape", {"resumeGame"}, GAMESTATE::PREGAME_READY},
        {"Escape closes the list", listOpen, "Escape", {"hide"}, GAMESTATE::PREGAME_READY},
        {"Escape rates later", rateAsked, "Escape", {"RateLater"}, GAMESTATE::PREGAME_READY},
        {"Escape closes the doll's info",
         dollInfo,
         "Escape",
         {"OnCloseDollInfoButton"},
         GAMESTATE::PREGAME_READY},
        {"Escape closes the quick-equip slots",
         slotsOpen,
         "Escape",
         {"HideEquip1"},
         GAMESTATE::PREGAME_READY},
        {"Escape closes the pack editor", editorOpen, "Escape", {"HideEquip2"}, GAMESTATE::PREGAME_READY},
        {"Right under the pack editor", editorOpen, "Right", {}, GAMESTATE::PREGAME_READY},
        {"Escape never answers the second chance", secondChance, "Escape", {}, GAMESTATE::SIMULATING},
        {"Space under the list", listOpen, "Space", {}, GAMESTATE::PREGAME_READY},
        {"Space while paused", paused, "Space", {}, GAMESTATE::PAUSE},
        {"Space under the rate dialog", rateAsked, "Space", {}, GAMESTATE::PREGAME_READY},
        {"Backspace before the launch", ready, "Backspace", {}, GAMESTATE::PREGAME_READY},
        {"Backspace after the launch", launched, "Backspace", {"reset"}, GAMESTATE::PREGAME_READY},
        {"Backspace under the second chance", secondChance, "Backspace", {}, GAMESTATE::SIMULATING},
        {"E after the launch", launched, "E", {"Eject"}, GAMESTATE::SIMULATING},
        {"E before the launch", ready, "E", {}, GAMESTATE::PREGAME_READY},
        {"R after the launch", launched, "R", {"UseKit"}, GAMESTATE::SIMULATING},
        {"F after the launch", launched, "F", {"ZEB_Pow"}, GAMESTATE::SIMULATING},
        {"F under the second chance", secondChance, "F", {}, GAMESTATE::SIMULATING},
        {"Right before the launch", ready, "Right", {"nextPose"}, GAMESTATE::PREGAME_READY},
        {"Left before the launch", ready, "Left", {"prevPose"}, GAMESTATE::PREGAME_READY},
        {"Right under the list", listOpen, "Right", {}, GAMESTATE::PREGAME_READY},
        {"Left after the launch", launched, "Left", {}, GAMESTATE::SIMULATING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row gets a world of its own, so a pause, a launch or an open dialog from one row
        // cannot leak into the next.
        KeyedRun run;
        ASSERT_NE(run.gc, nullptr);
        c.setup.apply(run);
        run.clicks.clear();
        run.key(c.key);
        EXPECT_EQ(run.clicks, c.clicked);
        EXPECT_EQ(run.gc->State(), c.after);
        // The state stays SIMULATING while the second chance is on offer, so the state check
        // cannot tell whether the panel was answered. This one can.
        EXPECT_EQ(run.gc->panelResetShowing(), c.setup.panel);
    }
}

// The table repeats the keyboard's rows with controller buttons, one fresh run for each. The rest
// shares a single run, and its steps depend on each other: the arrows are tried over the bare HUD,
// then under the open list, and A is pressed only once a button has the focus.
TEST(IngameKeys, TheControllerPlaysTheSameRowsAndTheArrowsStayTheRunsOverTheHud) {
    struct Case {
        const char* what;
        std::function<void(KeyedRun&)> setup;
        PadButton button;
        std::vector<std::string> clicked;
        GAMESTATE after;
    };
    const auto ready = [](KeyedRun&) {};
    const auto listOpen = [](KeyedRun& r) { r.gc->selectDolls(); };
    const auto paused = [](KeyedRun& r) { r.gc->pauseGame(); };
    const Case cases[] = {
        {"B pauses", ready, PadButton::B, {"pauseGame"}, GAMESTATE::PAUSE},
        {"B resumes", paused, PadButton::B, {"resumeGame"}, GAMESTATE::PREGAME_READY},
        {"B closes the list", listOpen, PadButton::B, {"hide"}, GAMESTATE::PREGAME_READY},
        {"Start pauses", ready, PadButton::Start, {"pauseGame"}, GAMESTATE::PAUSE},
        {"A under the list", listOpen, PadButton::A, {}, GAMESTATE::PREGAME_READY},
        {"the right shoulder", ready, PadButton::RightShoulder, {"nextPose"}, GAMESTATE::PREGAME_READY},
        {"the left shoulder", ready, PadButton::LeftShoulder, {"prevPose"}, GAMESTATE::PREGAME_READY},
        {"X does nothing", ready, PadButton::X, {}, GAMESTATE::PREGAME_READY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyedRun run;
        c.setup(run);
        run.clicks.clear();
        run.pad(c.button);
        EXPECT_EQ(run.clicks, c.clicked);
        EXPECT_EQ(run.gc->State(), c.after);
    }

    // Over the HUD Right steps the pose and shows no focus; under the list it moves the focus.
    KeyedRun run;
    UiFocus& focus = run.world.system<UiFocus>();
    run.key("Right");
    EXPECT_EQ(run.clicks, std::vector<std::string>{"nextPose"});
    EXPECT_FALSE(focus.shown());
    run.gc->selectDolls();
    run.world.runFrames(30);
    // Drops the nextPose click of the first Right, so the empty list below speaks for the second
    // press alone.
    run.clicks.clear();
    run.key("Right");
    EXPECT_TRUE(run.clicks.empty());
    ASSERT_NE(focus.focused(), nullptr);
    // B closes the list as Escape does, focus or none.
    run.pad(PadButton::B);
    EXPECT_EQ(run.clicks, std::vector<std::string>{"hide"});
    // With the focus on a button, A taps that button once and launches nothing.
    run.gc->selectDolls();
    run.world.runFrames(30);
    run.key("Down");
    ASSERT_NE(focus.focused(), nullptr);
    int taps = 0;
    // A second listener counts the taps on whichever button holds the focus, so the test does not
    // need to know its name. A is then held for 20 frames, long enough to reveal a repeat.
    focus.focused()->onClick.subscribe([&] { ++taps; });
    run.pad(PadButton::A, 20);
    EXPECT_EQ(taps, 1);
    // The same 20 frame hold launches the run when no list is open, as the next test shows. Still
    // being in PREGAME_READY proves that the focused button took the press away from the launch.
    EXPECT_EQ(run.gc->State(), GAMESTATE::PREGAME_READY);
}

// Press and release are fed separately, because the bar has to be inspected while A is still down.
// The launch must happen on the release and not on the press.
TEST(IngameKeys, HoldingAOnTheControllerLaunchesAsSpaceDoes) {
    KeyedRun run;
    PowerBar& bar = *run.gc->UIs->getComponent<IngameUIController>()->pBar;
    run.padFeed(PadButton::A, InputEvent::Type::PadDown);
    run.world.runFrames(20);
    EXPECT_EQ(run.gc->State(), GAMESTATE::PREGAME_READY);
    EXPECT_TRUE(bar.down);
    // Read before the release, as the force of the launch is compared with it afterwards.
    const float reached = bar.Value();
    EXPECT_GT(reached, 0.4f);
    run.padFeed(PadButton::A, InputEvent::Type::PadUp);
    run.world.runFrames(1);
    EXPECT_EQ(run.gc->State(), GAMESTATE::SIMULATING);
    // The bar may move on during the frame that handles the release. At 1.8 a second that is about
    // 0.03, well inside the tolerance.
    EXPECT_NEAR(GameData::forceSimulate, reached, 0.1f);
}

// Checks effects where the tables check clicks: the pose, the coins, the kit count, the joints. It
// is one continuous run, so the order matters: poses and shop come before the launch, and
// Backspace comes last because it ends the run that the other keys need.
TEST(IngameKeys, TheKeysDoWhatTheirButtonsDo) {
    KeyedRun run;
    Doll* doll = run.gc->currentDoll.get();
    ASSERT_NE(doll, nullptr);
    const int pose = doll->currentPose;
    run.key("Right");
    EXPECT_NE(doll->currentPose, pose);
    run.key("Left");
    EXPECT_EQ(doll->currentPose, pose);

    // Escape says no to a purchase, then closes the list.
    PlayerPersistentData::instance()->setCoin(5000);
    run.gc->selectDolls();
    ShopItemUI* locked = nullptr;
    for (ShopItemUI* row : run.gc->ingameShopUI->grid->gameObject().getComponentsInChildren<ShopItemUI>()) {
        if (row->itemString == "DOLL2")
            locked = row;
    }
    ASSERT_NE(locked, nullptr);
    locked->clickItem();
    const AlertBuyItem& alert = *GameFlowData::instance()->alertBuyItem;
    ASSERT_TRUE(alert.panel->activeInHierarchy());
    // One Escape closes only the topmost thing. The alert goes, the list beneath it stays open,
    // and it takes the second Escape to close that.
    run.key("Escape");
    EXPECT_FALSE(alert.panel->activeInHierarchy());
    EXPECT_TRUE(run.gc->ingameShopUI->dialog->activeSelf());
    EXPECT_FALSE(PlayerPersistentData::instance()->hasShopItem("DOLL2", 2));
    // The balance is still the 5000 set above, so refusing the purchase cost nothing.
    EXPECT_EQ(PlayerPersistentData::instance()->Coin(), 5000);
    run.key("Escape");
    EXPECT_FALSE(run.gc->ingameShopUI->dialog->activeSelf());

    // launch() also waits until the reset button is out; without that wait the Backspace at the
    // end would have nothing to press.
    run.launch();
    const int used = run.useKitProgress();
    run.key("R");
    EXPECT_EQ(run.useKitProgress(), used + 1);
    run.key("F");
    EXPECT_FALSE(run.gc->powButton->activeSelf());  // one use a run
    run.key("E");
    // After the ejection no joint in the list may still be live. none_of is also true for an empty
    // list, so dropping the joints altogether would pass as well.
    EXPECT_TRUE(std::none_of(doll->holderJoints.begin(), doll->holderJoints.end(),
                             [](const auto& joint) { return static_cast<bool>(joint); }));
    run.key("Backspace");
    EXPECT_EQ(run.gc->State(), GAMESTATE::PREGAME_READY);
}

// The keyboard twin of the controller test above, with two additions: another key pressed during
// the hold, and a second Space after the launch.
TEST(IngameKeys, HoldingSpaceSwingsTheBarAndLettingGoLaunchesAtThePowerReached) {
    KeyedRun run;
    PowerBar& bar = *run.gc->UIs->getComponent<IngameUIController>()->pBar;
    run.feed("Space", InputEvent::Type::KeyDown);
    run.world.runFrames(20);
    EXPECT_EQ(run.gc->State(), GAMESTATE::PREGAME_READY);
    EXPECT_TRUE(bar.down);
    const float reached = bar.Value();
    EXPECT_GT(reached, 0.4f);  // 20 frames at 1.8 a second
    // Other keys wait while the launch is held.
    run.key("Escape");
    // In this state Escape would normally pause, so an unchanged state shows that the press was
    // ignored.
    EXPECT_EQ(run.gc->State(), GAMESTATE::PREGAME_READY);
    run.feed("Space", InputEvent::Type::KeyUp);
    run.world.runFrames(1);
    EXPECT_EQ(run.gc->State(), GAMESTATE::SIMULATING);
    EXPECT_FALSE(bar.down);
    // Up to three frames pass between reading the value and the launch: two for the Escape press
    // and one for the release. At 0.03 a frame that is 0.09, just inside the tolerance, so more
    // frames in between would need a wider one.
    EXPECT_NEAR(GameData::forceSimulate, reached, 0.1f);
    // A second Space after the launch does nothing: the launch button is gone.
    run.key("Space", 10);
    EXPECT_EQ(run.gc->State(), GAMESTATE::SIMULATING);
}

// Runs the same press with the dev flag off and on. The count must rise by exactly one both times;
// if two handlers answered R, it would rise by two.
TEST(IngameKeys, WithDevTheShortcutKeysActOnceEach) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        KeyedRun run(dev, 1);  // the pinwheel: three uses, so its button stays after one
        run.launch();
        const int used = run.useKitProgress();
        run.key("R");
        EXPECT_EQ(run.useKitProgress(), used + 1);
    }
}

}  // namespace
}  // namespace ts::game
