// The editor controller: opening a map, creating, duplicating, deleting, flipping spins, changing
// the doll, and what reaches the files when.
#include "game/editor/game_editor_controller.h"

#include <gtest/gtest.h>

#include "engine/store/png.h"
#include "engine/ui/tweens.h"
#include "game/content/editor/editor_kinds.h"
#include "game/props/saw.h"
#include "game/services/screenshot_handle.h"
#include "tests/game/editor/editor_world.h"

namespace ts::game {
namespace {

using GD = GameDataEditorMode;

// A map record in the list, as the name panel writes it for a new map.
void addMap(DataFolder& data, int id, const std::string& name) {
    // Only the list record is written, with the other fields at their defaults. No object file is
    // made, so a map opened after this starts empty and its first object gets id 1.
    LevelEditor r;
    r.id = id;
    r.name = name;
    GD::WriteLevelEditor(data, r);
}

// The argument of EditorWorld is the centre point, where new objects are placed. The doll is there
// from the start but takes no object id, so the first created item still gets 1.
TEST(GameEditorController, ANewMapHandsOutIdOneAndWritesEachNewObjectAtOnce) {
    test::EditorWorld e({4, 3, 0});
    addMap(e.data(), 1, "Fresh");
    e.controller->LoadLevelCurrent(1, "Fresh", 0);
    EXPECT_EQ(e.controller->id_next_object, 1);
    ASSERT_EQ(e.controller->dolls.size(), 1u);
    EXPECT_EQ(e.doll().idObject, -1);

    e.controller->CreatItem(3);
    // The file is read before any SaveGame, so the record can only have come from CreatItem
    // itself.
    const auto file = GD::GetLevelEditorMap(e.data(), 1);
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0].idObject, 1);
    EXPECT_EQ(file[0].idClassified, 3);
    EXPECT_TRUE(file[0].isExist);
    EXPECT_EQ(file[0].objectmap, ObjectMap::ONLY_ROTATE);
    EXPECT_EQ(file[0].posObject, (Vec3{4, 3, 0})) << "placed at the centre point";
    EXPECT_EQ(e.controller->id_active_object, 1);
    EXPECT_EQ(e.controller->id_next_object, 2);
    EXPECT_TRUE(e.btnDelete->activeSelf());
    EXPECT_FALSE(e.btnRotate->activeSelf());
}

// The ids 1, 2 and 3 are handed out, and 2 becomes a tombstone. After reopening, two objects are
// live but number_object_in_map is still 3, so the next id is 4. Counting only live objects would
// hand out 3 again, and its upsert would overwrite the object that already has that id.
TEST(GameEditorController, DeletingTheSecondOfThreeAndReopeningShowsTwoAndHandsOutFour) {
    test::EditorWorld e;
    addMap(e.data(), 1, "Three");
    e.controller->LoadLevelCurrent(1, "Three", 0);
    for (int kind : {0, 7, 10})
        e.controller->CreatItem(kind);
    // Creating an item selects it, so after the loop object 3 is active and the second has to be
    // chosen by hand.
    e.controller->id_active_object = 2;
    e.controller->DeleteItem();
    EXPECT_FALSE(e.btnDelete->activeSelf());
    e.controller->DeleteItem();  // the id stays: nothing more goes
    EXPECT_EQ(e.controller->map_current.size(), 2u);
    e.frames();

    e.controller->LoadLevelCurrent(1, "Three", 0);
    e.frames();
    ASSERT_EQ(e.controller->map_current.size(), 2u);
    // object() takes a place in map_current, not an id: after the deletion, place 1 holds the
    // object with id 3.
    EXPECT_EQ(e.object(0).idObjectInMap, 1);
    EXPECT_EQ(e.object(1).idObjectInMap, 3);
    EXPECT_EQ(e.object(1).idObject, 10);
    EXPECT_EQ(e.controller->number_object_in_map, 3);
    EXPECT_EQ(e.controller->id_next_object, 4);
    EXPECT_EQ(e.controller->dolls.size(), 1u) << "one doll, also after reopening";
}

TEST(GameEditorController, ADuplicateSitsFiveRightAndFiveUpWithTheSourcesStateAndIsSelected) {
    test::EditorWorld e;
    addMap(e.data(), 1, "Copies");
    e.controller->LoadLevelCurrent(1, "Copies", 0);
    e.controller->CreatItem(13);  // a trampoline: scales and turns
    // The source is changed through its transforms and not saved, so its record on disk still has
    // the values from its creation. The copy can therefore get its turn and scale only from the
    // live object: from (10, 2) it lands at (15, 7).
    ObjectChildren& source = e.object(0);
    source.gameObject().transform().setPosition({10, 2, 0});
    source.gameObject().transform().setLocalEulerAngles({0, 0, 40});
    setBodyScale(*source.childrenScale, {2, 2, 1});
    e.controller->DuplicateItem();
    ASSERT_EQ(e.controller->map_current.size(), 2u);
    ObjectChildren& copy = e.object(1);
    EXPECT_EQ(copy.posParent(), (Vec3{15, 7, 0}));
    EXPECT_EQ(copy.rotateParent(), (Vec3{0, 0, 40}));
    EXPECT_EQ(copy.scaleObject(), (Vec3{2, 2, 1}));
    EXPECT_EQ(copy.idObjectInMap, 2);
    EXPECT_EQ(copy.idObject, 13);
    EXPECT_EQ(e.controller->id_active_object, 2);
    // Like a new item, the copy is in the file at once, already at its shifted position.
    const auto file = GD::GetLevelEditorMap(e.data(), 1);
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[1].posObject, (Vec3{15, 7, 0}));

    // It answers to presses like any other: a press on it selects it.
    e.controller->id_active_object = 1;
    // Object 1 was made active just before, so a change to 2 can only come from this press at the
    // copy's position.
    e.press({15, 7, 0});
    e.release({15, 7, 0});
    EXPECT_EQ(e.controller->id_active_object, 2);
}

TEST(GameEditorController, TheRotateButtonIsForSawsAndSpinnersAndFlipsTheirSpin) {
    test::EditorWorld e;
    addMap(e.data(), 1, "Spins");
    e.controller->LoadLevelCurrent(1, "Spins", 0);
    struct Case {
        int kind;
        bool rotateButton;
    };
    // The order of the first two kinds matters further down: the saw is object(0) and the spinner
    // object(1). Kinds 5 and 0 cover items without a spin to flip.
    for (const Case c : {Case{kSawKind, true}, Case{kLoopKind, true}, Case{5, false}, Case{0, false}}) {
        SCOPED_TRACE(c.kind);
        e.controller->CreatItem(c.kind);
        EXPECT_EQ(e.btnRotate->activeSelf(), c.rotateButton);
    }
    e.frames();
    ObjectChildren& saw = e.object(0);
    ObjectChildren& spinner = e.object(1);
    e.controller->id_active_object = saw.idObjectInMap;
    e.controller->RotateItem();
    // A flip has to change two things: the running part, and the Hs value that read-back puts in
    // the record. If only the first changed, the saw would turn the other way until the map was
    // reopened.
    EXPECT_EQ(saw.saw->rotateSide, -1);
    EXPECT_EQ(saw.sawRotateHs, -1);
    e.controller->id_active_object = spinner.idObjectInMap;
    e.controller->RotateItem();
    EXPECT_EQ(spinner.quatRotateHs, -1);
    // A flipped spinner runs its tween from 360 down to 0, so the start value alone tells the
    // direction.
    EXPECT_EQ(spinner.quatRotate->from(), 360);
    // Id 0 belongs to no placed object, so RotateItem has to leave both spins as they are.
    e.controller->id_active_object = 0;  // the doll
    e.controller->RotateItem();
    EXPECT_EQ(saw.sawRotateHs, -1);
    EXPECT_EQ(spinner.quatRotateHs, -1);

    // Flips reach the file at the next save, and a reopened map spins the saved way.
    e.controller->SaveGame();
    e.controller->LoadLevelCurrent(1, "Spins", 0);
    e.frames();
    // The objects are fetched again because the references above were taken before the reload.
    // These checks must see what was built from the file.
    EXPECT_EQ(e.object(0).saw->rotateSide, -1);
    EXPECT_EQ(e.object(1).quatRotate->from(), 360);
}

// AddDoll replaces the doll, so there is still one, and writes its kind to the list record at
// once. Its position reaches the record only with a save, so the reopened map has none to use and
// falls back to the centre point.
TEST(GameEditorController, ANewDollLeftUnsavedStandsAtTheCentrePointWhenTheMapReopens) {
    test::EditorWorld e({6, 2, 0});
    addMap(e.data(), 1, "Dolls");
    e.controller->LoadLevelCurrent(1, "Dolls", 0);
    e.controller->AddDoll(4);
    ASSERT_EQ(e.controller->dolls.size(), 1u);
    e.frames();
    e.controller->LoadLevelCurrent(1, "Dolls", 0);
    e.frames();
    ASSERT_EQ(e.controller->dolls.size(), 1u);
    EXPECT_EQ(e.controller->dolls[0]->name(), "Doll4");
    EXPECT_EQ(e.controller->dolls[0]->transform().position(), (Vec3{6, 2, 0}));
    EXPECT_EQ(e.camera->transform().position(), (Vec3{0, 0, -10}));
    const auto list = GD::GetLevelEditor(e.data());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].doll, ObjectDoll::Doll4);
    // The record is rewritten for the new doll, and the map's name has to survive that.
    EXPECT_EQ(list[0].name, "Dolls");
}

TEST(GameEditorController, SavingTwiceKeepsADeletedObjectsExtentInTheThumbnail) {
    test::EditorWorld e;
    GameObject* shot = e.world.createObject("ScreenshotHandle");
    shot->addComponent<ScreenshotHandle>();
    addMap(e.data(), 1, "Far");
    e.controller->LoadLevelCurrent(1, "Far", 0);
    e.controller->CreatItem(7);
    e.object(0).gameObject().transform().setPosition({200, 80, 0});
    e.controller->SaveGame();
    // The position is the barrel's middle, so its right edge lies beyond 200. The value is kept to
    // compare with the bound after the deletion.
    const float farRight = e.controller->boundXMax;
    EXPECT_GT(farRight, 200);
    EXPECT_TRUE(e.data().exists(GD::ScreenshotFile(1)));

    e.controller->id_active_object = 1;
    e.controller->DeleteItem();
    e.frames();
    e.controller->SaveGame();
    // The bound is carried over from the first save and not worked out afresh from the objects
    // that are left, so exact equality is right here even for floats.
    EXPECT_EQ(e.controller->boundXMax, farRight);
    EXPECT_GT(e.controller->boundYMax, 80);
    // The list record follows the doll; the camera opens over it.
    const auto list = GD::GetLevelEditor(e.data());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].canPlay);
    EXPECT_EQ(list[0].posCamera, (Vec3{list[0].posDoll.x, list[0].posDoll.y, -10}));
    const auto png = e.data().readBytes(GD::ScreenshotFile(1));
    ASSERT_TRUE(png);
    const auto image = decodePng(*png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 250);
    EXPECT_EQ(image->height, 250);
}

// The two statics are how a run tells the editor which map to reopen. They are set before the
// world exists, and the map's files are written before the first frame, because the controller
// reads both when it starts. Map 1 is there so that opening simply the first map would fail.
TEST(GameEditorController, ReturningFromARunReopensTheMapItPlayed) {
    GD::isBackToLevelCurrent = true;
    GD::id_level_current = 2;
    test::EditorWorld e;
    addMap(e.data(), 1, "Other");
    addMap(e.data(), 2, "Played");
    ObjectMapInfo o;
    o.idObject = 1;
    o.idClassified = 7;
    o.isExist = true;
    o.posObject = {3, 4, 0};
    GD::WriteLevelMapEditor(e.data(), o, 2);
    e.frames();  // the controller starts
    // The flag has to be used up: it is static and outlives this world, so left set it would send
    // the next controller to a map as well.
    EXPECT_FALSE(GD::isBackToLevelCurrent);
    EXPECT_EQ(e.controller->idLevelCurrent, 2);
    EXPECT_EQ(e.controller->nameMap(), "Played");
    ASSERT_EQ(e.controller->map_current.size(), 1u);
    EXPECT_EQ(e.object(0).posParent(), (Vec3{3, 4, 0}));
}

}  // namespace
}  // namespace ts::game
