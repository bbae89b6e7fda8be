/*
 * Runs the map editor scene: it spawns the doll and the placed objects, tracks which one is
 * selected and writes changes through GameDataEditorMode. LoadLevelCurrent fills map_current and
 * dolls from the files and sets id_next_object, which CreatItem and DuplicateItem then use to
 * number new objects. Those two and DeleteItem write their record at once, while SaveGame rewrites
 * all placed objects and the map record together. Clicks on objects come back through the handlers
 * set in listen, which switch the selection masks.
 */
#include "game/editor/game_editor_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "game/content/editor/editor_kinds.h"
#include "game/content/editor/editor_templates.h"
#include "game/editor/check_collision.h"
#include "game/editor/drag_object_move.h"
#include "game/editor/object_children.h"
#include "game/editor/ui_main_game.h"
#include "game/editor/ui_panel_creat_map.h"
#include "game/menu/shop_coin_ui.h"
#include "game/run/sound_manager.h"
#include "game/services/corvel_bridge.h"
#include "game/services/screenshot_handle.h"

namespace ts::game {
namespace {

// Null both for an empty reference and for an object without the component, so the loops below can
// skip either case with one test.
ObjectChildren* childrenOf(const Ref<GameObject>& go) {
    GameObject* g = go.get();
    return g ? g->getComponent<ObjectChildren>() : nullptr;
}

// The kinds that have a spin direction, and so the ones for which the rotate button is shown.
bool spins(int kind) {
    return kind == kSawKind || kind == kLoopKind;
}

void clickSound() {
    if (SoundManager* sound = SoundManager::instance())
        sound->OnClickButton();
}

}  // namespace

void GameEditorController::awake() {
    // A controller whose claim is refused stops here and leaves the time scale, the coin display
    // and the prefs alone.
    if (!instance_.claim(this))
        return;
    // Template lists that were set beforehand are kept; the defaults fill in just for empty ones.
    if (items.empty())
        items = editorItemTemplates();
    if (list_doll.empty())
        list_doll = editorDollTemplates();
    // The editor runs in real frames whatever the last run left behind.
    world().time().setTimeScale(1);
    if (ShopCoinUI* coins = ShopCoinUI::instance())
        coins->SetCoin(false);
    CorvelBridge::HidePromotion();
    world().system<Storage>().prefs().setInt(GameDataEditorMode::kInEditorModeKey, 1);
}

void GameEditorController::start() {
    // After awake, so the panels of the scene are there to switch.
    LoadLevelEditor();
}

void GameEditorController::onDestroy() {
    instance_.release(this);
}

const DataFolder& GameEditorController::folder() const {
    return world().system<Storage>().data();
}

Vec3 GameEditorController::centre() const {
    const GameObject* c = centePoint.get();
    return c ? c->transform().position() : Vec3{};
}

// Searches placed objects only; the doll lives in dolls and is not found here. index is written on
// success alone, and gives the position that DeleteItem erases.
ObjectChildren* GameEditorController::placed(std::int32_t id, size_t* index) const {
    for (size_t i = 0; i < map_current.size(); ++i) {
        ObjectChildren* o = childrenOf(map_current[i]);
        if (o && o->idObjectInMap == id) {
            if (index)
                *index = i;
            return o;
        }
    }
    return nullptr;
}

ObjectChildren* GameEditorController::doll() const {
    return dolls.empty() ? nullptr : childrenOf(dolls.front());
}

GameObject* GameEditorController::spawnUnder(const std::string& templateName) {
    GameObject* go = world().spawn(templateName, levelParent.get());
    if (!go)
        log::warn("editor: there is no template \"", templateName, "\"");
    return go;
}

// Each handler receives the id of the object that raised the event, and DisableMask(id) clears the
// masks of the others. The lambdas hold a plain this, so the controller must still exist whenever
// a listened object raises an event.
void GameEditorController::listen(ObjectChildren& o, bool doll) {
    o.EventClickObject([this](std::int32_t id) { ClickObject(id); });
    if (doll)
        o.EventClickObject([this](std::int32_t id) { DisableMask(id); });
    else
        o.EventOnclick([this](std::int32_t id) { DisableMask(id); });
}

// Replaces the current doll, so at most one remains in the list. When nothing can be spawned the
// list stays empty, and doll() then returns null.
void GameEditorController::spawnDoll(int id, const Vec3& at) {
    for (const Ref<GameObject>& d : dolls) {
        if (GameObject* go = d.get())
            world().destroy(go);
    }
    dolls.clear();
    if (id < 0 || id >= static_cast<int>(list_doll.size())) {
        log::warn("editor: doll ", id, " is not one of the editor's ", list_doll.size(),
                  " dolls; doll 0 stands in");
        id = 0;
    }
    // Checked after the fallback, because even doll 0 does not exist in an empty list.
    if (list_doll.empty())
        return;
    GameObject* go = spawnUnder(list_doll[static_cast<size_t>(id)]);
    if (!go)
        return;
    go->transform().setPosition(at);
    dolls.emplace_back(go);
    if (ObjectChildren* o = go->getComponent<ObjectChildren>()) {
        // In-map number 0 and kind −1 lie outside the ranges of placed objects, which count from 1
        // and have kinds from 0. That keeps the doll apart from them in lookups by id.
        o->idObjectInMap = 0;
        o->idObject = -1;
        listen(*o, true);
    }
}

void GameEditorController::LoadLevelEditor() {
    if (!GameDataEditorMode::isBackToLevelCurrent)
        return;
    // Lowered before loading, so the request is served once and a later visit to the editor starts
    // without a map.
    GameDataEditorMode::isBackToLevelCurrent = false;
    if (UIMainGame* ui = UIMainGame::instance())
        ui->PanelCreatMapActive();
    for (const LevelEditor& r : GameDataEditorMode::GetLevelEditor(folder())) {
        if (r.id == GameDataEditorMode::id_level_current) {
            LoadLevelCurrent(r.id, r.name, r.bestScore);
            return;
        }
    }
}

// Swaps the whole scene content for that of another map: selection, doll, camera and objects. The
// old objects are destroyed before map_current is cleared, since the list is the way to reach
// them.
void GameEditorController::LoadLevelCurrent(std::int32_t idLevel, const std::string& name,
                                            std::int64_t score) {
    id_active_object = 0;
    idLevelCurrent = idLevel;
    bestScore = score;
    nameLevelCurrent = name;
    // The map id is held twice: SaveDataMap writes under idLevelCurrent, while CreatItem,
    // DuplicateItem and DeleteItem write under this one. The two must agree, or one map's objects
    // would be split over two files.
    GameDataEditorMode::id_level_current = idLevel;

    // The first record of the id, tombstones included.
    int dollId = 0;
    Vec3 posCamera, posDoll;
    for (const LevelEditor& r : GameDataEditorMode::GetLevelEditor(folder())) {
        if (r.id == idLevel) {
            dollId = static_cast<int>(r.doll);
            posCamera = r.posCamera;
            posDoll = r.posDoll;
            break;
        }
    }
    spawnDoll(dollId, posDoll);
    if (GameObject* cam = mainCamera.get())
        cam->transform().setPosition(posCamera);

    for (const Ref<GameObject>& o : map_current) {
        if (GameObject* go = o.get())
            world().destroy(go);
    }
    map_current.clear();

    const std::vector<ObjectMapInfo> records = GameDataEditorMode::GetLevelEditorMap(folder(), idLevel);
    // The count includes tombstones, so the next number lies past all those used: records 1, 2
    // (deleted) and 3 give 4. Counting live objects alone would give 3, and the next new object
    // would overwrite an existing record.
    number_object_in_map = static_cast<std::int32_t>(records.size());
    id_next_object = number_object_in_map + 1;
    for (const ObjectMapInfo& r : records) {
        if (!r.isExist)
            continue;
        if (r.idClassified < 0 || r.idClassified >= static_cast<std::int32_t>(items.size())) {
            log::warn("editor: map ", idLevel, " object ", r.idObject, " is of kind ", r.idClassified,
                      ", which the editor does not have; it is left out");
            continue;
        }
        GameObject* go = spawnUnder(items[static_cast<size_t>(r.idClassified)]);
        ObjectChildren* o = go ? go->getComponent<ObjectChildren>() : nullptr;
        if (!o)
            continue;
        map_current.emplace_back(go);
        o->idObjectInMap = r.idObject;
        o->idObject = r.idClassified;
        o->Restore(r);
        listen(*o, false);
    }
    // No object is numbered −1, so this clears all masks.
    DisableMask(-1);
}

// The buttons come up for placed objects alone; the doll just gets its mask, since it cannot be
// duplicated or deleted.
void GameEditorController::ActiveMask(std::int32_t idObject) {
    if (ObjectChildren* o = placed(idObject)) {
        o->ActiveMask();
        ActiveBtnRotate(spins(o->idObject));
        ActiveBtn(true);
    }
    if (ObjectChildren* d = doll(); d && d->idObjectInMap == idObject)
        d->ActiveMask();
}

// idObject is the one to spare: the masks of all other objects are cleared and its own is left as
// it was.
void GameEditorController::DisableMask(std::int32_t idObject) {
    for (const Ref<GameObject>& go : map_current) {
        ObjectChildren* o = childrenOf(go);
        if (o && o->idObjectInMap != idObject) {
            o->DisableMask();
            o->DisableSelect();
        }
    }
    if (ObjectChildren* d = doll(); d && d->idObjectInMap != idObject) {
        d->DisableMask();
        d->DisableSelect();
    }
}

void GameEditorController::ClickObject(std::int32_t idObject) {
    ActiveMask(idObject);
    DisableMask(id_active_object);
}

void GameEditorController::ActiveBtn(bool active) {
    if (UIPanelCreatMap* panel = UIPanelCreatMap::instance())
        panel->SetBtnDuplicateAndDelete(active);
}

void GameEditorController::ActiveBtnRotate(bool active) {
    if (UIPanelCreatMap* panel = UIPanelCreatMap::instance())
        panel->SetBtnRotate(active);
}

// Numbers the object with id_next_object but does not advance it. The callers still need that
// number for the record and the selection, and raise it afterwards. On null the object has not
// been added to map_current.
ObjectChildren* GameEditorController::place(GameObject& go, int kind) {
    ObjectChildren* o = go.getComponent<ObjectChildren>();
    if (!o)
        return nullptr;
    map_current.emplace_back(&go);
    o->idObjectInMap = id_next_object;
    o->idObject = kind;
    o->ActiveMask();
    o->ActiveScaleRotateObject();
    listen(*o, false);
    return o;
}

void GameEditorController::CreatItem(int id) {
    clickSound();
    if (id < 0 || id >= static_cast<int>(items.size())) {
        log::warn("editor: there is no placeable kind ", id);
        return;
    }
    GameObject* go = spawnUnder(items[static_cast<size_t>(id)]);
    if (!go)
        return;
    const Vec3 c = centre();
    // Takes x and y from the centre point and sets z to 0, so the centre point's own depth does
    // not carry over to the object.
    go->transform().setLocalPosition({c.x, c.y, 0});
    ObjectChildren* o = place(*go, id);
    if (!o)
        return;
    ActiveBtnRotate(spins(id));
    ActiveBtn(true);
    // Written at once rather than at the next save, which keeps the number of records in the file
    // in step with the highest number given out. LoadLevelCurrent relies on that.
    GameDataEditorMode::WriteLevelMapEditor(folder(), RecordOf(*o, id_next_object),
                                            GameDataEditorMode::id_level_current);
    // The selection takes the number before it is raised: with id_next_object at 4, the object is
    // saved as 4, selected as 4, and the next one gets 5.
    id_active_object = id_next_object;
    DisableMask(id_active_object);
    ++id_next_object;
}

ObjectChildren* GameEditorController::selectedObject(size_t* index) const {
    // Id 0 is nothing selected, and also the doll: neither is a placed object.
    return id_active_object == 0 ? nullptr : placed(id_active_object, index);
}

void GameEditorController::DuplicateItem() {
    ObjectChildren* source = selectedObject();
    if (!source)
        return;
    const int kind = source->idObject;
    if (kind < 0 || kind >= static_cast<int>(items.size()))
        return;
    GameObject* go = spawnUnder(items[static_cast<size_t>(kind)]);
    if (!go)
        return;
    // The same template with the source's saved state: transforms, scale and spins.
    const ObjectMapInfo state = RecordOf(*source, id_active_object);
    ObjectChildren* copy = place(*go, kind);
    if (!copy)
        return;
    copy->Restore(state);
    copy->sawRotateHs = state.sawRotate;
    copy->quatRotateHs = state.quatRotate;
    copy->SetRotateSaw(state.sawRotate);
    // Set after Restore, so the shifted position is the one that stands: a source at (10, 2) puts
    // its copy at (15, 7), where it does not hide the original.
    go->transform().setPosition(source->posParent() + Vec3{5, 5, 0});
    go->transform().setLocalEulerAngles(source->rotateParent());

    // Taken after the move, so the file holds the copy's own position rather than the source's.
    const ObjectMapInfo record = RecordOf(*copy, id_next_object);
    id_active_object = id_next_object;
    ++id_next_object;
    GameDataEditorMode::WriteLevelMapEditor(folder(), record, GameDataEditorMode::id_level_current);
    DisableMask(id_active_object);
}

void GameEditorController::DeleteItem() {
    size_t index = 0;
    ObjectChildren* o = selectedObject(&index);
    if (!o)
        return;
    // Fetched while the object still exists; the clean-up below needs the name after the object
    // has been destroyed.
    const std::string name = o->GetNameCollision();
    // isExist is false by default, so setting the number is enough to mark the object as deleted.
    // The record stays in the file, which keeps its number from being given out again.
    ObjectMapInfo tombstone;
    tombstone.idObject = id_active_object;
    GameDataEditorMode::WriteLevelMapEditor(folder(), tombstone, GameDataEditorMode::id_level_current);
    if (spins(o->idObject))
        ActiveBtnRotate(false);
    ActiveBtn(false);
    world().destroy(&o->gameObject());
    // Nothing has changed map_current since selectedObject, so index still points at this object.
    // id_active_object keeps the old number, but placed no longer finds it, so a second delete
    // does nothing.
    map_current.erase(map_current.begin() + static_cast<std::ptrdiff_t>(index));
    // A destroyed object does not end its overlaps in its neighbours' lists: they would stay red.
    forgetOverlaps(name);
    // The doll is not in map_current, so forgetOverlaps does not reach it and its overlap list is
    // cleared separately.
    if (ObjectChildren* d = doll(); d && d->objectCollision) {
        d->objectCollision->RemoveNameCheckMask(name);
        d->objectCollision->isSelect = false;
    }
}

void GameEditorController::RotateItem() {
    ObjectChildren* o = selectedObject();
    if (!o)
        return;
    if (o->idObject == kLoopKind)
        o->RotateQuat();
    else if (o->idObject == kSawKind)
        o->RotateSaw();
}

void GameEditorController::AddDoll(int id) {
    clickSound();
    // Collected before spawnDoll destroys the old doll. Placed objects may still list it as an
    // overlap, and forgetOverlaps removes it by name at the end.
    std::vector<std::string> names;
    for (const Ref<GameObject>& d : dolls) {
        if (ObjectChildren* o = childrenOf(d))
            names.push_back(o->GetNameCollision());
    }
    // The new doll stands where its record says it starts: at the centre point.
    const Vec3 at = centre();
    spawnDoll(id, at);

    LevelEditor record;
    record.id = idLevelCurrent;
    record.name = nameLevelCurrent;
    record.isDelete = false;
    record.doll = static_cast<ObjectDoll>(std::clamp(id, 0, kEditorDollCount - 1));
    record.bestScore = bestScore;
    record.canPlay = !GetFlagCollider();
    record.posDoll = at;
    GameDataEditorMode::WriteLevelEditor(folder(), record);
    for (const std::string& name : names)
        forgetOverlaps(name);
}

void GameEditorController::forgetOverlaps(const std::string& name) {
    for (const Ref<GameObject>& go : map_current) {
        if (ObjectChildren* o = childrenOf(go))
            o->RemoveNameObjectDestroy(name);
    }
}

// True as soon as one placed object or the doll overlaps something. The map record stores the
// opposite as canPlay.
bool GameEditorController::GetFlagCollider() const {
    for (const Ref<GameObject>& go : map_current) {
        if (const ObjectChildren* o = childrenOf(go); o && o->GetFlagCollision())
            return true;
    }
    const ObjectChildren* d = doll();
    return d && d->GetFlagCollision();
}

void GameEditorController::BoundLevel() {
    for (const Ref<GameObject>& go : map_current) {
        const ObjectChildren* o = childrenOf(go);
        if (!o)
            continue;
        // Widens the box to take in this object: a box from 0 to 10 and an object from −3 to 4
        // give −3 to 10.
        boundXMin = std::min(boundXMin, o->boundXmin());
        boundXMax = std::max(boundXMax, o->boundXmax());
        boundYmin = std::min(boundYmin, o->boundYmin());
        boundYMax = std::max(boundYMax, o->boundYmax());
    }
}

// The bounds come first because the screenshot is framed by them. The screenshot comes last, as it
// clears the selection masks and switches the background on.
void GameEditorController::SaveGame() {
    BoundLevel();
    SaveDataMap();
    SaveDataLevel();
    SreenShotLevel();
}

void GameEditorController::SaveDataMap() {
    std::vector<ObjectMapInfo> records;
    records.reserve(map_current.size());
    // Lists live objects only; tombstones already in the file are kept by the upsert.
    for (const Ref<GameObject>& go : map_current) {
        if (const ObjectChildren* o = childrenOf(go))
            records.push_back(RecordOf(*o, o->idObjectInMap));
    }
    // One read and one write of the object file, whatever the number of objects.
    GameDataEditorMode::WriteLevelMapEditor(folder(), records, idLevelCurrent);
}

void GameEditorController::SaveDataLevel() {
    for (const LevelEditor& r : GameDataEditorMode::GetLevelEditor(folder())) {
        // A map without a live record is not written, so a save cannot bring a deleted map back.
        if (r.isDelete || r.id != GameDataEditorMode::id_level_current)
            continue;
        // The record as it stands, with what the save decides.
        LevelEditor record = r;
        record.canPlay = !GetFlagCollider();
        const GameObject* d = dolls.empty() ? nullptr : dolls.front().get();
        // Without a doll in the scene the start saved earlier is kept.
        record.posDoll = d ? d->transform().position() : r.posDoll;
        // The camera reopens centred on the doll: a doll at (12, 3) gives a camera at (12, 3,
        // −10).
        record.posCamera = {record.posDoll.x, record.posDoll.y, -10};
        GameDataEditorMode::WriteLevelEditor(folder(), record);
        return;
    }
}

void GameEditorController::SreenShotLevel() {
    // Selection marks would otherwise show up in the thumbnail.
    DisableMask(-1);
    if (GameObject* back = bg.get())
        back->setActive(true);
    ScreenshotHandle* shot = ScreenshotHandle::instance();
    if (!shot) {
        log::warn("editor: the scene has no screenshot handle; map ", GameDataEditorMode::id_level_current,
                  " keeps its old thumbnail");
        return;
    }
    shot->ScreenShot(250, 250, GameDataEditorMode::id_level_current, boundXMin, boundXMax, boundYmin,
                     boundYMax);
}

}  // namespace ts::game
