// The example maps' file: the game's own four load, stand inside the map area and differ; a file
// with a fault gives one line naming the file and the field, and no maps.
#include "game/editor/example_maps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/picture.h"
#include "game/content/editor/editor_kinds.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

TEST(ExampleMaps, TheGamesFourLoadInsideTheMapAreaWithPicturesAndDiffer) {
    const std::vector<ExampleMapData>& maps = exampleMaps();
    ASSERT_EQ(maps.size(), 4u);
    // A set of sets merges equal ones, so it reaches four entries only if no two maps use the same
    // kinds.
    std::set<std::set<int>> kindSets;
    for (const ExampleMapData& map : maps) {
        EXPECT_FALSE(map.objects.empty()) << map.name;
        std::set<int> kinds;
        for (const ExampleObject& o : map.objects) {
            kinds.insert(o.kind);
            // The kind is an index into editorKinds, whose size is unscaled. The lower edge is the
            // centre less half the scaled height: a height of 2 at scale 1.5 and y 3 reaches down
            // to 1.5. Rotation is not counted.
            const Vec2 size = editorKinds()[static_cast<size_t>(o.kind)].size;
            // Nothing reaches under the floor.
            EXPECT_GE(o.pos.y - size.y * o.scale.y / 2, kEditorMapArea.floorY - 0.01f) << map.name;
        }
        kindSets.insert(kinds);
        const std::optional<std::string> picture = examplePicture(map.name);
        ASSERT_TRUE(picture) << map.name;
        EXPECT_EQ(*picture, "ImageExample/" + map.name);
        const Picture* p = Pictures::find(*picture);
        ASSERT_TRUE(p) << map.name;
        EXPECT_EQ(p->width(), 250);
    }
    EXPECT_EQ(kindSets.size(), 4u) << "each map is built from its own set of kinds";
    EXPECT_FALSE(examplePicture("bounce house")) << "exact names only";
    EXPECT_FALSE(examplePicture("../" + maps[0].name));
}

TEST(ExampleMaps, AFaultyFileNamesTheFileAndTheFieldAndGivesNoMaps) {
    // The % is where each case's object goes, so the rest of the file is valid and the path begins
    // with maps[0].objects[0].
    const std::string good = R"({"name": "A", "posDoll": [0, 1], "objects": [%]})";
    struct Case {
        std::string object, field;
    };
    // One fault a row, with the path the log must give. A missing kind is reported like a wrong
    // one, a short pos names the whole field, a bad number names its index, and an unknown key is
    // a fault too.
    const Case cases[] = {
        {R"({"kind": 17, "pos": [1, 1]})", "maps[0].objects[0].kind"},
        {R"({"kind": -1, "pos": [1, 1]})", "maps[0].objects[0].kind"},
        {R"({"kind": "saw", "pos": [1, 1]})", "maps[0].objects[0].kind"},
        {R"({"pos": [1, 1]})", "maps[0].objects[0].kind"},
        {R"({"kind": 0, "pos": [900, 1]})", "maps[0].objects[0].pos[0]"},
        {R"({"kind": 0, "pos": [1, -3]})", "maps[0].objects[0].pos[1]"},
        {R"({"kind": 0, "pos": [1]})", "maps[0].objects[0].pos"},
        {R"({"kind": 0, "pos": [1, 1], "scale": [0, 1]})", "maps[0].objects[0].scale[0]"},
        {R"({"kind": 9, "pos": [1, 1], "sawRotate": 0})", "maps[0].objects[0].sawRotate"},
        {R"({"kind": 0, "pos": [1, 1], "colour": 3})", "maps[0].objects[0].colour"},
    };
    for (const Case& c : cases) {
        std::string map = good;
        map.replace(map.find('%'), 1, c.object);
        // A new capture for each case, so one line means one line for this fault.
        test::LogCapture logs(LogLevel::Warning);
        EXPECT_TRUE(parseExampleMaps(R"({"maps": [)" + map + "]}", "content/editor/bad.json").empty())
            << c.field;
        ASSERT_EQ(logs.lines.size(), 1u) << c.field;
        // The closing colon makes the path exact: "pos:" does not match a report on "pos[0]".
        EXPECT_NE(logs.lines[0].find("content/editor/bad.json: " + c.field + ":"), std::string::npos)
            << logs.lines[0];
    }
    // Both calls below share this capture, hence two lines. The repeated name is blamed on the
    // second map, maps[1].
    test::LogCapture logs(LogLevel::Warning);
    EXPECT_TRUE(parseExampleMaps(R"({"maps": [{"name": "A", "posDoll": [0, 1], "objects": []},
                                               {"name": "A", "posDoll": [0, 1], "objects": []}]})",
                                 "x.json")
                    .empty());
    // Text cut off before the JSON ends has no field to blame, so only the file name is expected.
    EXPECT_TRUE(parseExampleMaps("{\"maps\": [", "x.json").empty());
    ASSERT_EQ(logs.lines.size(), 2u);
    EXPECT_NE(logs.lines[0].find("x.json: maps[1].name"), std::string::npos) << logs.lines[0];
    EXPECT_NE(logs.lines[1].find("x.json"), std::string::npos);
}

}  // namespace
}  // namespace ts::game
