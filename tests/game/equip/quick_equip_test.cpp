// Quick equip in the real gameplay scene: the slots, the pack editor and its preview, the saved
// packs and pictures, and packs that name items the player cannot use.
#include "game/equip/quick_equip.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/store/png.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_sprite.h"
#include "game/camera/followers.h"
#include "game/data/player_keys.h"
#include "game/data/player_persistent_data.h"
#include "game/props/kit.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_controller.h"
#include "game/run/level.h"
#include "game/services/take_screen_shot.h"
#include "tests/game/gameplay_world.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// Drives quick equip by raising its buttons' events and calling its handlers, then reads the
// outcome from the run's controller, the player's saved packs and the stored pictures. Each test
// builds its own run, whose constructor empties the stored packs and pictures and unlocks a few
// items before the scene loads. The usual path is to open the editor on a slot, pick items into a
// preview, save them as a pack, go back to the slots and use the pack on the run. Picks change
// only the preview; the run takes the items when the slot's use handler is called. Frames are run
// between steps so that the scene can catch up before it is checked.
struct EquipRun {
    World world{7};
    GameController* gc = nullptr;
    ZEB_QuickEquip* equip = nullptr;
    PlayerPersistentData* player = nullptr;

    // The callback runs once the app objects exist and before the scene loads, so the scene is
    // built over the cleared store and the unlocked items. The quick equip instance is fetched
    // only after the scene stands.
    EquipRun() {
        gc = test::openGameplay(world, [&](World& w) {
            // The test folder outlives a world: each run starts without packs or pictures.
            const DataFolder& data = w.system<Storage>().data();
            data.remove(player_keys::PlayerPackFile);
            // The bound is inclusive because slots count from 1 and slot n keeps its picture in
            // FileFor(n); stopping short would leave the last slot's picture from an earlier run.
            for (int n = 0; n <= ZEB_QuickEquip::kSlots; ++n)
                data.remove(TakeScreenShot::FileFor(n));
            player = PlayerPersistentData::instance(w);
            // DOLL5 and KIT3 are left out on purpose: the tests of locked items and of unusable
            // packs need them not owned.
            for (const char* item : {"DOLL0", "DOLL2", "VEHICLE0", "VEHICLE1", "KIT0"})
                player->unlockItem(item);
        });
        equip = ZEB_QuickEquip::instance();
    }

    ZEB_QuickEquipSlot* slot(int n) {
        GameObject* s = equip->equip1Panel->transform().find("equip1PanelPanel/slot" + std::to_string(n));
        return s ? s->getComponent<ZEB_QuickEquipSlot>() : nullptr;
    }

    // Items are told apart by their object's name, which is the item string itself, such as
    // "DOLL2" or "VEHICLE-1" for no vehicle.
    ZEB_DemoPackItem* item(const std::string& itemString) {
        GameObject* panel = equip->equip2Panel.get();
        for (ZEB_DemoPackItem* it : panel->getComponentsInChildren<ZEB_DemoPackItem>(true)) {
            if (it->gameObject().name() == itemString)
                return it;
        }
        return nullptr;
    }

    // Raises the click event directly, without asking whether the button is enabled. A failed
    // ASSERT leaves only this helper, so the calling test still runs on.
    void tap(const char* name) {
        GameObject* go = world.find(name);
        ASSERT_NE(go, nullptr) << name;
        go->getComponent<Button>()->onClick.raise();
        world.runFrames(1);
    }

    // Opens the editor on slot `n` through the slot's edit button.
    void edit(int n) {
        tap("ShowEquip1");
        slot(n)->OnFixButton();
        world.runFrames(1);
    }
};

TEST(QuickEquip, TheSlotsAndTheEditorOpenFromTheRun) {
    EquipRun r;
    ASSERT_NE(r.gc, nullptr);
    ASSERT_NE(r.equip, nullptr);
    r.edit(1);
    // The editor takes the place of the slots panel; the two are not open together.
    EXPECT_FALSE(r.equip->equip1Panel->activeSelf());
    EXPECT_TRUE(r.equip->equip2Panel->activeSelf());
    EXPECT_EQ(r.equip->packId, 1);
    // The run's doll is put away while the preview stands in its place, and comes back after.
    ASSERT_NE(r.gc->currentDoll.get(), nullptr);
    EXPECT_FALSE(r.gc->currentDoll->gameObject().activeSelf());
    r.item("DOLL2")->OnSelectButton();
    ASSERT_NE(r.equip->currentDoll.get(), nullptr);
    r.world.runFrames(1);
    EXPECT_EQ(r.equip->cdp1->target.get(), &r.equip->currentDoll->gameObject());
    // Closing the editor leads back to the slots panel, not straight to the run, and drops the
    // preview doll.
    r.equip->HideEquip2();
    r.world.runFrames(1);
    EXPECT_EQ(r.equip->currentDoll.get(), nullptr);
    EXPECT_TRUE(r.gc->currentDoll->gameObject().activeSelf());
    EXPECT_TRUE(r.equip->equip1Panel->activeSelf());
}

TEST(QuickEquip, APackWithOnlyADollKeepsTheRunsVehicleAndKit) {
    EquipRun r;
    // The run gets a vehicle and a kit first, so that there is something for a doll-only pack to
    // leave alone.
    r.gc->createVehicle(1);
    r.gc->createKit(0);
    ASSERT_NE(r.gc->currentVehicle.get(), nullptr);
    ASSERT_NE(r.gc->currentKit.get(), nullptr);
    r.edit(2);
    r.item("DOLL2")->OnSelectButton();
    r.equip->OnSaveButton();
    r.world.runFrames(1);
    ASSERT_EQ(r.player->ppList().size(), 1u);
    // The pack reads slot 2, doll 2, vehicle -1, kit -1; an item never picked is saved as -1.
    EXPECT_EQ(r.player->ppList()[0], (PlayerPackData{2, 2, -1, -1}));
    r.equip->HideEquip2();
    r.slot(2)->OnUseButton();
    r.world.runFrames(1);
    EXPECT_EQ(r.gc->currentDoll->id, 2);
    ASSERT_NE(r.gc->currentVehicle.get(), nullptr);
    // For a pack, -1 means "leave as it is", not "take off": vehicle 1 and kit 0 outlast the
    // change of doll.
    EXPECT_EQ(r.gc->lastVehicleID, 1);
    ASSERT_NE(r.gc->currentKit.get(), nullptr);
    EXPECT_EQ(r.gc->lastKitID, 0);
    EXPECT_FALSE(r.equip->equip1Panel->activeSelf());
    // A slot with no pack does nothing.
    r.slot(3)->OnUseButton();
    EXPECT_EQ(r.gc->currentDoll->id, 2);
}

TEST(QuickEquip, SavingSlotOneTwiceKeepsOnePackAndItsPictureShowsOnTheSlot) {
    EquipRun r;
    r.edit(1);
    r.item("DOLL0")->OnSelectButton();
    r.item("VEHICLE0")->OnSelectButton();
    r.equip->OnSaveButton();
    r.world.runFrames(1);
    // The second save builds on the first selection. Doll 2 replaces doll 0, vehicle 0 is kept
    // without being picked again and kit 0 joins it, which gives {1, 2, 0, 0}.
    r.item("DOLL2")->OnSelectButton();
    r.item("KIT0")->OnSelectButton();
    r.equip->OnSaveButton();
    r.world.runFrames(2);
    const auto packs = r.player->ppList();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0], (PlayerPackData{1, 2, 0, 0}));

    // Saving also writes a picture of the preview; its size is read back from the stored PNG.
    const auto bytes = r.world.system<Storage>().data().readBytes(TakeScreenShot::FileFor(1));
    ASSERT_TRUE(bytes);
    const auto size = pngSize(*bytes);
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, (std::pair<int, int>{200, 200}));

    r.equip->HideEquip2();
    r.world.runFrames(1);
    EXPECT_EQ(r.slot(1)->img->pictureName(), "equip/shot1");
    EXPECT_EQ(r.slot(2)->img->pictureName(), "equip/slot2");  // nothing saved: its default
}

// Three bytes that are no PNG stand in slot 3's file before the panel first opens. The slot must
// fall back to its own default picture and log a single warning.
TEST(QuickEquip, ADamagedSlotPictureLeavesTheDefault) {
    EquipRun r;
    r.world.system<Storage>().data().writeBytes(TakeScreenShot::FileFor(3), std::vector<uint8_t>{1, 2, 3});
    ts::test::LogCapture logs(LogLevel::Warning);
    r.tap("ShowEquip1");
    EXPECT_EQ(r.slot(3)->img->pictureName(), "equip/slot3");
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST(QuickEquip, VehicleMinusOnePutsTheDollAtTheNoVehicleSpawnWithItsPushStart) {
    EquipRun r;
    r.edit(1);
    r.item("DOLL0")->OnSelectButton();
    r.item("VEHICLE0")->OnSelectButton();
    // The pointer is kept across the change of vehicle: the same doll is moved, not made anew. Its
    // pushStart is hidden while it has a vehicle and shown without one.
    Doll* doll = r.equip->currentDoll.get();
    ASSERT_NE(doll, nullptr);
    ASSERT_NE(doll->pushStart.get(), nullptr);
    EXPECT_FALSE(doll->pushStart->activeSelf());
    r.item("VEHICLE-1")->OnSelectButton();
    EXPECT_EQ(r.equip->currentVehicle.get(), nullptr);
    EXPECT_EQ(r.equip->vehicleId, -1);
    EXPECT_TRUE(doll->pushStart->activeSelf());
    const Vec3 at = r.gc->currentLevel->noVehicleSpawn->transform().position();
    EXPECT_NEAR(doll->transform().position().x, at.x, 1e-4);
    EXPECT_NEAR(doll->transform().position().y, at.y, 1e-4);
    EXPECT_EQ(doll->savedPrefix, "NoVehicle");
}

TEST(QuickEquip, LockedItemsCannotBePicked) {
    EquipRun r;
    r.edit(1);
    ZEB_DemoPackItem* locked = r.item("DOLL5");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->lockGo->activeSelf());
    EXPECT_FALSE(locked->itemButton->isEnabled());
    // The handler is called past the disabled button, so it must refuse a locked item by itself.
    locked->OnSelectButton();
    EXPECT_EQ(r.equip->currentDoll.get(), nullptr);
    EXPECT_EQ(r.equip->dollId, -1);
    ZEB_DemoPackItem* mine = r.item("DOLL2");
    EXPECT_FALSE(mine->lockGo->activeSelf());
    EXPECT_TRUE(mine->itemButton->isEnabled());
    ZEB_DemoPackItem* none = r.item("VEHICLE-1");
    EXPECT_EQ(none->itemString, "VEHICLE-1");
    EXPECT_FALSE(none->lockGo->activeSelf());  // "none" is always there
}

TEST(QuickEquip, AVehicleOrKitBeforeADollShowsTheAlertAndChangesNothing) {
    EquipRun r;
    r.edit(1);
    // No doll has been picked yet, so both picks must be turned down with the ids still at -1.
    for (const char* item : {"VEHICLE0", "KIT0"}) {
        r.item(item)->OnSelectButton();
        ASSERT_NE(r.equip->alertPopup.get(), nullptr) << item;
        EXPECT_TRUE(r.equip->alertPopup->activeSelf());
        EXPECT_EQ(r.equip->vehicleId, -1);
        EXPECT_EQ(r.equip->kitId, -1);
        EXPECT_EQ(r.equip->currentVehicle.get(), nullptr);
        EXPECT_EQ(r.equip->currentKit.get(), nullptr);
    }
    r.world.runFrames(1);
    // One popup at a time: the second replaced the first.
    int popups = 0;
    // A replaced popup may still hang under the parent while it is being destroyed, so such ones
    // are not counted.
    for (GameObject* go : r.equip->alertParent->transform().children())
        popups += go->name() == "alertPopup" && !go->destroying();
    EXPECT_EQ(popups, 1);
}

// A pack naming an item the player no longer owns, or one the catalogue lacks, skips that part
// with one log line; the rest of the pack still goes on.
TEST(QuickEquip, APackPartThatCannotBeUsedIsSkippedWithOneLogLine) {
    // The pack to use, then the doll, vehicle and kit the run must end with; -1 stands for no
    // vehicle or kit.
    struct Case {
        PlayerPackData pack;
        int doll, vehicle, kit;
    };
    // Doll 0 is the one the run opens with. In the first case doll 5 is skipped, so doll 0 stays
    // while vehicle 1 still goes on; in the last, doll 99 is skipped and kit 0 goes on.
    const Case cases[] = {
        {{1, 5, 1, -1}, 0, 1, -1},    // doll 5 not owned
        {{1, 2, 77, -1}, 2, -1, -1},  // no vehicle 77
        {{1, 2, -1, 3}, 2, -1, -1},   // kit 3 not owned
        {{1, 99, -1, 0}, 0, -1, 0},   // no doll 99
    };
    for (const Case& c : cases) {
        // A new run for each case clears the stored packs and restores the first doll, so no case
        // sees what the last one left.
        EquipRun r;
        // Starting with no vehicle and no kit makes a skipped part show as -1 in the checks below.
        r.gc->createVehicle(-1);
        r.gc->createKit(-1);
        // The pack is written straight to the player's data, since the editor refuses locked
        // items.
        ASSERT_TRUE(r.player->WritePlayerPack(c.pack));
        // Capturing starts after the setup, so the one line counted comes from using the pack.
        ts::test::LogCapture logs(LogLevel::Warning);
        r.slot(1)->OnUseButton();
        r.world.runFrames(1);
        EXPECT_EQ(logs.lines.size(), 1u) << c.pack.dollId << " " << c.pack.vehicleId << " " << c.pack.kitId;
        EXPECT_EQ(r.gc->currentDoll->id, c.doll);
        EXPECT_EQ(r.gc->lastVehicleID, c.vehicle);
        EXPECT_EQ(r.gc->lastKitID, c.kit);
    }
}

}  // namespace
}  // namespace ts::game
