// The map editor's screens: the grid of maps and its slide on delete, the name panel's create and
// rename, the create-map panel's tab cycle, the bonus-item popup per map, the create-map panel's
// advert unlock, and the picture a card shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/store/png.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "game/content/catalogue.h"
#include "game/data/player_persistent_data.h"
#include "game/editor/dragger_scroll_rect.h"
#include "game/editor/example_maps.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/editor/ui_gird_level.h"
#include "game/editor/ui_level_game.h"
#include "game/editor/ui_main_game.h"
#include "game/editor/ui_panel_bonus_item.h"
#include "game/editor/ui_panel_creat_map.h"
#include "game/editor/ui_panel_name.h"
#include "game/game.h"
#include "game/run/game_data.h"
#include "game/services/applovin_bridge.h"
#include "tests/engine/store/test_support.h"
#include "tests/game/gameplay_world.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

using GD = GameDataEditorMode;

// The editor scene over a data folder holding the maps `maps` (id, name, deleted), in file order.
struct Editor {
    // Declared before the world so that it is destroyed after it: members go in reverse order, and
    // the world's storage works inside this folder.
    store_test::TempFolder folder;
    World world{3};

    // One saved map to write before the scene loads. Only id and name must be given; the defaults
    // make a playable, undeleted map with no score.
    struct Map {
        int id;
        std::string name;
        bool deleted = false;
        std::int64_t best = 0;
        bool playable = true;
    };
    // Everything the scene reads as it starts is put in place first: the storage folder, the
    // advert mode, the map records and the counters. Anything written after loadScene would miss
    // the cards built at start.
    explicit Editor(const std::vector<Map>& maps = {}, const char* adMode = "nofill") {
        registerAll();
        world.system<Storage>().open(DataFolder(folder.path()));
        prefs().setString("dev.adMode", adMode);
        // Ends one past the id of the last map listed, not the highest one, so the maps must be
        // given in ascending id order. Maps 4 and 5 give 6; an empty list gives 1.
        int next = 1;
        for (const Map& m : maps) {
            LevelEditor record;
            record.id = m.id;
            record.name = m.name;
            record.isDelete = m.deleted;
            // A deleted map is written as unplayable whatever its playable field says, the same
            // pair of flags the delete test expects on a tombstone.
            record.canPlay = !m.deleted && m.playable;
            record.bestScore = m.best;
            GD::WriteLevelEditor(data(), record);
            next = m.id + 1;
        }
        GD::setLevelCurrent(prefs(), next);
        GD::setLoadMapExample(prefs(), 1);  // the example maps were written on an earlier visit
        // The open map's id is static and outlives a World, so it is cleared here and again in the
        // destructor to keep one test's map from leaking into the next.
        GD::id_level_current = 0;
        ensureAppObjects(world);
        world.loadScene("gameplayeditormode", true);
        world.runFrames(2);
        test::waitForAdverts(world);
    }
    ~Editor() { GD::id_level_current = 0; }

    DataFolder& data() { return world.system<Storage>().data(); }
    Prefs& prefs() { return world.system<Storage>().prefs(); }
    UIGirdLevel& grid() { return *UIGirdLevel::instance(); }
    // The product is cut to whole frames and one is added, so the wait ends just past the time
    // asked for: 0.5 gives 31 frames.
    void seconds(float s) { world.runFrames(static_cast<int>(s * 60) + 1); }
    GameObject* find(const std::string& name) { return world.find(name); }
    // Raises the click directly, with no pointer or hit test, but insists that the button is
    // visible. A failed ASSERT leaves only this helper; the calling test goes on.
    void tap(const std::string& name) {
        GameObject* go = find(name);
        ASSERT_TRUE(go && go->activeInHierarchy()) << name;
        go->getComponent<Button>()->onClick.raise();
    }
    // A button of the card of map `id`.
    void tapCard(int id, const std::string& button) {
        // Every card has buttons of the same names, so a search by name over the world could hit
        // the wrong card. The card is found by idUI first, then the button among its direct
        // children.
        for (const Ref<UILevelGame>& c : grid().listLevel) {
            if (c->idUI != id)
                continue;
            for (GameObject* child : c->transform().children()) {
                if (child->name() == button) {
                    child->getComponent<Button>()->onClick.raise();
                    // Leaves at once, because the click may change listLevel (deleting does) and
                    // the loop must not step on through a changed list.
                    return;
                }
            }
        }
        ADD_FAILURE() << "no card " << id << " with " << button;
    }
    // False both for a hidden object and for one that does not exist, so a misspelt name also
    // satisfies an EXPECT_FALSE.
    bool shown(const std::string& name) {
        GameObject* go = find(name);
        return go && go->activeInHierarchy();
    }
    // The cards as (id, y), top first.
    std::vector<std::pair<int, float>> cards() {
        std::vector<std::pair<int, float>> out;
        for (const Ref<UILevelGame>& c : grid().listLevel)
            out.push_back({c->idUI, listY(c->gameObject())});
        return out;
    }
    // Reads the records from the data folder on each call, so a test sees what was saved and not
    // what a card holds. The pointer aims into records_ and is good only until the next call; null
    // means no such id.
    const LevelEditor* record(int id) {
        records_ = GD::GetLevelEditor(data());
        for (const LevelEditor& r : records_)
            if (r.id == id)
                return &r;
        return nullptr;
    }

private:
    std::vector<LevelEditor> records_;
};

using Cards = std::vector<std::pair<int, float>>;

// Cards stand 500 apart with the newest at pos_y. Map 2 leaves no gap: two cards give offsets 0
// and -500, a lower limit of 2 × 500 = 1000, and finalList one slot below the last card.
TEST(EditorGrid, NewestOnTopTombstonesSkippedAndTheLowerLimitCountsTheCards) {
    Editor e({{1, "one"}, {2, "two", true}, {3, "three"}});
    const float top = e.grid().pos_y;
    EXPECT_EQ(e.cards(), (Cards{{3, top}, {1, top - 500}}));
    EXPECT_FLOAT_EQ(e.grid().draggerScrollRect->limitDown, 1000);
    EXPECT_FLOAT_EQ(listY(*e.grid().finalList), top - 1000);
    UILevelGame* card = e.grid().listLevel[0].get();
    EXPECT_EQ(card->nameLevel->text(), "Name: three");
    EXPECT_EQ(card->mapName(), "three");
}

TEST(EditorGrid, DeletingTheTopCardSlidesTheOthersUpAndLeavesATombstone) {
    Editor e({{1, "one"}, {2, "two"}, {3, "three", false, 4200}});
    // The map file and the thumbnail are made by hand, since the fixture writes only records;
    // without them the checks for their removal would pass with nothing removed.
    ASSERT_TRUE(e.data().writeText(GD::MapFile(3), "{\"Items\":[]}"));
    ASSERT_TRUE(e.data().writeBytes(GD::ScreenshotFile(3), std::vector<uint8_t>{1, 2, 3}));
    const float top = e.grid().pos_y;
    e.tapCard(3, "OnClickDeleteLevel");
    // Positions are compared exactly, so the slide has to be over before they are read.
    e.seconds(0.5f);
    EXPECT_EQ(e.cards(), (Cards{{2, top}, {1, top - 500}}));
    EXPECT_FLOAT_EQ(e.grid().draggerScrollRect->limitDown, 1000);
    EXPECT_FLOAT_EQ(listY(*e.grid().finalList), top - 1000);
    EXPECT_EQ(e.find("LevelCard3"), nullptr);
    // The record stays in the list with its name and best score; only the flags change. That keeps
    // the id taken, which matters when a new map picks its own.
    const LevelEditor* gone = e.record(3);
    ASSERT_NE(gone, nullptr);
    EXPECT_TRUE(gone->isDelete);
    EXPECT_FALSE(gone->canPlay);
    EXPECT_EQ(gone->name, "three");
    EXPECT_EQ(gone->bestScore, 4200);
    EXPECT_FALSE(e.data().exists(GD::MapFile(3)));
    EXPECT_FALSE(e.data().exists(GD::ScreenshotFile(3)));

    // Deleting the middle one of what is left moves only the card below it.
    e.grid().DeleteLevel(2);
    e.seconds(0.5f);
    EXPECT_EQ(e.cards(), (Cards{{1, top}}));
}

TEST(EditorGrid, ContentPulledPastItsLimitsGlidesBackOnceLetGo) {
    Editor e({{1, "one"}, {2, "two"}});
    DraggerScrollRect& list = *e.grid().draggerScrollRect;
    GameObject& content = *list.rectList;
    // One pull past each end: with two cards limitDown is 1000, so 1600 is beyond it, and -300 is
    // beyond limitUp.
    for (const float pulled : {1600.0f, -300.0f}) {
        content.transform().setLocalPosition(listPosition(0, pulled));
        // The flag is set by hand in place of a finger. While it is true the position must stay
        // exactly as set; after release the glide need only come within 1 of the limit.
        list.drag = true;  // held: it stays where the finger put it
        e.seconds(0.3f);
        EXPECT_FLOAT_EQ(listY(content), pulled);
        list.drag = false;
        e.seconds(0.6f);
        EXPECT_NEAR(listY(content), pulled > 0 ? list.limitDown : list.limitUp, 1) << pulled;
    }
    // Inside the limits it rests where it is.
    content.transform().setLocalPosition(listPosition(0, 400));
    e.seconds(0.3f);
    EXPECT_FLOAT_EQ(listY(content), 400);
}

// Map 2 is saved and has a card but its canPlay is false, so pressing play must change neither the
// open id nor the scene.
TEST(EditorGrid, OnlyAPlayableMapsCardPlaysIt) {
    Editor e({{1, "one"}, {2, "overlapping", false, 0, false}});
    e.tapCard(2, "OnClickPlayLevel");
    EXPECT_EQ(GD::id_level_current, 0);
    EXPECT_EQ(e.world.sceneName(), "gameplayeditormode");
    e.tapCard(1, "OnClickPlayLevel");
    EXPECT_EQ(GD::id_level_current, 1);
    EXPECT_EQ(GameData::gameMode, GameMode::EDITOR);
    // The game mode is static too, and the fixture does not reset it, so the test puts it back for
    // those that follow.
    GameData::gameMode = GameMode::NORMAL;
}

TEST(EditorNamePanel, CreatesTrimmedOrNoNameAndRenamesAsTypedUnlessBlank) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Each case gets a fresh editor, so the new map is always id 2: map 1 sets the counter to 2,
    // and creating moves it to 3.
    for (const Case c : {Case{"   ", "No Name"}, Case{"  Hill  ", "Hill"}, Case{"Pit", "Pit"}}) {
        Editor e({{1, "one"}});
        e.tap("OnClickNewLevel");
        e.world.runFrames(1);
        auto* input = e.find("inputField")->getComponent<TextInput>();
        EXPECT_EQ(input->value(), "");  // cleared as it shows
        input->setValue(c.typed);
        e.tap("OnClickYesButton");
        e.world.runFrames(1);
        const LevelEditor* made = e.record(2);
        ASSERT_NE(made, nullptr) << c.typed;
        EXPECT_EQ(made->name, c.stored) << c.typed;
        EXPECT_TRUE(made->canPlay);
        EXPECT_EQ(GD::levelCurrent(e.prefs()), 3);
        EXPECT_EQ(GD::id_level_current, 2);
        EXPECT_FALSE(e.shown("panelGridLevel"));
        EXPECT_TRUE(e.shown("panelCreateMap"));
        EXPECT_FALSE(e.shown("panelNameLevel"));
        ASSERT_NE(PlayerPersistentData::instance(), nullptr);
        EXPECT_EQ(PlayerPersistentData::instance()->FirstCreateMapEditor(), 1);
    }

    // Over the create-map panel the same panel renames the open map.
    for (const Case c : {Case{"   ", "one"}, Case{"  New  ", "  New  "}}) {
        // The second map is there to show that a rename touches only the open one. Unlike
        // creating, renaming keeps outer spaces, and a blank entry leaves the old name.
        Editor e({{1, "one"}, {2, "two"}});
        e.tapCard(1, "OnClickEditLevel");
        e.world.runFrames(1);
        GameObject* panel = UIMainGame::instance()->panelName.get();
        ASSERT_NE(panel, nullptr);
        // Shown directly, with the create-map panel already open; that is what makes the yes
        // button rename instead of create.
        panel->setActive(true);
        e.world.runFrames(1);
        e.find("inputField")->getComponent<TextInput>()->setValue(c.typed);
        e.tap("OnClickYesButton");
        EXPECT_EQ(e.record(1)->name, c.stored) << c.typed;
        EXPECT_EQ(e.record(2)->name, "two");
        EXPECT_EQ(GD::levelCurrent(e.prefs()), 3);  // no map made
        EXPECT_FALSE(panel->activeSelf());
    }
}

TEST(EditorNamePanel, ANewMapNeverTakesTheIdOfASavedOne) {
    Editor e({{1, "one"}, {2, "two", true}});
    // The counter now points at id 1, which is taken, and id 2 is held by a tombstone. The new map
    // must skip both and take 3, leaving the counter at 4.
    e.prefs().setInt(GD::kLevelEditorCurrentKey, 1);  // the preferences lost, the maps kept
    // Opened after the fixture is built, so the single warning counted below comes from creating
    // the map.
    ts::test::LogCapture log(LogLevel::Warning);
    e.grid().CreatNewLevel("fresh");
    EXPECT_EQ(e.record(1)->name, "one");
    EXPECT_TRUE(e.record(2)->isDelete);
    ASSERT_NE(e.record(3), nullptr);
    EXPECT_EQ(e.record(3)->name, "fresh");
    EXPECT_EQ(GD::levelCurrent(e.prefs()), 4);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(EditorCreateMap, TheTabWalksItsFourStatesInOrderAndIgnoresPressesMidWay) {
    Editor e({{1, "one"}});
    e.tapCard(1, "OnClickEditLevel");
    UIPanelCreatMap* p = UIPanelCreatMap::instance();
    ASSERT_NE(p, nullptr);
    // What must hold once a press has settled: the two tab flags, the two open flags, and the x of
    // the item list, the stickman list and the tab button.
    struct Step {
        bool tabItem, tabStickman, itemOpen, stickOpen;
        float item, stick, tab;
    };
    // The tab and open flags are not the same thing: in the third state tabItem is false while
    // isTabItemOpen is true. Going there from the second, the stickman list and the button both
    // move by 310 (180 to -130, -310 to -620) and the item list stays at 60.
    const Step steps[] = {
        {true, false, true, false, 60, -410, -620},
        {true, true, true, true, 60, 180, -310},
        {false, true, true, false, 60, -130, -620},
        {false, false, false, false, -220, -410, -890},
    };
    // All steps share one editor, as each press starts from the state the last one left.
    for (const Step& s : steps) {
        e.tap("OnClickBtnTab");
        // Two frames in, the lists are still moving and isTab is true. A press now must leave both
        // flags as they are.
        e.world.runFrames(2);
        EXPECT_TRUE(p->isTab);
        const bool item = p->tabItem, stick = p->tabStickman;
        e.tap("OnClickBtnTab");  // mid-way: nothing
        EXPECT_EQ(p->tabItem, item);
        EXPECT_EQ(p->tabStickman, stick);
        e.seconds(0.6f);
        EXPECT_FALSE(p->isTab);
        EXPECT_EQ(p->tabItem, s.tabItem);
        EXPECT_EQ(p->tabStickman, s.tabStickman);
        EXPECT_EQ(p->isTabItemOpen, s.itemOpen);
        EXPECT_EQ(p->isTabStickmanOpen, s.stickOpen);
        EXPECT_FLOAT_EQ(p->listItem->transform().localPosition().x, s.item);
        EXPECT_FLOAT_EQ(p->listStickman->transform().localPosition().x, s.stick);
        EXPECT_FLOAT_EQ(p->btnTab->transform().localPosition().x, s.tab);
    }
}

TEST(EditorBonusItems, ThePopupShowsOnlyTheLockedItemsOfTheMapAndNotOnceAllAreUnlocked) {
    Editor e({{4, "four"}, {5, "five"}});
    // Items 1 and 3 start unlocked on map 4 only. The key takes the item first and the map second:
    // (2, 4) is "Item2_Map4".
    e.prefs().setInt(GD::ItemUnlockKey(1, 4), 1);
    e.prefs().setInt(GD::ItemUnlockKey(3, 4), 1);
    e.tapCard(4, "OnClickEditLevel");
    e.world.runFrames(1);
    ASSERT_TRUE(e.shown("panelBonusItem"));
    EXPECT_FALSE(e.shown("Lock1"));
    EXPECT_FALSE(e.shown("Reward1"));
    EXPECT_TRUE(e.shown("Lock2"));
    EXPECT_TRUE(e.shown("Reward2"));
    EXPECT_FALSE(e.shown("Lock3"));
    EXPECT_FALSE(e.shown("Lock1Creat"));
    EXPECT_TRUE(e.shown("Lock2Creat"));
    EXPECT_FALSE(e.shown("Reward3Creat"));

    // Unlocking item 2 there: no popup on map 4 any more, item 2 still locked on map 5.
    UIPanelBonusItem::instance()->idItem = 2;
    // Called directly with idItem set, which grants the item without an advert. Both the popup's
    // lock and its "Creat" twin on the create-map panel must go.
    UIPanelBonusItem::instance()->ItemReward();
    EXPECT_FALSE(e.shown("Lock2"));
    EXPECT_FALSE(e.shown("Lock2Creat"));
    EXPECT_EQ(e.prefs().getInt("Item2_Map4"), 1);
    e.tap("OnClickBtnExit");
    UIMainGame& main = *UIMainGame::instance();
    main.PanelCreatMapActive();
    EXPECT_FALSE(e.shown("panelBonusItem"));
    // Switches the open map without a card, so the same panels must refresh themselves for map 5,
    // where nothing is unlocked.
    GD::id_level_current = 5;
    main.PanelCreatMapActive();
    e.world.runFrames(1);
    EXPECT_TRUE(e.shown("panelBonusItem"));
    EXPECT_TRUE(e.shown("Lock2"));
    EXPECT_EQ(e.prefs().getInt("Item2_Map5"), 0);
}

TEST(EditorBonusItems, TheCreateMapAdvertRecordsTheItemAndUnlocksItWhenWatched) {
    Editor e({{4, "four"}}, "fill");
    // With a one-second advert, the first wait of 0.5 s ends while it shows and the next full
    // second takes it past its end, when it can be closed.
    ApplovinBridge::get(e.world).network()->advertSeconds = 1;
    e.tapCard(4, "OnClickEditLevel");
    e.tap("OnClickBtnExit");
    e.world.runFrames(1);
    UIPanelCreatMap* p = UIPanelCreatMap::instance();
    ASSERT_TRUE(e.shown("Lock2Creat"));
    p->OnClickRewardItem(1);
    e.seconds(0.5f);
    EXPECT_EQ(e.prefs().getInt("Item1_Map4"), 0);  // nothing yet: the advert still shows
    e.seconds(1);
    e.tap("closeAdvert");
    e.world.runFrames(1);
    EXPECT_EQ(e.prefs().getInt("Item1_Map4"), 1);
    EXPECT_FALSE(e.shown("Lock1Creat"));
    EXPECT_FALSE(e.shown("Reward1Creat"));
    EXPECT_TRUE(e.shown("Lock2Creat"));
    // The unlock is kept twice: as a preference per item and map, and as one record per map with a
    // flag for each item.
    std::vector<ItemPlus> items = GD::GetLevelItemPlusEditor(e.data());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].idLevel, 4);
    EXPECT_TRUE(items[0].itemBonus1);
    EXPECT_FALSE(items[0].itemBonus2);

    // Without an advert: item 2 joins item 1 in the record, and unlocks.
    p->idSelectItem = 2;
    p->SelectItemReward();
    items = GD::GetLevelItemPlusEditor(e.data());
    // Still one entry: the second item is merged into the map's record, not appended as another.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].itemBonus1);
    EXPECT_TRUE(items[0].itemBonus2);
    EXPECT_FALSE(items[0].itemBonus3);
    EXPECT_EQ(e.prefs().getInt("Item2_Map4"), 1);
    EXPECT_FALSE(e.shown("Lock2Creat"));
}

TEST(EditorCards, APictureComesFromTheThumbnailElseAnExampleByExactNameElseNone) {
    store_test::TempFolder folder;
    const DataFolder data(folder.path());
    Image image;
    image.width = image.height = 4;
    // Four by four pixels of four bytes each, 64 bytes in all.
    image.rgba.assign(4 * 4 * 4, 200);
    ASSERT_TRUE(data.writeBytes(GD::ScreenshotFile(7), encodePng(image)));
    const std::string shot = UILevelGame::CardPicture(data, 7, "anything");
    ASSERT_FALSE(shot.empty());
    ASSERT_NE(Pictures::find(shot), nullptr);
    // The width of 4 shows that the picture came from the thumbnail written above; the name
    // "anything" had no say.
    EXPECT_EQ(Pictures::find(shot)->width(), 4);

    // A thumbnail that does not read, or none: the name decides, and only an exact example name.
    ASSERT_TRUE(data.writeBytes(GD::ScreenshotFile(8), std::vector<uint8_t>{'n', 'o', 't'}));
    // Map 8 has a thumbnail of three bytes that is no PNG and map 9 has none, and both must end
    // the same way. Path-like names must not be joined into a picture path.
    for (const char* name : {"../x", "ImageExample/../x", "", "/etc/passwd"}) {
        EXPECT_EQ(UILevelGame::CardPicture(data, 8, name), "") << name;
        EXPECT_EQ(UILevelGame::CardPicture(data, 9, name), "") << name;
    }
    if (!exampleMaps().empty()) {
        const std::string example = exampleMaps().front().name;
        EXPECT_EQ(UILevelGame::CardPicture(data, 9, example), "ImageExample/" + example);
        EXPECT_EQ(UILevelGame::CardPicture(data, 9, example + " "), "");
    }
}

}  // namespace
}  // namespace ts::game
