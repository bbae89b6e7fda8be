/*
 * Builds equipment packs in an editor with a live preview, saves them, and puts a saved pack on
 * the current run. A slot opens the editor under its own id; the items there call CreateDoll,
 * createVehicle and createKit, which replace the preview objects and keep the chosen ids, -1
 * meaning none. Saving takes a screenshot for the slot and writes the ids to the player's data.
 * Using a slot passes the ids through usableParts and hands what is left to GameController. In the
 * editor the doll comes first: a vehicle, a kit or a save without one only raises the alert.
 */
#include "game/equip/quick_equip.h"

#include <iterator>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/app_info.h"
#include "engine/render/picture.h"
#include "engine/store/png.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_sprite.h"
#include "game/camera/followers.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/item_pictures.h"
#include "game/props/kit.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/run/level.h"
#include "game/services/take_screen_shot.h"
#include "game/ui/toast.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

void show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.get())
        g->setActive(shown);
}

// Null also when there is no GameFlowData, so callers treat a missing catalogue like a missing
// entry.
const CataloguePool* poolOf(KIND kind) {
    const GameFlowData* flow = GameFlowData::instance();
    return flow ? flow->pool(shopTypeOf(kind)) : nullptr;
}

}  // namespace

// Uses the fallback when the key has no text, then puts number in place of the first "{0}". With
// no text for "equipslot", number 3 turns "Slot {0}" into "Slot 3"; a negative number leaves the
// text as it is.
std::string equipText(std::string_view key, std::string_view fallback, int number) {
    const GameFlowData* flow = GameFlowData::instance();
    std::string text = flow ? flow->text(key) : std::string();
    if (text.empty())
        text = fallback;
    if (number >= 0) {
        if (const size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(number));
    }
    return text;
}

namespace {

// One row per kind. chosen is a pointer to member, so one expression reads the right id for any
// row without a switch.
struct KindInfo {
    const char* name;
    SHOP_TYPE st;
    int ZEB_QuickEquip::*chosen;  // the pack's id of this kind
};

// In KIND order.
constexpr KindInfo kKinds[] = {{"doll", SHOP_TYPE::DOLL, &ZEB_QuickEquip::dollId},
                               {"vehicle", SHOP_TYPE::VEHICLE, &ZEB_QuickEquip::vehicleId},
                               {"kit", SHOP_TYPE::KIT, &ZEB_QuickEquip::kitId}};

// A value outside the table gives null; a negative one becomes a huge size_t and fails the same
// test.
const KindInfo* infoOf(KIND kind) {
    const auto i = static_cast<size_t>(kind);
    return i < std::size(kKinds) ? &kKinds[i] : nullptr;
}

// The catalogue entry's template built at the origin, when it builds a T; otherwise nothing is
// left of it.
template <class T>
T* spawnPreview(World& world, const CatalogueEntry* entry) {
    GameObject* go = entry ? world.spawn(entry->templateName, Vec3{}, Vec3{}) : nullptr;
    T* built = go ? go->getComponent<T>() : nullptr;
    if (go && !built)
        world.destroy(go);
    return built;
}

}  // namespace

const char* toString(KIND kind) {
    const KindInfo* k = infoOf(kind);
    return k ? k->name : "";
}

SHOP_TYPE shopTypeOf(KIND kind) {
    const KindInfo* k = infoOf(kind);
    return k ? k->st : SHOP_TYPE::NONE;
}

// --- the editor -----------------------------------------------------------------------------------

void ZEB_QuickEquip::awake() {
    instance_.takeOver(this);
}

void ZEB_QuickEquip::onDestroy() {
    instance_.release(this);
}

void ZEB_QuickEquip::update() {
    Doll* doll = currentDoll.get();
    // The comparison holds just when the hint is in the wrong state, so setActive is called only
    // on a change and not every frame.
    if (GameObject* h = hint.get(); h && h->activeSelf() == (doll != nullptr))
        h->setActive(doll == nullptr);
    // Before a doll is picked the cameras look at the spot where it will stand.
    GameObject* target = doll ? &doll->gameObject() : nullptr;
    if (!target) {
        const GameController* gc = GameController::instance();
        const Level* level = gc ? gc->currentLevel.get() : nullptr;
        target = level ? level->noVehicleSpawn.get() : nullptr;
    }
    // With neither a doll nor a spawn point the cameras keep the target they had.
    if (!target)
        return;
    for (const Ref<CameraDemoPack>& cam : {cdp1, cdp2}) {
        if (CameraDemoPack* c = cam.get())
            c->target = target;
    }
}

int ZEB_QuickEquip::chosen(KIND kind) const {
    const KindInfo* k = infoOf(kind);
    // An unknown kind answers -1, the same as nothing chosen.
    return k ? this->*k->chosen : -1;
}

const CatalogueEntry* ZEB_QuickEquip::entryFor(KIND kind, int id) const {
    const CataloguePool* pool = poolOf(kind);
    return pool ? getPrefab(*pool, id) : nullptr;
}

std::string ZEB_QuickEquip::slotTitle(int id) const {
    return equipText("equipslot", "Slot {0}", id);
}

void ZEB_QuickEquip::ShowEquip1() {
    show(equip1Panel, true);
    show(equip2Panel, false);
}

// Starts from an empty pack, not from what the slot has saved. packId must be set before the call,
// because the title here and the later save both use it.
void ZEB_QuickEquip::ShowEquip2() {
    dollId = vehicleId = kitId = -1;
    lastSelectedPose = 0;
    if (Label* t = editTitle.get())
        t->setText(slotTitle(packId));
    // The preview stands at the level's own spawn points, so the run's doll and vehicle make room
    // until HideEquip2 brings them back.
    showRunObjects(false);
    show(equip2Panel, true);
    show(equip1Panel, false);
}

void ZEB_QuickEquip::HideEquip1() {
    show(equip1Panel, false);
}

void ZEB_QuickEquip::HideEquip2() {
    show(equip2Panel, false);
    show(equip1Panel, true);
    // The preview goes before the run's objects return to the same place.
    destroyPreview();
    showRunObjects(true);
}

void ZEB_QuickEquip::destroyPreview() {
    // The kit rides under a doll part: it goes first, so nothing of it outlives the doll.
    for (GameObject* go : {currentKit ? &currentKit->gameObject() : nullptr,
                           currentVehicle ? &currentVehicle->gameObject() : nullptr,
                           currentDoll ? &currentDoll->gameObject() : nullptr}) {
        if (go)
            world().destroy(go);
    }
    // The Refs are emptied by hand, so tests such as the one in OnSaveButton see no preview from
    // here on, whenever the world really removes the objects.
    currentKit.reset();
    currentVehicle.reset();
    currentDoll.reset();
    if (GameObject* popup = alertPopup.get())
        world().destroy(popup);
    alertPopup.reset();
}

void ZEB_QuickEquip::showRunObjects(bool shown) {
    GameController* gc = GameController::instance();
    if (!gc)
        return;
    if (Doll* d = gc->currentDoll.get())
        d->gameObject().setActive(shown);
    if (Vehicle* v = gc->currentVehicle.get())
        v->gameObject().setActive(shown);
}

// Puts the preview at the level's spawn point for riding or for standing on foot. Needs
// currentDoll, and currentVehicle when riding, to be set already; without a doll or a level it
// changes nothing.
void ZEB_QuickEquip::placeDoll(bool withVehicle) {
    Doll* doll = currentDoll.get();
    const GameController* gc = GameController::instance();
    const Level* level = gc ? gc->currentLevel.get() : nullptr;
    if (!doll || !level)
        return;
    if (const GameObject* spawn = (withVehicle ? level->vehicleSpawn : level->noVehicleSpawn).get()) {
        doll->transform().setPosition(spawn->transform().position());
        if (Vehicle* v = currentVehicle.get(); v && withVehicle) {
            v->transform().setPosition(spawn->transform().position());
            // Asked for after the vehicle has moved; any earlier, the seat would still be at the
            // vehicle's old place.
            doll->transform().setPosition(v->seatPosition());
        }
    }
    // Active only on foot, and set even when the level lacks the spawn point.
    if (GameObject* push = doll->pushStart.get())
        push->setActive(!withVehicle);
}

// Replaces the preview doll while keeping the rest of the pack. The catalogue is asked first, so
// an unknown id leaves the old doll and dollId alone. The old doll's pose and prefix carry over to
// the new one, and kitId, which outlives the kit object, lets the kit be built again at the end.
void ZEB_QuickEquip::CreateDoll(int id, bool /*tryDoll*/) {
    const CatalogueEntry* entry = entryFor(KIND::doll, id);
    if (!entry) {
        log::warn("quick equip: no doll with catalogue id ", id);
        return;
    }
    dollId = id;
    std::string prefix;
    if (Doll* old = currentDoll.get()) {
        // Both values live on the old doll, so they are read before it is destroyed.
        lastSelectedPose = old->currentPose;
        prefix = old->savedPrefix;
        // Its kit rides on it and goes with it; the new doll gets the pack's kit again below.
        if (Kit* kit = currentKit.get())
            world().destroy(&kit->gameObject());
        currentKit.reset();
        world().destroy(&old->gameObject());
        currentDoll.reset();
    }
    Doll* doll = spawnPreview<Doll>(world(), entry);
    if (!doll) {
        log::error("quick equip: the template of doll ", id, " builds no doll");
        return;
    }
    doll->gameObject().setName("Doll");
    currentDoll = doll;
    // placeDoll works on currentDoll, so this follows the assignment above.
    placeDoll(currentVehicle.get() != nullptr);
    // A first doll takes the pose of what it stands on.
    if (prefix.empty())
        prefix = currentVehicle ? currentVehicle->prefix : "NoVehicle";
    doll->loadPose(prefix, lastSelectedPose);
    if (kitId >= 0)
        createKit(kitId);
}

// Swaps the preview's vehicle; a negative id just takes it off and leaves the doll on foot. The
// doll itself stays and is moved and posed again to match.
void ZEB_QuickEquip::createVehicle(int id) {
    Doll* doll = currentDoll.get();
    if (!doll) {
        GetAlertPopup();
        return;
    }
    vehicleId = id;
    if (Vehicle* old = currentVehicle.get()) {
        world().destroy(&old->gameObject());
        currentVehicle.reset();
        // A pose is loaded by prefix and number. The next vehicle can bring another prefix, so the
        // number starts again at 0; going from on foot to a first vehicle keeps it.
        lastSelectedPose = 0;
    }
    if (id >= 0) {
        if (Vehicle* v = spawnPreview<Vehicle>(world(), entryFor(KIND::vehicle, id))) {
            v->gameObject().setName("Vehicle");
            currentVehicle = v;
        } else {
            log::warn("quick equip: no vehicle with catalogue id ", id, "; the doll stands on foot");
            // Without this the saved pack would name a vehicle that the preview never showed.
            vehicleId = -1;
        }
    }
    placeDoll(currentVehicle.get() != nullptr);
    // Runs after the swap, so the prefix is that of the new vehicle, or "NoVehicle" when none was
    // built.
    doll->loadPose(currentVehicle ? currentVehicle->prefix : "NoVehicle", lastSelectedPose);
}

// Swaps the kit on the preview doll. The old kit is removed before the new one is built, so an id
// that builds nothing leaves the doll bare and kitId at -1.
void ZEB_QuickEquip::createKit(int id) {
    Doll* doll = currentDoll.get();
    if (!doll) {
        GetAlertPopup();
        return;
    }
    kitId = id;
    if (Kit* old = currentKit.get())
        world().destroy(&old->gameObject());
    currentKit.reset();
    // A negative id is the choice of no kit: the old one is gone by now and kitId already records
    // it.
    if (id < 0)
        return;
    if (Kit* kit = spawnPreview<Kit>(world(), entryFor(KIND::kit, id))) {
        currentKit = kit;
        kit->Attach(doll);
    } else {
        log::warn("quick equip: no kit with catalogue id ", id);
        kitId = -1;
    }
}

// Removes the popup before making another, so repeated presses leave one at most. With no parent
// to hang it on, the old one still goes and no new one appears.
void ZEB_QuickEquip::GetAlertPopup() {
    if (GameObject* old = alertPopup.get())
        world().destroy(old);
    alertPopup.reset();
    GameObject* parent = alertParent.get();
    if (!parent)
        return;
    ui::Toast* popup = ui::toast(world(), parent, "alertPopup", alertAt, 700);
    alertPopup = &popup->gameObject();
    popup->show(equipText("equipdollfirst", "Choose a doll first"));
}

void ZEB_QuickEquip::OnSaveButton() {
    // A pack without a doll would put nothing on: the slot keeps what it had.
    if (!currentDoll) {
        GetAlertPopup();
        return;
    }
    // Taken for packId, the id OnFixButton copied from the slot; the slot looks its picture up by
    // that same id in GetData.
    TakeScreenShot::TakeScreenShotStatic(kShotSide, kShotSide, packId);
    if (PlayerPersistentData* player = PlayerPersistentData::instance())
        player->WritePlayerPack({packId, dollId, vehicleId, kitId});
}

// Clears the parts of a pack that cannot be put on and leaves the saved pack untouched. Each part
// is judged by itself: doll 2, vehicle 5, kit 1 with vehicle 5 not owned comes back as 2, -1, 1.
// Without player data no part counts as owned, so all three come back as -1.
PlayerPackData ZEB_QuickEquip::usableParts(const PlayerPackData& pack, const PlayerPersistentData* player) {
    PlayerPackData out = pack;
    // Ties an id field to its kind, so one loop body can read and clear whichever field it is
    // given.
    struct Part {
        int32_t PlayerPackData::*field;
        KIND kind;
    };
    for (const Part& p :
         {Part{&PlayerPackData::dollId, KIND::doll}, Part{&PlayerPackData::vehicleId, KIND::vehicle},
          Part{&PlayerPackData::kitId, KIND::kit}}) {
        const int32_t id = out.*p.field;
        // The pack names nothing here, so there is nothing to check or to warn about.
        if (id == -1)
            continue;
        const CataloguePool* pool = poolOf(p.kind);
        const SHOP_TYPE st = shopTypeOf(p.kind);
        if (!pool || !getPrefab(*pool, id)) {
            log::warn("quick equip: pack ", pack.packId, " names ", itemString(st, id),
                      ", which the catalogue lacks; the run keeps its ", toString(p.kind));
            out.*p.field = -1;
        } else if (!player || !player->hasShopItem(itemString(st, id), id)) {
            log::warn("quick equip: pack ", pack.packId, " names ", itemString(st, id),
                      ", which the player does not own; the run keeps its ", toString(p.kind));
            out.*p.field = -1;
        }
    }
    return out;
}

// --- a slot ---------------------------------------------------------------------------------------

std::string ZEB_QuickEquipSlot::LoadSprite(const std::string& path, const std::string& pictureName) {
    // Loads a PNG from the data folder, registers it under pictureName and returns that name; an
    // empty result means no picture. A file that is absent or empty passes silently, since a slot
    // may have no shot yet, while one that does not decode is logged.
    if (path.empty())
        return {};
    PlayerPersistentData* player = PlayerPersistentData::instance();
    if (!player)
        return {};
    // The data folder is reached through the player data's world, so without player data there is
    // no picture either.
    const auto bytes = player->world().system<Storage>().data().readBytes(path);
    if (!bytes || bytes->empty())
        return {};
    std::string why;
    std::optional<Image> image = decodePng(*bytes, &why);
    if (!image) {
        log::warn("quick equip: the slot picture ", path, " does not read (", why,
                  "); the slot keeps its default");
        return {};
    }
    Pictures::addImage(pictureName, std::move(*image));
    return pictureName;
}

void ZEB_QuickEquipSlot::GetData() {
    // Kept in the member even when the slot has no sprite to show it on; update reads it later.
    fSprite = LoadSprite(TakeScreenShot::FileFor(id), "equip/shot" + std::to_string(id));
    UISprite* sprite = img.get();
    if (!sprite)
        return;
    if (!fSprite.empty()) {
        sprite->setPictureName(fSprite);
        return;
    }
    // No saved picture: the default picture naming this slot, the last match winning.
    const std::string number = std::to_string(id);
    for (const std::string& name : sList) {
        if (name.find(number) != std::string::npos)
            sprite->setPictureName(name);
    }
}

// Puts on the first saved pack that carries this slot's id. A part left at -1 is not asked for, so
// the run keeps its own. When no pack matches, nothing changes and the panel stays open.
void ZEB_QuickEquipSlot::OnUseButton() {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    GameController* gc = GameController::instance();
    if (!player || !gc)
        return;
    for (const PlayerPackData& saved : player->ppList()) {
        if (saved.packId != id)
            continue;
        const PlayerPackData pack = ZEB_QuickEquip::usableParts(saved, player);
        // The doll goes first, so the vehicle and the kit that follow are made with the new doll
        // in place.
        if (pack.dollId != -1)
            gc->createDoll(pack.dollId, false);
        if (pack.vehicleId != -1)
            gc->createVehicle(pack.vehicleId);
        if (pack.kitId != -1)
            gc->createKit(pack.kitId);
        // A new doll drops the kit it replaced: the run's kit goes on the new doll.
        else if (pack.dollId != -1 && gc->lastKitID >= 0)
            gc->createKit(gc->lastKitID);
        if (ZEB_QuickEquip* e = equip.get())
            e->HideEquip1();
        return;
    }
}

void ZEB_QuickEquipSlot::OnFixButton() {
    if (ZEB_QuickEquip* e = equip.get()) {
        // Set before ShowEquip2, which writes it into the title.
        e->packId = id;
        e->ShowEquip2();
    }
}

void ZEB_QuickEquipSlot::onEnable() {
    GetData();
}

void ZEB_QuickEquipSlot::update() {
    // Development control: Space puts the loaded screenshot back on the picture.
    if (!world().system<AppInfo>().dev || fSprite.empty())
        return;
    if (world().system<Input>().getKeyDown(keyFromName("Space"))) {
        if (UISprite* sprite = img.get())
            sprite->setPictureName(fSprite);
    }
}

// --- a demo-pack item -----------------------------------------------------------------------------

bool ZEB_DemoPackItem::owned() const {
    // Relies on itemString, which refreshLock fills in; before that the lookup runs on whatever
    // the member holds. Without player data nothing is owned.
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    return player && player->hasShopItem(itemString, id);
}

void ZEB_DemoPackItem::refresh() {
    if (UISprite* sprite = itemSprite.get()) {
        // Photographed on first showing (the empty choice has a drawn picture of its own).
        ensureNamedPicture(world(), itemPictureName(st, id));
        showItemPicture(*sprite, st, id, kPictureBox);
    }
    // Outside the test above, so an item without a sprite still gets its lock and button state.
    refreshLock();
}

void ZEB_DemoPackItem::refreshLock() {
    // Rebuilt first because owned() looks the item up by it. The game:: is needed, since the
    // member hides the function of the same name.
    itemString = game::itemString(st, id);
    const bool have = owned();
    show(lockGo, !have);
    if (Button* b = itemButton.get())
        b->setIsEnabled(have);
}

void ZEB_DemoPackItem::OnSelectButton() {
    // Asked afresh at the press; the button's enabled state dates from the last refreshLock.
    if (!owned()) {
        log::info("quick equip: ", itemString, " is locked and cannot be picked");
        return;
    }
    ZEB_QuickEquip* e = equip.get();
    if (!e)
        return;
    switch (kind) {
        case KIND::doll:
            e->CreateDoll(id, false);
            break;
        case KIND::vehicle:
            e->createVehicle(id);
            break;
        case KIND::kit:
            e->createKit(id);
            break;
    }
}

void ZEB_DemoPackItem::onEnable() {
    refresh();
}

void ZEB_DemoPackItem::update() {
    const ZEB_QuickEquip* e = equip.get();
    // "None" is marked only once a doll is there to go without.
    const bool marked = e && e->currentDoll && e->chosen(kind) == id;
    // Runs every frame, so the mark is touched only when its state has to change.
    if (GameObject* m = markGo.get(); m && m->activeSelf() != marked)
        m->setActive(marked);
}

}  // namespace ts::game
