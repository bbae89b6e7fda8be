// A map passed on in one file: what comes back in, and what is turned away untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/base64.h"
#include "engine/store/png.h"
#include "engine/store/storage.h"
#include "game/editor/game_data_editor_mode.h"
#include "tests/engine/store/test_support.h"

namespace ts::game {
namespace {

using store_test::TempFolder;
using test::LogCapture;
using GD = GameDataEditorMode;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening this way cuts an existing file to nothing first. The stream is a temporary, so it is
// flushed and closed at the end of the statement and the next read sees the whole text.
void writeAll(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Four bytes a pixel, filled with a pattern that wraps at 256: byte 36 is 252 and byte 37, from
// 259, is 3. The pixels vary, and the same size gives the same picture each time.
std::vector<std::uint8_t> picture(int width, int height) {
    Image image{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width * height * 4))};
    for (size_t i = 0; i < image.rgba.size(); ++i)
        image.rgba[i] = static_cast<std::uint8_t>(i * 7);
    return encodePng(image);
}

// The data folder is a subfolder of the temporary one, so the tests can put export files beside
// it. An export straight into the data folder is refused, which one of the tests below relies on.
class MapExport : public ::testing::Test {
protected:
    MapExport() {
        world.system<Storage>().open(DataFolder(folder.path() / "data"));
        // Map 3 of a folder that has been played: two objects live, one deleted between them.
        GD::setLevelCurrent(prefs(), 4);
        LevelEditor map;
        map.id = 3;
        // The name has letters outside ASCII, so the round trip also shows that UTF-8 comes
        // through unchanged.
        map.name = "Rampe über Sägen";
        map.bestScore = 9000;
        map.doll = ObjectDoll::Doll4;
        map.canPlay = true;
        map.posDoll = {-12, 3, 0};
        map.posCamera = {40, 10, -10};
        GD::WriteLevelEditor(data(), map);
        ObjectMapInfo ramp;
        ramp.idObject = 1;
        ramp.idClassified = 1;
        ramp.isExist = true;
        ramp.objectmap = ObjectMap::BOTH_SCALE_ROTATE;
        ramp.posObject = {5, 0.5f, 0};
        ramp.rotObject = {0, 0, 30};
        ramp.scaleObject = {1.5f, 1.5f, 1};
        // Only the id is set, and isExist stays at its default, which makes this a tombstone. It
        // sits between the two live objects so that an import has a gap in the ids to close.
        ObjectMapInfo gone;
        gone.idObject = 2;
        // Copied from the ramp, so it shares the live flag, the turn and the scale. Its spin of -1
        // is a value that a lost field would not give back.
        ObjectMapInfo saw = ramp;
        saw.idObject = 3;
        saw.idClassified = 9;
        saw.posObject = {30, 4, 0};
        saw.sawRotate = -1;
        GD::WriteLevelMapEditor(data(), {ramp, gone, saw}, 3);
        thumbnail = picture(250, 250);
        data().writeBytes(GD::ScreenshotFile(3), thumbnail);
    }
    DataFolder& data() { return world.system<Storage>().data(); }
    Prefs& prefs() { return world.system<Storage>().prefs(); }

    // Every saved file of the folder but the preference store, by name, with its bytes.
    std::map<std::string, std::string> savedFiles() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(data().dataPath())) {
            const std::string name = entry.path().filename().string();
            // Matching the prefix also leaves out the files SQLite may keep beside its database,
            // whose bytes can change without a map being touched. The tests check the next map id
            // through prefs() instead.
            if (name.rfind("prefs.sqlite", 0) != 0)
                files[name] = readAll(entry.path());
        }
        return files;
    }

    TempFolder folder;
    World world{1};
    std::vector<std::uint8_t> thumbnail;
};

// The preference holds the next free id: the import takes 4 and moves it on to 5. Objects are
// numbered anew from 1, and nothing of map 3 may change.
TEST_F(MapExport, ARoundTripAddsTheMapUnderAFreshIdWithItsObjectsRenumberedAndItsThumbnail) {
    const fs::path file = folder / "shared.tsmap";
    ASSERT_TRUE(GD::ExportMap(data(), 3, file));
    const std::optional<std::int32_t> id = GD::ImportMap(data(), prefs(), file);
    ASSERT_EQ(id, 4);
    EXPECT_EQ(GD::levelCurrent(prefs()), 5);

    const std::vector<LevelEditor> maps = GD::GetLevelEditor(data());
    ASSERT_EQ(maps.size(), 2u);
    // The expected record starts as a copy of the original with just the intended differences put
    // in. Comparing the two as JSON then covers every written field, also ones added later.
    LevelEditor expected = maps[0];
    expected.id = 4;
    expected.bestScore = 0;  // a best of someone else's does not come along
    EXPECT_EQ(Json(maps[1]), Json(expected));

    const std::vector<ObjectMapInfo> before = GD::GetLevelEditorMap(data(), 3);
    const std::vector<ObjectMapInfo> after = GD::GetLevelEditorMap(data(), 4);
    ASSERT_EQ(after.size(), 2u);  // the tombstone stays behind
    // Each pair is a place in the copy and the place it came from. Place 1 of the original is the
    // tombstone, so the saw moves from place 2 to place 1 and its id from 3 to 2.
    for (const auto& [copy, original] : {std::pair{0, 0}, std::pair{1, 2}}) {
        ObjectMapInfo renumbered = before[original];
        renumbered.idObject = copy + 1;
        EXPECT_EQ(Json(after[copy]), Json(renumbered)) << copy;
    }
    EXPECT_EQ(data().readBytes(GD::ScreenshotFile(4)), thumbnail);

    // The same file again gives yet another map; exporting the copy gives the same file but its id.
    EXPECT_EQ(GD::ImportMap(data(), prefs(), file), 5);
    ASSERT_TRUE(GD::ExportMap(data(), 4, folder / "again.tsmap"));
    // Map 4 is exported again and compared with the first file. The three edits below are the only
    // differences allowed: the map's id, the best score that was dropped and the saw's new number.
    Json first = Json::parse(readAll(file)), second = Json::parse(readAll(folder / "again.tsmap"));
    first["map"]["id"] = 4;
    first["map"]["bestScore"] = 0;
    first["objects"][1]["idObject"] = 2;  // the file keeps the numbering it was exported with
    EXPECT_EQ(first, second);
}

TEST_F(MapExport, AMapWithoutAThumbnailTravelsWithoutOneAndTheExportFileIsReplacedWhole) {
    data().remove(GD::ScreenshotFile(3));
    const fs::path file = folder / "shared.tsmap";
    // The old file is longer than the new export, so one written over its start without cutting it
    // would leave a tail of dots, and the parse below would fail.
    writeAll(file,
             "an older file of the player's, longer than the export will be" + std::string(100000, '.'));
    ASSERT_TRUE(GD::ExportMap(data(), 3, file));
    EXPECT_TRUE(Json::parse(readAll(file))["thumbnail"].is_null());
    // No name with "partial" in it may be left in the target folder once the export has returned.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find("partial"), std::string::npos) << entry.path();
    const auto id = GD::ImportMap(data(), prefs(), file);
    ASSERT_TRUE(id);
    EXPECT_FALSE(data().exists(GD::ScreenshotFile(*id)));
}

// Map 7 has a tombstone and map 8 no record at all, and both count as not there. The log is
// captured anew in each round, so the one line is counted for each id.
TEST_F(MapExport, ExportingAMapThatIsNotThereSaysSoInOneLine) {
    LevelEditor deleted;
    deleted.id = 7;
    deleted.isDelete = true;
    GD::WriteLevelEditor(data(), deleted);
    for (const std::int32_t id : {7, 8}) {
        LogCapture log(LogLevel::Warning);
        EXPECT_FALSE(GD::ExportMap(data(), id, folder / "none.tsmap")) << id;
        EXPECT_EQ(log.lines.size(), 1u) << id;
        EXPECT_FALSE(fs::exists(folder / "none.tsmap"));
    }
    // The first path ends in ".." and so has no file name. The others all come out directly in the
    // data folder, two of them only once ".." is resolved; the last even starts in the permitted
    // exports folder. The path must therefore be resolved before it is judged, or an export could
    // replace the map list.
    for (const auto& [path, reason] :
         {std::pair{folder / "no-such-folder" / "..", "names no file"},
          std::pair{data().dataPath() / "LevelEditor.json", "data folder"},
          std::pair{data().dataPath() / "sub" / ".." / "x.tsmap", "data folder"},
          std::pair{data().dataPath() / "exports" / ".." / "LevelEditor.json", "data folder"}}) {
        const auto before = savedFiles();
        std::string why;
        EXPECT_FALSE(GD::ExportMap(data(), 3, path, &why)) << path;
        EXPECT_NE(why.find(reason), std::string::npos) << why;
        EXPECT_EQ(savedFiles(), before) << path;
    }
}

// The map card's export button writes into the data folder's own exports folder.
TEST_F(MapExport, TheDataFoldersExportsFolderTakesExports) {
    fs::create_directories(data().dataPath() / "exports");
    EXPECT_TRUE(GD::ExportMap(data(), 3, data().dataPath() / "exports" / "Map3.json"));
    EXPECT_TRUE(fs::exists(data().dataPath() / "exports" / "Map3.json"));
}

// The search starts at the preference and steps over ids in use. From 1 it gives 1 and 2. From 3
// it passes the existing map 3 and gives 4, then passes 5, whose object file is still there, and
// gives 6. Taking 5 would mix the new map with the objects left in that file.
TEST_F(MapExport, ImportsTakeAnIdNoMapOrLeftoverFileHolds) {
    // The preference was reset while the maps stayed, and an object file of map 5 was left over.
    GD::setLevelCurrent(prefs(), 1);
    data().writeText(GD::MapFile(5), "{\"Items\":[]}");
    const fs::path file = folder / "shared.tsmap";
    ASSERT_TRUE(GD::ExportMap(data(), 3, file));
    EXPECT_EQ(GD::ImportMap(data(), prefs(), file), 1);
    EXPECT_EQ(GD::ImportMap(data(), prefs(), file), 2);
    GD::setLevelCurrent(prefs(), 3);
    EXPECT_EQ(GD::ImportMap(data(), prefs(), file), 4);
    EXPECT_EQ(GD::ImportMap(data(), prefs(), file), 6);
    EXPECT_EQ(GD::levelCurrent(prefs()), 7);
    // At the top of the id range there is nothing left to hand out, and nothing is written.
    GD::setLevelCurrent(prefs(), std::numeric_limits<std::int32_t>::max());
    // With the largest id handed out, the next one could not be stored in 32 bits. The import has
    // to stop before its first write, which the comparison of the files checks.
    const auto before = savedFiles();
    LogCapture log(LogLevel::Warning);
    EXPECT_EQ(GD::ImportMap(data(), prefs(), file), std::nullopt);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(savedFiles(), before);
}

// A bad file: one log line, and the folder and the next id as they were.
TEST_F(MapExport, AFileThatIsNotAMapExportOfOursIsRefusedInOneLineAndNothingIsWritten) {
    const fs::path good = folder / "good.tsmap";
    ASSERT_TRUE(GD::ExportMap(data(), 3, good));
    // Every case below starts from this valid export and differs in one thing, so a refusal can be
    // put down to that change.
    const Json valid = Json::parse(readAll(good));
    // Each call edits its own copy, so no case sees the change of another.
    auto edited = [&](const std::function<void(Json&)>& edit) {
        Json j = valid;
        edit(j);
        return j.dump();
    };
    // For what cannot be set through a JSON value, such as a bare NaN or a broken UTF-8 byte, the
    // dumped text is edited. The first match is replaced, and "from" must occur, or replace
    // throws. The z of -10.0 occurs only in the camera's position.
    auto withText = [&](const std::string& from, const std::string& to) {
        std::string text = valid.dump();
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The first half still begins with the PNG signature, so the cut picture passes for a PNG and
    // has to be caught by decoding it.
    std::vector<std::uint8_t> cut = thumbnail;
    cut.resize(cut.size() / 2);
    // Many rows sit just past a limit, such as version 2 or a side of 1025. The huge one is the
    // valid export followed by 8,388,609 spaces, still valid JSON, so only its size can turn it
    // away. The coordinate 1e39 fits a double but not a float, while 1e999 fits neither. Objects
    // are counted from 1 in the log, so objects[1] is "object 2".
    const struct {
        const char* what;
        std::string text;
        const char* reason;  // a piece of the log line
    } cases[] = {
        {"wrong format", edited([](Json& j) { j["format"] = "some-other-map"; }), "not a map export"},
        {"no format", edited([](Json& j) { j.erase("format"); }), "not a map export"},
        {"a later version", edited([](Json& j) { j["version"] = 2; }), "version"},
        {"version as text", edited([](Json& j) { j["version"] = "1"; }), "version"},
        {"a kind past the table", edited([](Json& j) { j["objects"][1]["idClassified"] = 17; }), "kind 17"},
        {"a negative kind", edited([](Json& j) { j["objects"][0]["idClassified"] = -1; }), "kind -1"},
        {"a deleted object", edited([](Json& j) { j["objects"][0]["isExist"] = false; }), "deleted"},
        {"a manipulation past the enum", edited([](Json& j) { j["objects"][0]["objectmap"] = 4; }),
         "manipulation 4"},
        {"an object missing a field", edited([](Json& j) { j["objects"][1].erase("rotObject"); }),
         "object 2"},
        {"a doll past the enum", edited([](Json& j) { j["map"]["doll"] = 7; }), "doll 7"},
        {"a deleted map", edited([](Json& j) { j["map"]["isDelete"] = true; }), "deleted"},
        {"NaN", withText("\"z\":-10.0", "\"z\":NaN"), "not valid JSON"},
        {"a coordinate beyond a float", withText("\"z\":-10.0", "\"z\":1e39"), "finite"},
        {"a number beyond a double", withText("\"z\":-10.0", "\"z\":1e999"), "not valid JSON"},
        {"huge", valid.dump() + std::string((8 << 20) + 1, ' '), "too large"},
        {"not JSON", "{\"format\":\"tumblestick-map\"", "not valid JSON"},
        {"no objects", edited([](Json& j) { j.erase("objects"); }), "objects"},
        {"not a PNG", edited([](Json& j) { j["thumbnail"] = toBase64(std::vector<std::uint8_t>(40, 'x')); }),
         "not a PNG"},
        {"a PNG cut short", edited([&](Json& j) { j["thumbnail"] = toBase64(cut); }), "does not decode"},
        {"a picture over 1024 a side", edited([](Json& j) { j["thumbnail"] = toBase64(picture(1025, 1)); }),
         "1025x1"},
        {"not base64", edited([](Json& j) { j["thumbnail"] = "iVBO Rw0K"; }), "not base64"},
        {"a thumbnail of no kind", edited([](Json& j) { j["thumbnail"] = 12; }), "thumbnail"},
        {"a name past 64 characters", edited([](Json& j) {
             // The letter takes two bytes, so the name cannot be made by repeating a single char.
             std::string name;
             for (int i = 0; i < 65; ++i)
                 name += "ü";  // 65 characters, 130 bytes
             j["map"]["name"] = name;
         }),
         "longer than 64"},
        {"a name not in UTF-8", withText("\"name\":\"Rampe", "\"name\":\"\xff"), "UTF-8"},
    };
    for (const auto& c : cases) {
        const fs::path file = folder / "bad.tsmap";
        writeAll(file, c.text);
        const auto before = savedFiles();
        // Captured from Info up, so even a harmless extra message would break the rule of one
        // line.
        LogCapture log(LogLevel::Info);
        EXPECT_EQ(GD::ImportMap(data(), prefs(), file), std::nullopt) << c.what;
        // An ASSERT, because the next check reads lines[0], which must exist.
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_NE(log.lines[0].find(c.reason), std::string::npos) << c.what << ": " << log.lines[0];
        EXPECT_EQ(savedFiles(), before) << c.what;
        // The snapshot leaves the preference store out, so the next id is checked on its own. A
        // refused import must not use one up.
        EXPECT_EQ(GD::levelCurrent(prefs()), 4) << c.what;
    }
}

}  // namespace
}  // namespace ts::game
