// The main menu: its panels and buttons, playing a level from the list, coming back from a run,
// the first-start marker, the free unlock and the side panels that open and close.
#include "game/menu/menu_ui_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/wall_clock.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/app_info.h"
#include "engine/render/picture.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/content/catalogue.h"
#include "game/data/player_persistent_data.h"
#include "game/game.h"
#include "game/menu/level_panel.h"
#include "game/menu/level_pictures.h"
#include "game/menu/menu_shop_ui.h"
#include "game/run/game_controller.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"
#include "game/run/level.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// The achievement the first start counts towards, with a pref of its own to read back.
constexpr const char* kFirstStartPref = "test.achie11";

// Holds a world prepared for the menu scene, with helpers that load the scene, look objects up by
// name and press buttons. A test calls openMenu first, taps by object name, and then reads the
// controller's panels, the prefs or the scene name. The player's data and prefs belong to the
// world and survive a second openMenu, which the tests use to play a later visit.
struct MenuWorld {
    World world;

    MenuWorld() {
        // Set before anything else is created, because the panel titles are later compared with
        // their English texts.
        world.system<AppInfo>().language = "en";
        registerAll();
        // Stored before ensureAppObjects runs, so the pref is already there for whatever that call
        // creates.
        world.system<Storage>().prefs().setString("dev.adMode", "nofill");
        ensureAppObjects(world);
        GameFlowData* flow = GameFlowData::instance(world);
        GameAchievement firstStart;
        firstStart.achieName = "first start";
        firstStart.achieID = MenuUIController::kFirstStartAchievement;
        firstStart.achieAmount = {5};
        firstStart.achieReward = {10};
        firstStart.achiePref = kFirstStartPref;
        // Replaces the whole pool, so front() is this achievement in the tests. Its goal of 5 lies
        // above the 1 that a first start adds, which leaves the count easy to read.
        flow->achievementPool = {firstStart};
    }
    // Can be called again in the same world for another visit. Callers should then use the pointer
    // it returns, not the one from the earlier visit.
    MenuUIController* openMenu() {
        world.loadScene("menu", true);
        world.runFrames(2);
        return menu();
    }
    MenuUIController* menu() { return world.findObjectOfType<MenuUIController>(); }
    GameObject* find(const std::string& name) { return world.find(name); }
    // Fails on a hidden button as well as a missing one, since find sees only objects that show.
    // The ASSERTs leave just this helper: the calling test goes on after a failed tap.
    void tap(const std::string& name) {
        GameObject* go = find(name);
        ASSERT_NE(go, nullptr) << name;
        Button* b = go->getComponent<Button>();
        ASSERT_NE(b, nullptr) << name;
        // Raises the click directly and not through pointer input, so a panel lying over the
        // button, such as the login calendar at a first start, does not stop it.
        b->onClick.raise();
        world.runFrames(1);
    }
    // An unset reference counts as hidden, so a false result alone does not prove that the panel
    // exists. A panel that is on under a parent that is off also counts as hidden.
    static bool shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
    bool levelsShown() {
        MenuUIController* m = menu();
        return m && m->levelPanel && shown(m->levelPanel->levelPanel);
    }
};

TEST(MenuUIController, BuildsItsPanelsAndButtons) {
    MenuWorld w;
    MenuUIController* menu = w.openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(MenuWorld::shown(menu->menuPanel));
    EXPECT_FALSE(w.levelsShown());
    ASSERT_TRUE(menu->shopUI);
    EXPECT_FALSE(menu->shopUI->showing());
    for (const char* button :
         {"ShowLevels", "ShowShop", "ShowEditorMode", "ShowAchievements", "ShowDailyMission", "ShowBank",
          "ShowSpin", "OpenPanelOnlineBonus", "OpenGift", "ShowAvatarPanel", "ShowRank", "ShowQuests"}) {
        GameObject* b = w.find(button);
        ASSERT_NE(b, nullptr) << button;
        EXPECT_TRUE(b->activeInHierarchy()) << button;
        EXPECT_NE(b->getComponent<Button>(), nullptr) << button;
    }
    for (const Ref<GameObject>* panel : {&menu->panelAchie, &menu->panelDailyMission, &menu->panelBank,
                                         &menu->panelSpin, &menu->panelOnlineBonus, &menu->avatarInfoPanel,
                                         &menu->panelRank, &menu->showQuests, &menu->panelEditor}) {
        // The reference is asserted first, and then activeSelf is read, so that each panel must
        // itself be switched off and not merely sit under a hidden parent.
        ASSERT_TRUE(*panel);
        EXPECT_FALSE((*panel)->activeSelf()) << (*panel)->name();
    }
    // A first start opens the login calendar on its own.
    ASSERT_TRUE(menu->panelDailyLogin);
    EXPECT_TRUE(menu->panelDailyLogin->activeSelf());
    EXPECT_EQ(w.world.sceneName(), "menu");
    EXPECT_FLOAT_EQ(w.world.time().timeScale(), 1);
    // The shop takes the menu's place and gives it back.
    w.tap("ShowShop");
    EXPECT_TRUE(menu->shopUI->showing());
    EXPECT_FALSE(MenuWorld::shown(menu->menuPanel));
    // Named "hide", this is the shop's own close button; it can be found only while the shop
    // shows.
    w.tap("hide");
    EXPECT_TRUE(MenuWorld::shown(menu->menuPanel));
}

TEST(MenuUIController, PlayOpensTheListAndALevelsPlayLoadsTheRunWithIt) {
    MenuWorld w;
    MenuUIController* menu = w.openMenu();
    ASSERT_NE(menu, nullptr);
    // Set to the other mode on purpose, so that NORMAL further down proves that LoadLevel wrote
    // it. The value is static and would otherwise keep what an earlier test left.
    GameData::gameMode = GameMode::EDITOR;
    w.tap("ShowLevels");
    EXPECT_TRUE(w.levelsShown());
    EXPECT_FALSE(MenuWorld::shown(menu->menuPanel));

    GameFlowData* flow = GameFlowData::instance();
    const CatalogueEntry* level = getPrefab(flow->levelList, 2);
    ASSERT_NE(level, nullptr);
    // A slowed clock must not hold up the change of scene: the run still has to be there within
    // the five frames below.
    w.world.time().setTimeScale(0.3f);
    // The second argument is the free trial flag, read back from the flow two lines on.
    menu->levelPanel->LoadLevel(*level, true);
    EXPECT_EQ(flow->levelPrefab.templateName, level->templateName);
    EXPECT_TRUE(flow->isFreeTrial);
    EXPECT_EQ(GameData::gameMode, GameMode::NORMAL);
    w.world.runFrames(5);
    EXPECT_EQ(w.world.sceneName(), "gameplay");
    const GameController* gc = GameController::instance();
    ASSERT_NE(gc, nullptr);
    ASSERT_NE(gc->currentLevel.get(), nullptr);
    // The entry was looked up with 2, so the same number must arrive in the run as the level's ID.
    EXPECT_EQ(gc->currentLevel->levelID, 2);
}

TEST(MenuUIController, LeavingARunComesBackToTheMenuOrItsLevelList) {
    // Each way out gets a new world that goes straight into a run, so the menu is loaded by the
    // exit itself and has no earlier visit to lean on.
    for (const bool toLevels : {true, false}) {
        SCOPED_TRACE(toLevels ? "to levels" : "to menu");
        World world;
        world.system<AppInfo>().language = "en";
        GameController* gc = test::openGameplay(world);
        ASSERT_NE(gc, nullptr);
        toLevels ? gc->toLevels() : gc->toMenu();
        world.runFrames(5);
        EXPECT_EQ(world.sceneName(), "menu");
        const MenuUIController* menu = world.findObjectOfType<MenuUIController>();
        ASSERT_NE(menu, nullptr);
        // Compared with the flag in both directions, so exactly one of the list and the main panel
        // may show.
        EXPECT_EQ(MenuWorld::shown(menu->levelPanel->levelPanel), toLevels);
        EXPECT_EQ(MenuWorld::shown(menu->menuPanel), !toLevels);
    }
}

TEST(MenuUIController, TheFirstStartCountsOnceAndEveryStartLeavesTheEditorMode) {
    MenuWorld w;
    Prefs& prefs = w.world.system<Storage>().prefs();
    const GameAchievement& firstStart = GameFlowData::instance()->achievementPool.front();
    // Read before the menu is opened: setting up the app objects must not use up the first start.
    EXPECT_EQ(prefs.getInt(MenuUIController::kFirstPlayGame, 0), 0);
    for (int visit = 0; visit < 2; ++visit) {
        // Raised again before each visit, because the menu has to clear it every time, unlike the
        // first start, which counts once.
        prefs.setInt(MenuUIController::kInEditorMode, 1);
        ASSERT_NE(w.openMenu(), nullptr);
        // Stays at 1 on the second visit as well: by then kFirstPlayGame is 1, so nothing more is
        // added.
        EXPECT_EQ(firstStart.currentPlayingAmount(prefs), 1) << "visit " << visit;
        EXPECT_EQ(prefs.getInt(MenuUIController::kFirstPlayGame, 0), 1);
        // The fallback of 1 makes the check fail if the pref is removed instead of being set to 0.
        EXPECT_EQ(prefs.getInt(MenuUIController::kInEditorMode, 1), 0);
    }
}

TEST(MenuUIController, FreeUnlockGrantsTheStartingItemsOnce) {
    MenuWorld w;
    MenuUIController* menu = w.openMenu();
    ASSERT_NE(menu, nullptr);
    PlayerPersistentData* player = PlayerPersistentData::instance();
    // One of the granted items is owned beforehand, so the first call already has to skip an item
    // without adding it twice.
    player->unlockItem("LEVEL1");
    menu->FreeUnlock();
    const std::vector<std::string> once = player->listShopItemOwned();
    for (const char* item : {"LEVEL0", "LEVEL1", "LEVEL2", "VEHICLE0"})
        EXPECT_TRUE(player->hasShopItem(item, 0)) << item;
    // The full item string is passed as the type, so the count is the number of times LEVEL1
    // itself is in the list.
    EXPECT_EQ(player->getCountShopItemOfType("LEVEL1"), 1);
    menu->FreeUnlock();
    // Compares the whole list, so a second call may neither add an item nor change the order.
    EXPECT_EQ(player->listShopItemOwned(), once);
    EXPECT_EQ(player->getCountShopItemOfType("LEVEL0"), 1);
}

TEST(MenuUIController, TheProfileHintGoesAtTheFirstOpeningForGood) {
    MenuWorld w;
    MenuUIController* menu = w.openMenu();
    ASSERT_NE(menu, nullptr);
    PlayerPersistentData* player = PlayerPersistentData::instance();
    EXPECT_TRUE(player->FirstTimeAvatarTutorial());
    EXPECT_TRUE(MenuWorld::shown(menu->avatarTutorial));
    // The first round clears the hint; the second checks that opening the profile again does not
    // bring it back.
    for (int i = 0; i < 2; ++i) {
        w.tap("ShowAvatarPanel");
        EXPECT_TRUE(MenuWorld::shown(menu->avatarInfoPanel));
        EXPECT_FALSE(MenuWorld::shown(menu->avatarTutorial));
        EXPECT_FALSE(player->FirstTimeAvatarTutorial());
        w.tap("HideAvatarPanel");
    }
    menu = w.openMenu();  // the menu again, as after a run or a restart
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(MenuWorld::shown(menu->avatarTutorial));
}

TEST(MenuUIController, EachSideButtonOpensItsTitledPanelAndItsCloseHidesIt) {
    struct Case {
        const char* open;
        const char* panel;
        const char* close;
        const char* title;
    };
    // Each row pairs the button that opens a panel with the panel's object name, its close button
    // and its title. The login calendar is already open at a first start, so in its row the close
    // carries most of the proof.
    const Case cases[] = {
        {"ShowAchievements", "panelAchie", "HideAchie", "Achievements"},
        {"ShowDailyMission", "panelDailyMission", "HideDailyMission", "Daily missions"},
        {"ShowBank", "panelBank", "HideBank", "Coin bank"},
        {"ShowSpin", "panelSpin", "HideSpin", "Lucky spin"},
        {"OpenPanelOnlineBonus", "panelOnlineBonus", "HideOnlineBonus", "Online gift"},
        {"OpenGift", "panelDailyLogin", "HideGift", "Daily reward"},
        {"ShowAvatarPanel", "avatarInfoPanel", "HideAvatarPanel", "Profile"},
        {"ShowRank", "panelRank", "HideRank", "Rank"},
        {"ShowQuests", "showQuests", "HideQuests", "Quests"},
    };
    MenuWorld w;
    MenuUIController* menu = w.openMenu();
    ASSERT_NE(menu, nullptr);
    // The online gift opens only once its five minutes are up.
    w.world.system<WallClock>().advance(300);
    w.world.runFrames(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        w.tap(c.open);
        GameObject* panel = w.find(c.panel);  // found only while it shows
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->activeInHierarchy());
        // The title object is named after its panel, so "panelBank" has "panelBankTitle". It is
        // looked up before the close, while find can still see it.
        const GameObject* title = w.find(std::string(c.panel) + "Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getComponent<Label>()->text(), c.title);
        w.tap(c.close);
        // Read through the pointer taken while the panel was open, because find would not return
        // it once it is hidden.
        EXPECT_FALSE(panel->activeInHierarchy());
        EXPECT_TRUE(MenuWorld::shown(menu->menuPanel));
    }
    // None of the nine panels may switch the mode or leave the menu scene.
    EXPECT_EQ(GameData::gameMode, GameMode::NORMAL);
    EXPECT_EQ(w.world.sceneName(), "menu");
}

TEST(MenuUIController, TheEditorButtonOpensTheMapEditorAndItsBackButtonReturns) {
    MenuWorld w;
    ASSERT_NE(w.openMenu(), nullptr);
    // Runs single frames until the scene has the given name, at most 300, then two more so the new
    // scene can settle. It returns the name it ended on, so a scene that never arrives shows up as
    // a mismatch in the caller.
    auto waitFor = [&w](const char* scene) {
        for (int i = 0; i < 300 && w.world.sceneName() != scene; ++i)
            w.world.runFrames(1);
        w.world.runFrames(2);
        return w.world.sceneName();
    };
    w.tap("ShowEditorMode");
    EXPECT_EQ(waitFor("gameplayeditormode"), "gameplayeditormode");
    EXPECT_EQ(GameData::gameMode, GameMode::EDITOR);
    EXPECT_NE(w.find("panelGridLevel"), nullptr);  // the grid shows first
    Prefs& prefs = w.world.system<Storage>().prefs();
    // Raised here so that the 0 after the return shows the menu clearing it; the fallback of -1
    // tells a missing pref from a cleared one.
    prefs.setInt(MenuUIController::kInEditorMode, 1);
    w.tap("OnClickBack");
    EXPECT_EQ(waitFor("menu"), "menu");
    EXPECT_EQ(prefs.getInt(MenuUIController::kInEditorMode, -1), 0);
    EXPECT_FALSE(GameFlowData::instance()->loadLevelsList);
    // The mode is static and outlives this world, so it is put back for tests that run later in
    // the same process.
    GameData::gameMode = GameMode::NORMAL;
}

TEST(MenuUIController, TheLevelPicturesAreTakenAheadOfTheListOneAFrame) {
    MenuWorld w;
    w.openMenu();
    LevelPicturePrefetch* prefetch = w.world.findObjectOfType<LevelPicturePrefetch>();
    ASSERT_NE(prefetch, nullptr);
    const GameFlowData* flow = GameFlowData::instance();
    // After the settling frames comes one frame for each level and one to spare: a list of 10
    // would run kSettleFrames + 11 frames, on top of the two from openMenu.
    w.world.runFrames(LevelPicturePrefetch::kSettleFrames + static_cast<int>(flow->levelList.size()) + 1);
    EXPECT_TRUE(prefetch->done());
    for (const CatalogueEntry& level : flow->levelList) {
        // Levels with a negative price are left out of the check; a free level, with price 0, must
        // have its picture.
        if (level.price >= 0) {
            EXPECT_TRUE(Pictures::contains(levelPictureName(level.id))) << level.templateName;
        }
    }
}

}  // namespace
}  // namespace ts::game

namespace ts::game {
namespace {

// Back (Escape, or a controller's B) closes the panel on top and only that one; with nothing open
// it leaves the menu as it is, and a text field being typed into keeps its Escape.
TEST(MenuUIController, BackClosesThePanelOnTop) {
    MenuWorld w;
    MenuUIController* menu = w.openMenu();
    ASSERT_NE(menu, nullptr);
    // Feeds the press, runs a frame, then feeds the release and runs another, so each call is one
    // complete press. The event is taken by value: changing its type to the release leaves the
    // caller's copy as a press, ready to be used again.
    auto press = [&](InputEvent e, InputEvent::Type up) {
        w.world.system<Input>().feed(e);
        w.world.runFrames(1);
        e.type = up;
        w.world.system<Input>().feed(e);
        w.world.runFrames(1);
    };
    InputEvent escape;
    escape.type = InputEvent::Type::KeyDown;
    escape.key = keyFromName("Escape");
    InputEvent padB;
    padB.type = InputEvent::Type::PadAdded;
    // The controller is announced before its button is used, and the same event is then turned
    // into the press of B.
    w.world.system<Input>().feed(padB);
    padB.type = InputEvent::Type::PadDown;
    padB.padButton = PadButton::B;

    // A first start opens the login calendar over the menu: back closes it first.
    ASSERT_TRUE(MenuWorld::shown(menu->panelDailyLogin));
    press(escape, InputEvent::Type::KeyUp);
    EXPECT_FALSE(MenuWorld::shown(menu->panelDailyLogin));

    w.tap("ShowBank");
    ASSERT_TRUE(MenuWorld::shown(menu->panelBank));
    press(escape, InputEvent::Type::KeyUp);
    EXPECT_FALSE(MenuWorld::shown(menu->panelBank));
    EXPECT_TRUE(MenuWorld::shown(menu->menuPanel));

    w.tap("ShowAvatarPanel");
    ASSERT_TRUE(MenuWorld::shown(menu->avatarInfoPanel));
    // The pad's B has to close a panel just as Escape does, and its release is a PadUp instead of
    // a KeyUp.
    press(padB, InputEvent::Type::PadUp);
    EXPECT_FALSE(MenuWorld::shown(menu->avatarInfoPanel));

    press(escape, InputEvent::Type::KeyUp);  // nothing open: nothing changes
    EXPECT_TRUE(MenuWorld::shown(menu->menuPanel));
}

}  // namespace
}  // namespace ts::game
