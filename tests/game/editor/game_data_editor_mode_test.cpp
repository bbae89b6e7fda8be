// The custom maps' files: their exact layout, the upserts, tombstones and ids, and what a file that
// does not read turns into.
#include "game/editor/game_data_editor_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "tests/engine/store/test_support.h"

namespace ts::game {
namespace {

using store_test::TempFolder;
using test::LogCapture;
using GD = GameDataEditorMode;

// Each test gets its own temporary folder and a world whose Storage is opened on it, so writes and
// reads go through real files. The folder is declared before the world: members are destroyed in
// reverse order, so the world and its Storage go before the folder they work in.
class EditorFiles : public ::testing::Test {
protected:
    EditorFiles() { world.system<Storage>().open(DataFolder(folder.path())); }
    DataFolder& data() { return world.system<Storage>().data(); }
    Prefs& prefs() { return world.system<Storage>().prefs(); }
    std::string text(const std::string& name) { return data().readText(name).value_or("<none>"); }

    TempFolder folder;
    World world{1};
};

// The two spin fields get different values, 1 and -1, so a writer that swapped them would show in
// the text. Fields not set here keep their defaults, which the layout test expects to see as zero
// vectors.
ObjectMapInfo object(int id, int kind, float x) {
    ObjectMapInfo o;
    o.idObject = id;
    o.idClassified = kind;
    o.isExist = true;
    o.objectmap = ObjectMap::BOTH_SCALE_ROTATE;
    o.posObject = {x, 2, 0};
    o.scaleObject = {1, 1, 1};
    o.sawRotate = 1;
    o.quatRotate = -1;
    return o;
}

// An absent file reads as an empty list, and an unset preference as its default, so callers need
// no separate check for a first start.
TEST_F(EditorFiles, WithNoFilesEverythingIsEmptyAndTheFirstMapGetsIdOne) {
    EXPECT_TRUE(GD::GetLevelEditor(data()).empty());
    EXPECT_TRUE(GD::GetLevelEditorMap(data(), 1).empty());
    EXPECT_TRUE(GD::GetLevelItemPlusEditor(data()).empty());
    EXPECT_EQ(GD::levelCurrent(prefs()), 1);
    EXPECT_EQ(GD::isLoadMapExample(prefs()), 0);
    GD::DeleteLevelEditorData(data(), 1);  // nothing to delete: nothing happens
}

// Whole strings are compared, so key order, spacing, the ".0" on whole floats and enums written as
// integers are all part of the contract. Renaming or reordering a field breaks this test even
// where our own reader would still cope.
TEST_F(EditorFiles, FilesAreLaidOutKeyForKeyAsOtherProgramsReadThem) {
    LevelEditor map;
    map.id = 1;
    map.name = "No Name";
    map.canPlay = true;
    ASSERT_TRUE(GD::WriteLevelEditor(data(), map));
    EXPECT_EQ(text("/LevelEditor.json"),
              R"({"Items":[{"id":1,"isDelete":false,"name":"No Name","bestScore":0,"doll":0,"canPlay":true,)"
              R"("posDoll":{"x":0.0,"y":0.0,"z":0.0},"posCamera":{"x":0.0,"y":0.0,"z":-10.0}}]})");

    // The map number, 12, goes into the file name only; the record itself holds just the object's
    // id. BOTH_SCALE_ROTATE is written as 3, and 1.5 is exact in a float, so it prints without
    // rounding digits.
    ASSERT_TRUE(GD::WriteLevelMapEditor(data(), object(1, 9, 1.5f), 12));
    EXPECT_EQ(text("/LevelEditorMap12.json"),
              R"({"Items":[{"idObject":1,"idClassified":9,"isExist":true,"objectmap":3,)"
              R"("posObject":{"x":1.5,"y":2.0,"z":0.0},"rotObject":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("scaleObject":{"x":1.0,"y":1.0,"z":1.0},"posParent":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("posChild1":{"x":0.0,"y":0.0,"z":0.0},"posChild2":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("posChild3":{"x":0.0,"y":0.0,"z":0.0},"posChild4":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("posChild5":{"x":0.0,"y":0.0,"z":0.0},"posChild6":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("sawRotate":1,"quatRotate":-1}]})");

    ASSERT_TRUE(GD::WriteLevelItemPlusEditor(data(), {7, false, true, false}));
    EXPECT_EQ(text("/LevelItemPlusEditor.json"),
              R"({"Items":[{"idLevel":7,"itemBonus1":false,"itemBonus2":true,"itemBonus3":false}]})");

    EXPECT_EQ(GD::MapFile(12), "/LevelEditorMap12.json");
    EXPECT_EQ(GD::ScreenshotFile(12), "/ScreenShotLevel12.png");
    EXPECT_EQ(GD::ItemUnlockKey(1, 7), "Item1_Map7");
}

TEST_F(EditorFiles, AnUpsertChangesAKnownKeyInPlaceAndAppendsANewOne) {
    for (int id : {1, 2, 3}) {
        LevelEditor map;
        map.id = id;
        map.name = "map " + std::to_string(id);
        GD::WriteLevelEditor(data(), map);
    }
    // A tombstone is an ordinary record with isDelete set, written over the live one by the same
    // upsert. The read returns it in its old place, so whoever lists maps has to look at the flag.
    LevelEditor tomb;
    tomb.id = 2;
    tomb.isDelete = true;
    tomb.name = "map 2";
    GD::WriteLevelEditor(data(), tomb);
    const std::vector<LevelEditor> maps = GD::GetLevelEditor(data());
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(maps[1].id, 2);
    EXPECT_TRUE(maps[1].isDelete);
    EXPECT_EQ(maps[2].id, 3);

    // The key here is idLevel. The third write meets key 4 again, so the list ends as 4, 5 and not
    // 4, 5, 4.
    GD::WriteLevelItemPlusEditor(data(), {4, true, false, false});
    GD::WriteLevelItemPlusEditor(data(), {5, false, false, true});
    GD::WriteLevelItemPlusEditor(data(), {4, true, true, false});
    const std::vector<ItemPlus> items = GD::GetLevelItemPlusEditor(data());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0].itemBonus1 && items[0].itemBonus2);
    EXPECT_EQ(items[1].idLevel, 5);
}

// The save writes all its objects in one go; the file must be what one upsert per object leaves.
TEST_F(EditorFiles, ABatchOfUpsertsLeavesTheFileTheOneByOneUpsertsLeave) {
    // The batch mixes the awkward cases: known ids out of order, a new id given twice and an id
    // left out. From 1, 2, 3 the file ends in the order 1, 2, 3, 5, 4: object 2 is untouched, 5 is
    // appended at x 3 and then changed in place to x 8, and 4 comes last.
    const std::vector<ObjectMapInfo> start = {object(1, 0, 0), object(2, 1, 1), object(3, 9, 2)};
    const std::vector<ObjectMapInfo> save = {object(3, 9, 7), object(1, 0, -4), object(5, 11, 3),
                                             object(5, 11, 8), object(4, 2, 6)};
    for (int map : {1, 2}) {
        for (const ObjectMapInfo& o : start)
            GD::WriteLevelMapEditor(data(), o, map);
    }
    for (const ObjectMapInfo& o : save)
        GD::WriteLevelMapEditor(data(), o, 1);
    ASSERT_TRUE(GD::WriteLevelMapEditor(data(), save, 2));
    // Comparing the text and not the parsed records makes the order of the objects count as well
    // as their values.
    EXPECT_EQ(text(GD::MapFile(2)), text(GD::MapFile(1)));
    EXPECT_EQ(GD::GetLevelEditorMap(data(), 2).size(), 5u);
}

// Both maps hold an object with id 1: object ids are unique only within a map, and the map's id in
// the file name keeps the two apart.
TEST_F(EditorFiles, DeletingAMapsDataRemovesItsObjectsAndThumbnailOnly) {
    GD::WriteLevelMapEditor(data(), object(1, 0, 0), 3);
    GD::WriteLevelMapEditor(data(), object(1, 0, 0), 4);
    data().writeText(GD::ScreenshotFile(3), "png");
    GD::DeleteLevelEditorData(data(), 3);
    EXPECT_FALSE(data().exists(GD::MapFile(3)));
    EXPECT_FALSE(data().exists(GD::ScreenshotFile(3)));
    EXPECT_TRUE(data().exists(GD::MapFile(4)));
}

// A file that does not read is kept aside; the next upsert starts a fresh one beside it.
TEST_F(EditorFiles, AFileThatDoesNotReadIsMovedAsideNotOverwritten) {
    // This is well-formed JSON with text where a number belongs, so a file counts as unreadable
    // when its fields do not fit, not just when it fails to parse.
    const char* broken = R"({"Items":[{"idObject":1,"idClassified":"nine"}]})";
    data().writeText(GD::MapFile(6), broken);
    LogCapture log;
    GD::WriteLevelMapEditor(data(), object(1, 2, 0), 6);
    EXPECT_EQ(GD::GetLevelEditorMap(data(), 6).size(), 1u);
    // The end of the aside's name is not fixed, so it is found by its prefix. Exactly one must
    // exist and hold the old text unchanged, which shows that the upsert moved the file before
    // writing its own.
    int asides = 0;
    for (const std::string& name : folder.list()) {
        if (name.rfind("LevelEditorMap6.json.corrupt-", 0) == 0) {
            ++asides;
            EXPECT_EQ(text(name), broken);
        }
    }
    EXPECT_EQ(asides, 1);
    EXPECT_FALSE(log.lines.empty());
}

}  // namespace
}  // namespace ts::game
