// A custom map played as a run: the twins it is built from, the scale and spin a run gives them,
// the rebuild at every reset, the map's doll and its poses, and an example map played to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/store/storage.h"
#include "engine/ui/tweens.h"
#include "game/content/editor/editor_kinds.h"
#include "game/editor/example_maps.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/editor/prefab_map.h"
#include "game/props/saw.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/pose_animator.h"
#include "game/run/game_data.h"
#include "game/run/level.h"
#include "tests/engine/store/test_support.h"
#include "tests/game/gameplay_world.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

using GD = GameDataEditorMode;

// The kind is clamped only to look up the table entry, while idClassified keeps the raw number.
// Kind 99, for example, takes the object name of entry 16 but is still stored as 99, which lets a
// test write a record of a kind that has no twin.
ObjectMapInfo placed(int id, int kind, Vec3 pos, Vec3 scale = {1, 1, 1}) {
    ObjectMapInfo o;
    o.idObject = id;
    o.idClassified = kind;
    o.isExist = true;
    o.objectmap = editorKinds()[static_cast<size_t>(std::clamp(kind, 0, 16))].objectMap;
    o.posObject = pos;
    o.scaleObject = scale;
    // Both turn signs default to 1, so a record turns the positive way unless a test flips it to
    // -1 before writing it.
    o.sawRotate = 1;
    o.quatRotate = 1;
    return o;
}

// A run of custom map `kMap` in a data folder of its own, in EDITOR mode for as long as it lives.
class CustomMapRun : public ::testing::Test {
protected:
    static constexpr int kMap = 7;

    // The store, the mode and the map id are all set before any scene is opened, because the game
    // controller is created later, in open(). A test that wants another map changes the id between
    // the two.
    CustomMapRun() {
        world.system<Storage>().open(DataFolder(folder.path()));
        GameData::gameMode = GameMode::EDITOR;
        GD::id_level_current = kMap;
    }
    // The mode and the two editor fields are static and outlive the world, so they are put back
    // here. Otherwise the next test in the same process would start in EDITOR mode or with a map
    // still selected.
    ~CustomMapRun() override {
        GameData::gameMode = GameMode::NORMAL;
        GD::id_level_current = 0;
        GD::isBackToLevelCurrent = false;
    }
    DataFolder& data() { return world.system<Storage>().data(); }
    // A failed ASSERT in here returns from this helper only, and the calling test carries on with
    // its next line. With an empty object list the map's own record is written and no object file
    // is, which gives a run with nothing but the doll.
    void writeMap(int doll, Vec3 posDoll, const std::vector<ObjectMapInfo>& objects, int id = kMap) {
        LevelEditor map;
        map.id = id;
        map.name = "Test";
        map.canPlay = true;
        map.doll = static_cast<ObjectDoll>(doll);
        map.posDoll = posDoll;
        ASSERT_TRUE(GD::WriteLevelEditor(data(), map));
        if (!objects.empty()) {
            ASSERT_TRUE(GD::WriteLevelMapEditor(data(), objects, id));
        }
    }
    // Gives null when the scene has no controller, so callers wrap it in ASSERT_TRUE before they
    // touch gc. The prefabMap pointer is cached here and has to be checked separately by tests
    // that depend on it.
    GameController* open() {
        gc = test::openGameplay(world);
        prefabMap = gc ? gc->prefabMap.get() : nullptr;
        return gc;
    }
    // Destroyed objects are skipped, so the result can be shorter than the map's own list, and
    // indices match the saved records only while every object lives. The pointers are raw: fetch
    // them again after a reset, which replaces the objects.
    std::vector<GameObject*> built() const {
        std::vector<GameObject*> out;
        for (const Ref<GameObject>& r : prefabMap->maps) {
            if (GameObject* go = r.get())
                out.push_back(go);
        }
        return out;
    }

    // Members are destroyed in reverse order, so declaring the folder before the world keeps the
    // directory in place until the world, and the storage opened on it, are gone.
    store_test::TempFolder folder;
    World world{5};
    GameController* gc = nullptr;
    PrefabMap* prefabMap = nullptr;
};

TEST_F(CustomMapRun, TheMapIsBuiltAtItsSavedPlacesWithTheRunScaleOfEachKind) {
    writeMap(0, {0, 1, 0},
             {placed(1, 0, {20, 0.5f, 0}, {1, 2, 1}), placed(2, 1, {40, 1.5f, 0}),
              placed(3, 6, {60, 2, 0}, {2, 2, 1})});
    ASSERT_TRUE(open());
    ASSERT_TRUE(prefabMap);
    EXPECT_EQ(gc->currentLevel.get(), prefabMap->level.get());
    const std::vector<GameObject*> objects = built();
    ASSERT_EQ(objects.size(), 3u);
    // The saved scale is multiplied by a factor belonging to the kind: 10 for kind 0, so {1, 2, 1}
    // becomes {10, 20, 10}, then 3 for kind 1 and 1 for kind 6, whose saved scale comes through
    // unchanged.
    EXPECT_EQ(objects[0]->transform().localScale(), (Vec3{10, 20, 10}));
    EXPECT_EQ(objects[1]->transform().localScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(objects[2]->transform().localScale(), (Vec3{2, 2, 1}));
    EXPECT_NEAR(objects[1]->transform().position().x, 40, 1e-4);
}

// The twin of a kind measures in the run what the editor's body of that kind measures.
TEST_F(CustomMapRun, ScaledTwinsCollideAtTheEditorsSize) {
    struct Case {
        int kind;
        Vec3 scale;
    };
    const Case cases[] = {{0, {2, 1, 1}},        {1, {1, 1, 1}},  {2, {1, 1.5f, 1}},
                          {13, {1.5f, 1.5f, 1}}, {15, {2, 1, 1}}, {16, {1, 1, 1}}};
    std::vector<ObjectMapInfo> records;
    // Objects stand 20 units apart, at x = 20, 40 and so on up to 120, and the same formula gives
    // the expected centre further down. Change one and the other must follow.
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        records.push_back(placed(i + 1, cases[i].kind, {20.0f + 20 * i, 10, 0}, cases[i].scale));
    writeMap(0, {0, 1, 0}, records);
    ASSERT_TRUE(open());
    world.runFrames(1);
    const std::vector<GameObject*> objects = built();
    ASSERT_EQ(objects.size(), std::size(cases));
    for (size_t i = 0; i < objects.size(); ++i) {
        const Collider* c = objects[i]->getComponentInChildren<Collider>();
        ASSERT_TRUE(c) << "kind " << cases[i].kind;
        const Collider::Bounds b = c->bounds();
        const Vec2 size = editorKinds()[static_cast<size_t>(cases[i].kind)].size;
        // The expected extent is the editor's size times the saved scale, without the run's own
        // factor. Kind 0 saved at {2, 1, 1} must therefore measure twice its editor width,
        // although its transform carries a much larger scale.
        EXPECT_NEAR(b.max.x - b.min.x, size.x * cases[i].scale.x, 0.05f) << "kind " << cases[i].kind;
        EXPECT_NEAR(b.max.y - b.min.y, size.y * cases[i].scale.y, 0.05f) << "kind " << cases[i].kind;
        // The size alone would also match a collider that sits off to one side, so the middle of
        // the bounds is held against the saved x as well.
        EXPECT_NEAR((b.max.x + b.min.x) / 2, 20.0f + 20 * i, 0.05f) << "kind " << cases[i].kind;
    }
}

TEST_F(CustomMapRun, SawsAndLoopsTurnTheWayTheyWereSaved) {
    ObjectMapInfo sawLeft = placed(1, kSawKind, {20, 1.2f, 0}), sawRight = placed(2, kSawKind, {30, 1.2f, 0});
    sawLeft.sawRotate = 1;
    sawRight.sawRotate = -1;
    ObjectMapInfo loopUp = placed(3, kLoopKind, {40, 5, 0}), loopDown = placed(4, kLoopKind, {60, 5, 0});
    loopUp.quatRotate = 1;
    loopDown.quatRotate = -1;
    writeMap(0, {0, 1, 0}, {sawLeft, sawRight, loopUp, loopDown});
    ASSERT_TRUE(open());
    const std::vector<GameObject*> objects = built();
    ASSERT_EQ(objects.size(), 4u);
    Saw* a = objects[0]->getComponentInChildren<Saw>();
    Saw* b = objects[1]->getComponentInChildren<Saw>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->rotateSide, 1);
    EXPECT_EQ(b->rotateSide, -1);
    TweenRotation* up = objects[2]->getComponentInChildren<TweenRotation>();
    TweenRotation* down = objects[3]->getComponentInChildren<TweenRotation>();
    ASSERT_TRUE(up && down);
    // The saved sign picks the ends of the tween: 1 runs from 0 to 360 and -1 from 360 to 0. Both
    // cover a full turn, so the loop restarts at the same angle it ended on.
    EXPECT_EQ(up->from(), 0);
    EXPECT_EQ(up->to(), 360);
    EXPECT_EQ(down->from(), 360);
    EXPECT_EQ(down->to(), 0);
    EXPECT_EQ(up->style(), TweenStyle::Loop);
    // And they do turn, opposite ways: the blades and the bars after a few frames.
    const float sa = a->rotator->transform().eulerAngles().z, sb = b->rotator->transform().eulerAngles().z;
    const float ua = up->transform().localEulerAngles().z, da = down->transform().localEulerAngles().z;
    world.runFrames(6);
    // The remainder brings a difference into -180 to 180, so crossing zero does no harm: 350 to 10
    // gives -340, which becomes 20, and 0 to 350 becomes -10. The sign is right only while less
    // than half a turn passes, hence the few frames.
    const auto turned = [](float from, float to) { return std::remainder(to - from, 360.0f); };
    EXPECT_GT(turned(sa, a->rotator->transform().eulerAngles().z), 1);
    EXPECT_LT(turned(sb, b->rotator->transform().eulerAngles().z), -1);
    EXPECT_GT(turned(ua, up->transform().localEulerAngles().z), 1);
    EXPECT_LT(turned(da, down->transform().localEulerAngles().z), -1);
}

TEST_F(CustomMapRun, AResetRebuildsEveryObjectFromTheFile) {
    writeMap(0, {0, 1, 0}, {placed(1, 7, {20, 0.65f, 0}), placed(2, 0, {40, 0.5f, 0})});
    ASSERT_TRUE(open());
    std::vector<GameObject*> before = built();
    ASSERT_EQ(before.size(), 2u);
    // The doll knocked the barrel away and the block was broken up.
    before[0]->transform().setPosition({90, 30, 0});
    // One object is moved and the other destroyed, so the reset has to restore a changed place as
    // well as a missing object.
    world.destroy(before[1]);
    world.runFrames(1);
    gc->resetSimulate();
    world.runFrames(1);
    const std::vector<GameObject*> after = built();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NEAR(after[0]->transform().position().x, 20, 1e-3);
    EXPECT_NEAR(after[1]->transform().position().x, 40, 1e-3);
    ASSERT_TRUE(prefabMap->level) << "the scene's level stays";
    EXPECT_EQ(gc->currentLevel.get(), prefabMap->level.get());
    int live = 0;
    // Counts the active direct children apart from the level's object, which survives the reset.
    // The moved barrel of the first build would bring the count to 3 if it were left behind.
    for (GameObject* child : prefabMap->gameObject().transform().children())
        live += child->activeSelf() && child != &prefabMap->level->gameObject();
    EXPECT_EQ(live, 2) << "the first build is gone";
}

TEST_F(CustomMapRun, TombstonesAndKindsWithoutATwinAreLeftOut) {
    // A default record with nothing but an id stands for a deleted object: isExist is not set,
    // unlike in the records that placed() makes.
    ObjectMapInfo tomb;
    tomb.idObject = 2;
    writeMap(0, {0, 1, 0},
             {placed(1, 0, {20, 0.5f, 0}), tomb, placed(3, 99, {30, 1, 0}), placed(4, 3, {40, 0.3f, 0})});
    // The capture must exist before open(), since the map is built and its warnings are logged in
    // there.
    ts::test::LogCapture logs(LogLevel::Warning);
    ASSERT_TRUE(open());
    EXPECT_EQ(built().size(), 2u);
    const long lines = std::count_if(logs.lines.begin(), logs.lines.end(), [](const std::string& l) {
        return l.find("custom map 7") != std::string::npos;
    });
    // Two of the four records are dropped, yet only one line may name the map, so a dropped record
    // does not always bring a warning.
    EXPECT_EQ(lines, 1);
}

TEST_F(CustomMapRun, TheDollIsTheMapsAndStartsAtItsPlace) {
    // A deleted record of the same id comes first and is passed over.
    LevelEditor gone;
    // This deleted record is the only one stored under id 7, while the live map below uses 100.
    // The last step of the test goes back to 7 and depends on finding no live record there.
    gone.id = kMap;
    gone.isDelete = true;
    gone.doll = ObjectDoll::Doll5;
    ASSERT_TRUE(GD::WriteLevelEditor(data(), gone));
    LevelEditor map;
    map.id = 100;
    map.doll = ObjectDoll::Doll2;
    map.posDoll = {30, 4, 0};
    ASSERT_TRUE(GD::WriteLevelEditor(data(), map));
    // Replaces the id set by the fixture, and must come before open() for the run to start on map
    // 100.
    GD::id_level_current = 100;
    ASSERT_TRUE(open());
    ASSERT_TRUE(gc->currentDoll);
    EXPECT_EQ(gc->currentDoll->id, 2);
    EXPECT_EQ(gc->posDoll, (Vec3{30, 4, 0}));
    // When the doll rides a vehicle, the vehicle is what has to stand at the saved start, so the
    // doll's own position is read only if there is none.
    const Vec3 at = gc->currentVehicle ? gc->currentVehicle->transform().position()
                                       : gc->currentDoll->transform().position();
    EXPECT_NEAR(at.x, 30, 1e-3);
    EXPECT_NEAR(at.y, 4, 1e-3);
    // The map plays its own doll: no hero trial is offered.
    ASSERT_TRUE(gc->tryDollButton);
    EXPECT_FALSE(gc->tryDollButton->activeInHierarchy());

    // No live record of the id: doll 0, and the start stays the last one read.
    GD::id_level_current = kMap;
    // GetDoll also fills posDoll when it finds a live record. Here it finds none, so it returns 0
    // and leaves the {30, 4, 0} read by open() untouched.
    EXPECT_EQ(gc->GetDoll(), 0);
    EXPECT_EQ(gc->posDoll, (Vec3{30, 4, 0}));
}

TEST_F(CustomMapRun, ThePlainDollsPosesComeOnlyFromItsOwnList) {
    writeMap(0, {0, 1, 0}, {});
    ASSERT_TRUE(open());
    ASSERT_TRUE(gc->currentDoll);
    PoseAnimator* animator = gc->currentDoll->gameObject().getComponentInChildren<PoseAnimator>();
    ASSERT_TRUE(animator);
    std::set<std::string> own;
    for (const std::string& p : GD::prefixDefault)
        own.insert(p);
    std::set<std::string> drawn;
    // Poses are drawn at random, so many draws are needed to see the spread of the list. The set
    // folds repeats together, and trailing digits are cut so that variants of one prefix count
    // once.
    for (int i = 0; i < 300; ++i) {
        gc->nextPose();
        std::string state = animator->state();
        while (!state.empty() && std::isdigit(static_cast<unsigned char>(state.back())))
            state.pop_back();
        drawn.insert(state);
    }
    EXPECT_FALSE(drawn.count("NoVehicle"));
    for (const std::string& prefix : drawn)
        EXPECT_TRUE(own.count(prefix)) << prefix << " is not one of doll 0's prefixes";
    EXPECT_GE(drawn.size(), 5u) << "the draw goes round the list";
}

TEST_F(CustomMapRun, LeavingForTheLevelListReopensTheMapButTheEndOfARunDoesNot) {
    writeMap(0, {0, 1, 0}, {});
    ASSERT_TRUE(open());
    gc->endGameToLevels();
    // The order matters: this call must leave the flag false, and that could not be seen after
    // toLevels(), which sets it.
    EXPECT_FALSE(GD::isBackToLevelCurrent);
    gc->toLevels();
    EXPECT_TRUE(GD::isBackToLevelCurrent);
}

// An example map, written as the editor writes it on first use, played as the demo plays a
// level: full power, then to the end of the run.
TEST_F(CustomMapRun, AnExampleMapPlaysToItsEndAndScores) {
    const std::vector<ExampleMapData>& maps = exampleMaps();
    ASSERT_EQ(maps.size(), 4u);
    // All four maps are written before the first is opened, under ids 1 to 4, so map m of the list
    // is stored as m + 1 and the loops below subtract 1 to find its example again.
    for (size_t m = 0; m < maps.size(); ++m) {
        const ExampleMapData& example = maps[m];
        std::vector<ObjectMapInfo> records;
        for (size_t i = 0; i < example.objects.size(); ++i) {
            const ExampleObject& o = example.objects[i];
            ObjectMapInfo r = placed(static_cast<int>(i) + 1, o.kind, o.pos, o.scale);
            r.rotObject = o.rot;
            r.sawRotate = o.sawRotate;
            r.quatRotate = o.quatRotate;
            records.push_back(r);
        }
        writeMap(0, example.posDoll, records, static_cast<int>(m) + 1);
    }
    for (int id = 1; id <= 4; ++id) {
        GD::id_level_current = id;
        if (!gc) {
            ASSERT_TRUE(open());
        } else {
            // Half a second on the new map before the launch, as a player holds the bar.
            gc->resetSimulate();
            world.runFrames(30);
        }
        // Comparing the count with this map's own example shows that a reset picks up the changed
        // id, since only the first map goes through open().
        ASSERT_EQ(built().size(), maps[static_cast<size_t>(id - 1)].objects.size()) << maps[id - 1].name;
        // The followed object is looked up on every call, not kept, and the doll's own position
        // stands in when there is none to follow.
        const auto followed = [&] {
            const GameObject* f = gc->currentDoll->transformToFollow();
            return f ? f->transform().position() : gc->currentDoll->transform().position();
        };
        const Vec3 start = followed();

        gc->startSimulate(1);
        float furthest = start.x;
        // The cap is 9000 frames, or 150 simulated seconds. A run that never ends leaves the loop
        // with another state, and the assertion after it fails instead of the test hanging.
        for (int f = 0; f < 60 * 150 && gc->State() != GAMESTATE::POSTGAME; ++f) {
            world.frame(1.0 / 60);
            // The furthest point is kept, not the last one, because a doll thrown back by an
            // obstacle may finish behind where it had been.
            furthest = std::max(furthest, followed().x);
        }
        ASSERT_EQ(gc->State(), GAMESTATE::POSTGAME) << maps[id - 1].name;
        EXPECT_GT(gc->score.totalScore, 0) << maps[id - 1].name;
        EXPECT_GT(furthest - start.x, 15) << maps[id - 1].name << ": the doll went into the map";
    }
}

TEST(CustomMapParts, GameEditorInGameShowsItsObjectOnlyInNormalLevels) {
    for (GameMode mode : {GameMode::NORMAL, GameMode::EDITOR}) {
        World world;
        GameData::gameMode = mode;
        GameObject* simulate = world.createObject("simulate");
        GameObject* holder = world.createObject("holder");
        {
            // The reference is assigned while the build scope is still open, and the outcome is
            // read only after it has closed.
            World::BuildScope scope(world);
            holder->addComponent<GameEditorInGame>()->simulate = simulate;
        }
        EXPECT_EQ(simulate->activeSelf(), mode == GameMode::NORMAL);
    }
    // This test has no fixture to restore the static mode, and its last pass leaves EDITOR behind.
    GameData::gameMode = GameMode::NORMAL;
}

TEST(CustomMapParts, TheTiledMeshNumbersItsSquaresXOuterYInner) {
    World world;
    BuildMap* mesh = world.createObject("map")->addComponent<BuildMap>();
    mesh->mapSizeX = 2;
    mesh->mapSizeY = 3;
    mesh->build();
    // Two by three squares make 6, each with 4 vertices of its own and two triangles: 24 vertices
    // and 36 indices. Square q = x * 3 + y therefore starts at vertex 4q and index 6q, which for q
    // = 4 gives 16 and 24.
    ASSERT_EQ(mesh->vertices.size(), 24u);
    ASSERT_EQ(mesh->triangles.size(), 36u);
    ASSERT_EQ(mesh->uv.size(), 24u);
    // Square q = 4 is (x 1, y 1): x outer, y inner.
    EXPECT_EQ(mesh->vertices[16], (Vec3{1, 1, 0}));
    EXPECT_EQ(mesh->vertices[18], (Vec3{2, 2, 0}));
    EXPECT_EQ(std::vector<int>(mesh->triangles.begin() + 24, mesh->triangles.begin() + 30),
              (std::vector<int>{16, 17, 18, 16, 18, 19}));
    EXPECT_EQ(mesh->uv[18], (Vec2{0.25f, 0.25f}));
    EXPECT_EQ(mesh->uv[19], (Vec2{0, 0.25f}));
}

TEST(CustomMapParts, RowsOfCopiesAreFourAPointSpacedByTheDistanceAndARandomStep) {
    World world{3};
    Templates::add("test/marker", [](GameObject&) {});
    GameObject* holder = world.createObject("rows");
    AutoGenerateMap* rows = holder->addComponent<AutoGenerateMap>();
    GameObject* a = world.createObject("a");
    GameObject* b = world.createObject("b");
    b->transform().setPosition({0, 10, 0});
    rows->spawnPositions = {a, b};
    rows->items = {"test/marker", "test/marker"};
    rows->distance = 5;
    rows->generate();
    ASSERT_EQ(rows->itemList.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const Transform& t = rows->itemList[i]->transform();
        EXPECT_EQ(t.parent(), i < 4 ? a : b);
        EXPECT_EQ(t.localScale(), (Vec3{7.5f, 7.5f, 1}));
        const float j = static_cast<float>(i % 4);
        // Each step is the distance plus 20 to 40, so with a distance of 5 copy j lies between 25j
        // and 45j: the first at 0, the last between 75 and 135. The small margin absorbs float
        // rounding.
        EXPECT_GE(t.localPosition().x, (5 + 20) * j - 1e-3f);
        EXPECT_LE(t.localPosition().x, (5 + 40) * j + 1e-3f);
    }
    // A Ref, unlike a raw pointer, can be asked after the second generate() whether its object
    // still exists.
    const Ref<GameObject> first = rows->itemList[0];
    rows->generate();
    world.runFrames(1);
    EXPECT_EQ(rows->itemList.size(), 8u);
    EXPECT_FALSE(first.get()) << "the first rows are gone";
}

}  // namespace
}  // namespace ts::game
