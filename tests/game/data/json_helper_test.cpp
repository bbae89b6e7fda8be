/*
 * Pins the JSON text in which the player's loadouts are saved, first through the converter alone
 * and then through the file that the data object keeps. The converter tests fix the exact output,
 * what may vary on input, and the texts that must be refused with a log line. The fixture tests
 * then write and read /PlayerPack.json in a temporary folder, checking how a slot is replaced and
 * how an unreadable file is put aside before the next save.
 */
#include "game/data/json_helper.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "game/data/player_pack_data.h"
#include "game/data/player_persistent_data.h"
#include "tests/engine/store/test_support.h"

namespace ts::game {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// PlayerPackData and not in the unnamed one below.
void PrintTo(const PlayerPackData& p, std::ostream* out) {
    *out << "{" << p.packId << ", " << p.dollId << ", " << p.vehicleId << ", " << p.kitId << "}";
}

namespace {

using store_test::LogCapture;
using store_test::TempFolder;
using Packs = std::vector<PlayerPackData>;

TEST(JsonHelper, WritesOneCompactObjectWithItemsInMemberOrder) {
    EXPECT_EQ(JsonHelper::ToJson(Packs{}), R"({"Items":[]})");
    EXPECT_EQ(JsonHelper::ToJson(Packs{{0, 3, -1, 2}, {4, 1, 6, -1}}),
              R"({"Items":[{"packId":0,"dollId":3,"vehicleId":-1,"kitId":2},)"
              R"({"packId":4,"dollId":1,"vehicleId":6,"kitId":-1}]})");
}

TEST(JsonHelper, ReadsItsOwnTextAndSpacedTextBack) {
    const Packs packs = {{2, 5, 0, 1}, {0, 0, -1, -1}};
    EXPECT_EQ(JsonHelper::FromJson<PlayerPackData>(JsonHelper::ToJson(packs)), packs);
    // The members come in reverse order with an unknown one added: reading goes by name and
    // ignores extras, while a missing member is refused in the next test.
    const auto spaced = JsonHelper::FromJson<PlayerPackData>(
        "{ \"Items\" : [ { \"kitId\": 1, \"vehicleId\": 0, \"dollId\": 5, \"packId\": 2, \"extra\": true } ] "
        "}");
    EXPECT_EQ(spaced, (Packs{{2, 5, 0, 1}}));
}

TEST(JsonHelper, TextThatIsNotSuchAListGivesNulloptAndOneLineNamingIt) {
    // From the top: broken text, a wrong root, a missing or mistyped Items, then items with a
    // missing member, a quoted number, a fraction and two values outside int32_t. 4294967296 is
    // 2^32, and -2147483649 is one below the minimum.
    const char* texts[] = {
        "",
        "{\"Items\":[",
        "[]",
        "{}",
        R"({"Items":{}})",
        R"({"Items":[3]})",
        R"({"Items":[{"packId":1,"dollId":2,"vehicleId":3}]})",
        R"({"Items":[{"packId":"1","dollId":2,"vehicleId":3,"kitId":4}]})",
        R"({"Items":[{"packId":1.5,"dollId":2,"vehicleId":3,"kitId":4}]})",
        R"({"Items":[{"packId":4294967296,"dollId":2,"vehicleId":3,"kitId":4}]})",
        R"({"Items":[{"packId":1,"dollId":-2147483649,"vehicleId":3,"kitId":4}]})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_EQ(JsonHelper::FromJson<PlayerPackData>(text, "/PlayerPack.json"), std::nullopt);
        // Stops here when nothing was logged, as lines[0] would not exist. The rfind from position
        // 0 below is a starts-with test.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].rfind("/PlayerPack.json: ", 0), 0u) << log.lines[0];
    }
}

// The loadout file, through the data object.
class PlayerPersistentDataLoadouts : public ::testing::Test {
protected:
    PlayerPersistentDataLoadouts() { world.system<Storage>().open(DataFolder(folder.path())); }

    std::string fileText() {
        return world.system<Storage>().data().readText("/PlayerPack.json").value_or("<none>");
    }

    // Members are built in this order and destroyed in reverse, so the folder outlives the world
    // that has its store open in it, and data refers to a world that already exists.
    TempFolder folder;
    World world;
    PlayerPersistentData& data =
        *world.createObject("PlayerPersistentData")->addComponent<PlayerPersistentData>();
};

TEST_F(PlayerPersistentDataLoadouts, MissingFileIsAnEmptyListAndReadingCreatesNothing) {
    EXPECT_TRUE(data.ppList().empty());
    EXPECT_FALSE(world.system<Storage>().data().exists("/PlayerPack.json"));
}

TEST_F(PlayerPersistentDataLoadouts, SavingASlotReplacesItsLoadoutWhereverItStands) {
    ASSERT_TRUE(data.WritePlayerPack({0, 1, -1, -1}));
    ASSERT_TRUE(data.WritePlayerPack({1, 2, 3, -1}));
    ASSERT_TRUE(data.WritePlayerPack({2, 4, -1, 5}));
    ASSERT_TRUE(data.WritePlayerPack({1, 7, -1, 2}));
    EXPECT_EQ(fileText(), R"({"Items":[{"packId":0,"dollId":1,"vehicleId":-1,"kitId":-1},)"
                          R"({"packId":1,"dollId":7,"vehicleId":-1,"kitId":2},)"
                          R"({"packId":2,"dollId":4,"vehicleId":-1,"kitId":5}]})");
    EXPECT_EQ(data.PlayerPackDataList(), (Packs{{0, 1, -1, -1}, {1, 7, -1, 2}, {2, 4, -1, 5}}));
}

// The new loadout takes the place of the first slot 3 entry and the later one is dropped, while
// slot 5 keeps its position.
TEST_F(PlayerPersistentDataLoadouts, SavingIntoAFileWithRepeatedSlotsLeavesOneOfEach) {
    ASSERT_TRUE(data.Write({{3, 1, 1, 1}, {5, 0, 0, 0}, {3, 2, 2, 2}}));
    ASSERT_TRUE(data.WritePlayerPack({3, 9, -1, -1}));
    EXPECT_EQ(data.ppList(), (Packs{{3, 9, -1, -1}, {5, 0, 0, 0}}));
}

TEST_F(PlayerPersistentDataLoadouts, AFileThatDoesNotReadIsMovedAsideAndTheNextSaveStartsAfresh) {
    const char* bad[] = {R"({"Items":[{"packId":1,)", R"({"Items":[{"packId":"one"}]})"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Each text gets its own folder and world, so that a file put aside in the first round
        // cannot be found in the second.
        TempFolder own;
        World w;
        w.system<Storage>().open(DataFolder(own.path()));
        PlayerPersistentData& d = *w.createObject("data")->addComponent<PlayerPersistentData>();
        const DataFolder& files = w.system<Storage>().data();
        ASSERT_TRUE(files.writeText("/PlayerPack.json", text));

        LogCapture log;
        EXPECT_TRUE(d.ppList().empty());
        EXPECT_FALSE(log.lines.empty());
        EXPECT_FALSE(files.exists("/PlayerPack.json"));
        ASSERT_TRUE(d.WritePlayerPack({0, 2, -1, -1}));
        EXPECT_EQ(d.ppList(), (Packs{{0, 2, -1, -1}}));

        std::string kept;
        // The name ends in a varying part after "corrupt-", so the folder is searched by prefix.
        // If no such file exists, kept stays empty and the comparison below fails.
        for (const std::string& name : own.list()) {
            if (name.rfind("PlayerPack.json.corrupt-", 0) == 0)
                kept = files.readText("/" + name).value_or("");
        }
        EXPECT_EQ(kept, text) << "the unreadable file is kept as it was";
    }
}

}  // namespace
}  // namespace ts::game
