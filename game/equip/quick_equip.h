#pragma once
// Quick equip: loadouts ("packs") of doll, vehicle and kit kept in numbered slots and put on the
// run's doll with one tap, before the launch.
//
// ZEB_QuickEquip is the pack editor, one object of the run scene: the slot list (equip1Panel), the
// editor (equip2Panel) with its preview doll standing in the level at the spawn points, seen
// through two preview cameras (cdp1 draws into the editor's view, cdp2 frames the slot's picture),
// and OnSaveButton, which saves the pack and a 200 × 200 picture of it. While the editor is open
// the run's own doll, vehicle and kit are put away, so the preview stands alone.
//
// ZEB_QuickEquipSlot is one slot: its picture (the saved screenshot, else its default picture), its
// use button (the pack goes on the run's doll) and its edit button (the editor opens on it).
//
// ZEB_DemoPackItem is one pickable item in the editor, named by its item string ("DOLL3",
// "VEHICLE4"); an item the player does not own is locked and cannot be picked.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "game/data/player_pack_data.h"
#include "game/data/shop_type.h"

namespace ts {
class Button;
class Label;
class UISprite;
}  // namespace ts

namespace ts::game {

class CameraDemoPack;
class Doll;
class Vehicle;
class Kit;
class PlayerPersistentData;
struct CatalogueEntry;

enum class KIND : int32_t { doll = 0, vehicle = 1, kit = 2 };

// The language pack's text for `key`, or `fallback` when the pack lacks it; "{0}" in it becomes
// `number` when one is given.
std::string equipText(std::string_view key, std::string_view fallback, int number = -1);

// "doll", "vehicle" or "kit".
const char* toString(KIND kind);
SHOP_TYPE shopTypeOf(KIND kind);

class ZEB_QuickEquip : public Component {
public:
    static ZEB_QuickEquip* instance() { return instance_.get(); }

    // Four slots: they fit one row of the slot list at the picture's full 200 × 200 on the
    // 1920-wide canvas, and a player keeps one loadout per kind of launch (bare, bike, car, kit).
    static constexpr int kSlots = 4;
    static constexpr int kShotSide = 200;  // the slot picture, pixels each way

    Ref<GameObject> equip1Panel;                  // the slot list
    Ref<GameObject> equip2Panel;                  // the editor
    Ref<CameraDemoPack> cdp1, cdp2;               // the preview cameras: the editor's view, the slot picture
    int packId = 1;                               // the slot being edited
    int dollId = -1, vehicleId = -1, kitId = -1;  // the pack being built; -1 none
    Ref<Doll> currentDoll;                        // the preview objects, owned by the editor
    Ref<Vehicle> currentVehicle;
    Ref<Kit> currentKit;
    int lastSelectedPose = 0;     // the preview doll's pose, kept across changes
    Ref<GameObject> alertParent;  // where the "choose a doll first" popup appears
    Ref<GameObject> alertPopup;   // the popup on show, if any
    Vec2 alertAt{0, 300};         // its place on alertParent, canvas units
    Ref<Label> editTitle;         // "Slot 1" … on the editor
    Ref<GameObject> hint;         // "pick a doll", over the empty preview

    void ShowEquip1();
    void ShowEquip2();
    void HideEquip1();
    void HideEquip2();
    void CreateDoll(int id, bool tryDoll);
    void createVehicle(int id);
    void createKit(int id);
    // Replaces an earlier popup with a new one under alertParent, its fade played from the start.
    void GetAlertPopup();
    // The 200 × 200 picture of the preview for packId, then the pack itself.
    void OnSaveButton();
    // The pack's id of that kind (-1 none).
    int chosen(KIND kind) const;
    // The pool entry of that kind and id; nullptr when the catalogue has none.
    const CatalogueEntry* entryFor(KIND kind, int id) const;

    // The parts of `pack` the run may take: each part the catalogue lacks or the player does not
    // own (any longer) becomes -1, with one log line, so the run keeps its own choice there.
    static PlayerPackData usableParts(const PlayerPackData& pack, const PlayerPersistentData* player);

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    std::string slotTitle(int id) const;
    void destroyPreview();
    // The run's doll, vehicle and kit shown (or put away while the editor is open).
    void showRunObjects(bool shown);
    void placeDoll(bool withVehicle);

    inline static SceneSingleton<ZEB_QuickEquip> instance_;
};

class ZEB_QuickEquipSlot : public Component {
public:
    int id = 1;                      // the slot number, the pack's packId
    Ref<UISprite> img;               // the slot's picture
    std::vector<std::string> sList;  // default pictures; the one naming this slot's id is used
    std::string fSprite;             // the picture loaded from the screenshot file; "" none
    Ref<ZEB_QuickEquip> equip;

    // Loads the slot's screenshot; without one the slot shows its default picture.
    void GetData();
    // The picture decoded from the data-folder file `path`, registered under `pictureName`; "" for
    // an empty path, a missing, empty or unreadable file (the last logged).
    static std::string LoadSprite(const std::string& path, const std::string& pictureName);
    void OnUseButton();
    void OnFixButton();

    void onEnable() override;
    void update() override;
};

class ZEB_DemoPackItem : public Component {
public:
    KIND kind = KIND::doll;
    SHOP_TYPE st = SHOP_TYPE::DOLL;
    int id = 0;
    Ref<UISprite> itemSprite;
    Ref<Button> itemButton;
    Ref<GameObject> lockGo;
    Ref<GameObject> markGo;  // the ring round the item the pack holds
    std::string itemString;  // "DOLL3"
    Ref<ZEB_QuickEquip> equip;

    static constexpr Vec2 kPictureBox{120, 120};  // the item's picture fits in this, canvas units

    bool owned() const;
    // The picture, the item string and the lock, as the player's items stand now.
    void refresh();
    // The item string and the lock only.
    void refreshLock();
    // Hands the item to the editor; a locked item is refused (logged).
    void OnSelectButton();

    void onEnable() override;
    void update() override;
};

// Builds the quick-equip panels (hidden) under the HUD root `canvasRoot`, the preview cameras and
// the picture capturer, and returns the editor. `showButton` (a button of the HUD) opens the slots.
ZEB_QuickEquip* buildQuickEquip(World& world, GameObject* canvasRoot, GameObject* showButton);

}  // namespace ts::game
