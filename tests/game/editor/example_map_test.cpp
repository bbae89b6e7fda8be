// The example maps: written once per installation, each under the next map id, with its objects
// numbered past the doll and read back from the spawned editor copies.
#include "game/editor/example_map.h"

#include <gtest/gtest.h>

#include "game/content/editor/editor_kinds.h"
#include "tests/game/editor/editor_world.h"

namespace ts::game {
namespace {

using GD = GameDataEditorMode;

// Two maps of different sizes, so ids and numbering can be told apart. Fields left out keep their
// defaults; the saw's -1 is the sawRotate read back later.
std::vector<ExampleMapData> twoDesigns() {
    ExampleMapData a{"Alpha", {2, 1, 0}, {}};
    a.objects.push_back({0, {10, 0.5f, 0}, {0, 0, 0}, {2, 1, 1}});
    a.objects.push_back({kSawKind, {20, 3, 0}, {}, {1.5f, 1.5f, 1}, -1, 1});
    ExampleMapData b{"Beta", {-4, 1, 0}, {}};
    b.objects.push_back({3, {5, 2, 0}, {0, 0, 30}});
    return {a, b};
}

TEST(LoadExampleMap, TheExamplesAreWrittenOnceUnderConsecutiveIdsAndTheirCopiesGo) {
    test::EditorWorld e;
    Prefs& prefs = e.world.system<Storage>().prefs();
    // Starting from 5 rather than 1 shows that the ids come from the counter: Alpha gets 5, Beta
    // 6, and 7 is left for the next map.
    GD::setLevelCurrent(prefs, 5);
    // Each call stands for one visit to the editor, with the test's designs in place of the
    // default maps.
    const auto open = [&] {
        World::BuildScope scope(e.world);
        GameObject* go = e.world.createObject("LoadExampleMap");
        LoadExampleMap* loader = go->addComponent<LoadExampleMap>();
        loader->useDefaultMaps = false;
        loader->maps = twoDesigns();
        return loader;
    };
    LoadExampleMap* loader = open();
    e.frames();
    EXPECT_EQ(GD::isLoadMapExample(prefs), 1);
    EXPECT_EQ(GD::levelCurrent(prefs), 7);
    const auto list = GD::GetLevelEditor(e.data());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 5);
    EXPECT_EQ(list[0].name, "Alpha");
    EXPECT_TRUE(list[0].canPlay);
    EXPECT_EQ(list[0].posDoll, (Vec3{2, 1, 0}));
    // The camera takes the doll's x and y, with z at -10.
    EXPECT_EQ(list[0].posCamera, (Vec3{2, 1, -10}));
    EXPECT_EQ(list[1].id, 6);

    const auto alpha = GD::GetLevelEditorMap(e.data(), 5);
    ASSERT_EQ(alpha.size(), 2u);
    // Objects are numbered from 1 in the order of the design, so the saw, listed second, is 2.
    EXPECT_EQ(alpha[0].idObject, 1);
    EXPECT_EQ(alpha[0].idClassified, 0);
    EXPECT_EQ(alpha[0].objectmap, ObjectMap::BOTH_SCALE_ROTATE);
    EXPECT_EQ(alpha[0].scaleObject, (Vec3{2, 1, 1}));
    EXPECT_EQ(alpha[1].idObject, 2);
    EXPECT_EQ(alpha[1].posObject, (Vec3{20, 3, 0}));
    EXPECT_EQ(alpha[1].sawRotate, -1);
    const auto beta = GD::GetLevelEditorMap(e.data(), 6);
    ASSERT_EQ(beta.size(), 1u);
    EXPECT_EQ(beta[0].rotObject, (Vec3{0, 0, 30}));

    // The copies go 0.1 s later.
    ASSERT_EQ(loader->copies.size(), 2u);
    // Ten frames of 1/60 s are about 0.17 s, enough to pass the delay. The list keeps its two
    // entries, which then read as empty.
    e.frames(10);
    EXPECT_FALSE(loader->copies[0]);
    EXPECT_FALSE(loader->copies[1]);

    // A second visit writes nothing, also after the maps were deleted.
    e.data().remove(GD::kLevelEditorFile);
    // The stored flag decides, not the presence of maps: with the list file gone, the loader still
    // writes nothing and the counter stays at 7.
    open();
    e.frames();
    EXPECT_TRUE(GD::GetLevelEditor(e.data()).empty());
    EXPECT_EQ(GD::levelCurrent(prefs), 7);
}

}  // namespace
}  // namespace ts::game
