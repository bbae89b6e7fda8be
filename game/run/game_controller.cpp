/*
 * Carries a run from the spawned level to the saved result. start() spawns the level and then
 * startNewGame builds the doll, the vehicle and the kit in that order, since the later two are
 * fitted to the doll. startSimulate launches them; when the run is to end, a delay and a countdown
 * run as routines and finish in endGame, unless something stops them first. State changes go
 * through setState, which tells the listeners, and the demo driver follows the same states. In
 * editor mode the scene's own custom-map level stands in for a catalogue level, and the saved map
 * gives the doll and its position.
 */
#include "game/run/game_controller.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "game/camera/camera_overview.h"
#include "game/camera/ingame_camera.h"
#include "game/data/player_persistent_data.h"
#include "game/data/sound_setting.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/editor/prefab_map.h"
#include "game/menu/ingame_shop_ui.h"
#include "game/menu/load_ui_async.h"
#include "game/menu/shop_coin_ui.h"
#include "game/props/kit.h"
#include "game/props/random_hexagon.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/game_particles_manager.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"
#include "game/run/game_time_manager.h"
#include "game/run/level.h"
#include "game/run/try_doll.h"
#include "game/services/applovin_bridge.h"
#include "game/services/corvel_bridge.h"

namespace ts::game {
namespace {

// Scene objects are held by references that may be empty, so a scene without a given button or
// panel simply skips it.
void show(const Ref<GameObject>& object, bool visible) {
    if (GameObject* go = object.get())
        go->setActive(visible);
}

// A saved choice that names nothing in its pool (a hand-edited store, a save from a larger
// catalogue) would start a run with no doll that never ends, or count a vehicle that is not
// there: it falls back to the default, and the create that follows saves the default.
int savedChoice(const GameFlowData* flow, const CataloguePool GameFlowData::*pool, const char* key, int id,
                int fallback) {
    // The fallback passes without a lookup, which is how -1 for no vehicle or kit gets through.
    // With no catalogue at all, any other id becomes the fallback.
    if (id == fallback || (flow && getPrefab(flow->*pool, id)))
        return id;
    log::warn(key, " ", id, " names no catalogue item; using ", fallback, " instead");
    return fallback;
}

}  // namespace

// --- creation and set-up ------------------------------------------------------------------------

void GameController::awake() {
    // When the claim fails, the rest of the set-up is skipped.
    if (!instance_.claim(this))
        return;
    gFData = GameFlowData::instance(world());
    // These directions differ in length, and ResetAddForce normalises the one it draws. It draws
    // the index with range(0, 5), so the two have to change together.
    randomDirect = {{-1, 1, 0}, {1, 1, 0}, {1, 3.73f, 0}, {-1, 3.73f, 0}, {0, 1, 0}};
}

void GameController::onDestroy() {
    instance_.release(this);
}

void GameController::start() {
    // Looked up again in case awake ran before there was any flow data to find.
    if (!gFData)
        gFData = GameFlowData::instance(world());
    // Without a catalogue there is nothing to spawn (a bare test scene): the run waits.
    if (!gFData)
        return;
    // The level comes first because the doll and the vehicle are placed on its spawn points. A
    // failed spawn does not stop startNewGame; it is startSimulate that refuses to launch without
    // a level.
    spawnLevel();
    startNewGame();
}

void GameController::setState(GAMESTATE state) {
    // Setting the current state again raises no event. The new state is stored before the event
    // goes out, so it is already in place when a listener runs.
    if (state == currentState_)
        return;
    currentState_ = state;
    OnStateChange.raise(state);
}

void GameController::spawnLevel() {
    IngameCamera* camera = iCamera.get();
    // Cleared before anything is spawned, so the camera keeps no placers from the previous level
    // even if this spawn fails.
    if (camera)
        camera->loadedPropPlacers = {};
    if (GameData::gameMode == GameMode::EDITOR) {
        spawnCustomMap();
        return;
    }
    GameFlowData* flow = gFData.get();
    const std::string level =
        flow && !flow->levelPrefab.templateName.empty() ? flow->levelPrefab.templateName : "level0";
    // Asked first, so a missing level gives the one line below and not a second.
    GameObject* go = Templates::contains(level) ? world().spawn(level, Vec3{}, Vec3{}) : nullptr;
    currentLevel = go ? go->getComponent<Level>() : nullptr;
    if (!currentLevel) {
        log::error("level '", level,
                   "' is missing or builds no level; with no ground to play on, the launch is refused "
                   "and nothing is scored or saved");
        return;
    }
    if (camera)
        currentLevel->exportPropPlacers(*camera);
    show(propsButton, currentLevel->hasPlacers());
    // The groups are found by child name under the level's root. A level without one leaves that
    // reference empty, and repositionHexagons passes over it.
    auto group = [&](const char* name) -> RandomHexagon* {
        GameObject* g = go->transform().find(name);
        return g ? g->getComponent<RandomHexagon>() : nullptr;
    };
    hexaLevel1 = group("hexaLevel1");
    hexaLevel2 = group("hexaLevel2");
    hexaLevel3 = group("hexaLevel3");
}

// Nothing is spawned for the level itself: the prefab map already holds one in the scene, which is
// switched on and filled with the saved map's objects.
void GameController::spawnCustomMap() {
    PrefabMap* maps = prefabMap.get();
    currentLevel = maps ? maps->level.get() : nullptr;
    // A custom map sets no groups of its own, so references to an earlier level's must not linger.
    hexaLevel1 = hexaLevel2 = hexaLevel3 = nullptr;
    if (!currentLevel) {
        log::error(
            "custom map ", GameDataEditorMode::id_level_current,
            ": the scene has no custom-map level; the launch is refused and nothing is scored or saved");
        return;
    }
    currentLevel->gameObject().setActive(true);
    // Every spawn builds the saved map afresh: what the doll knocked over or broke last time
    // stands again.
    maps->LoadPrefabInMap(GameDataEditorMode::id_level_current);
    if (IngameCamera* camera = iCamera.get())
        currentLevel->exportPropPlacers(*camera);
    show(propsButton, currentLevel->hasPlacers());
}

// Asks whether the current level is the scene's own one, which must not be destroyed. The answer
// depends on `currentLevel`, so resetSimulate asks before it clears that reference.
bool GameController::playsCustomMap() const {
    const PrefabMap* maps = prefabMap.get();
    return GameData::gameMode == GameMode::EDITOR && maps && currentLevel.get() == maps->level.get();
}

void GameController::repositionHexagons() {
    for (const Ref<RandomHexagon>* h : {&hexaLevel1, &hexaLevel2, &hexaLevel3}) {
        if (RandomHexagon* group = h->get())
            group->Reposition();
    }
}

void GameController::startNewGame() {
    // The create calls below each save the choice they were given; the batch commits those writes
    // together.
    Prefs::Batch saves(world().system<Storage>().prefs());
    isPressReset = isPressNoThansk = false;
    if (CameraOverview* overview = cameraOverview.get())
        overview->GetTargets();
    show(viewMapButton, true);
    ZEB_HulkPow = false;
    // A run can be restarted from a pause, which stops time, so normal speed is restored here.
    if (GameTimeManager* t = GameTimeManager::instance())
        t->normalTime();
    if (GameParticlesManager* p = gameParticles.get())
        p->ResetParticles();
    if (Level* level = currentLevel.get())
        level->ResetLevel();
    PlayerPersistentData* player = PlayerPersistentData::instance();
    const GameFlowData* flow = gFData.get();
    if (GameData::gameMode == GameMode::EDITOR) {
        // GetDoll does more than return an id: it also fills `posDoll`, which createDoll and
        // createVehicle use to place the doll, so it has to run before them.
        createDoll(GetDoll(), false);
        if (Doll* doll = currentDoll.get())
            doll->transform().setPosition(posDoll);
    } else {
        // The defaults are doll 0, no vehicle and no kit. A saved doll 57 that is not in the pool
        // becomes 0 here, and createDoll then stores the 0.
        createDoll(savedChoice(flow, &GameFlowData::dollPoolPrefab, "ZEB_LastDoll",
                               player ? player->ZEB_LastDoll() : 0, 0),
                   false);
    }
    // On a restart the previous vehicle is still current while createDoll runs, so the new doll is
    // first put on the old seat. This call replaces the vehicle and, given a level, places the
    // doll again.
    createVehicle(savedChoice(flow, &GameFlowData::vehiclePoolPrefab, "ZEB_LastVehicle",
                              player ? player->ZEB_LastVehicle() : -1, -1));
    createKit(savedChoice(flow, &GameFlowData::kitPoolPrefab, "ZEB_LastKit",
                          player ? player->ZEB_LastKit() : -1, -1));
    // Each new game on the catalogue's levels offers a newly drawn hero for the trial.
    if (GameData::gameMode == GameMode::NORMAL) {
        if (GameObject* panel = tryDollPanel.get()) {
            if (TryDoll* trial = panel->getComponent<TryDoll>())
                trial->ResetTryDoll();
        }
    }
    score.reset();
    repositionHexagons();
    showUIs(true);
    // Raised once the doll, vehicle and kit have been dealt with, because listeners and the demo
    // driver take this state as the sign that they can be used.
    setState(GAMESTATE::PREGAME_READY);
    // These let each kind of use count once per game; UseKit shuts its own flag after the first.
    allowSetUseKitCount = allowSetPropCount = true;
    useKitCount = setPropCount = 0;
    // A custom map plays its own doll: the hero trial belongs to the catalogue's levels.
    if (GameData::gameMode == GameMode::NORMAL)
        show(tryDollButton, true);
    SetNewItemNotify();
}

// Replaces the current doll with the one of this catalogue id, keeping pose, position and captured
// face. The old doll is destroyed before the id is looked up, so an unknown id leaves the run with
// no doll; startNewGame passes saved ids through savedChoice for that reason.
void GameController::createDoll(int id, bool tryDoll) {
    std::string prefix;
    if (Doll* old = currentDoll.get()) {
        // The pose and its prefix live on the old doll, so they are read before it is destroyed.
        lastSelectedPose = old->currentPose;
        prefix = old->savedPrefix;
        world().destroy(&old->gameObject());
        currentDoll.reset();
    }
    const CatalogueEntry* entry = gFData ? getPrefab(gFData->dollPoolPrefab, id) : nullptr;
    GameObject* go = entry ? world().spawn(entry->templateName, Vec3{}, Vec3{}) : nullptr;
    Doll* doll = go ? go->getComponent<Doll>() : nullptr;
    if (!doll) {
        log::error("no doll with catalogue id ", id);
        return;
    }
    go->setName("Doll");
    createGDLinks(go->transform());
    currentDoll = doll;
    Level* level = currentLevel.get();
    const bool withVehicle = currentVehicle.get() != nullptr;
    if (GameData::gameMode == GameMode::EDITOR) {
        go->transform().setPosition(posDoll);
    } else if (level) {
        const GameObject* spawn = (withVehicle ? level->vehicleSpawn : level->noVehicleSpawn).get();
        if (spawn)
            go->transform().setPosition(spawn->transform().position());
    }
    // A rider sits on the vehicle's seat, which stands on the spawn point.
    if (const Vehicle* v = currentVehicle.get())
        go->transform().setPosition(v->seatPosition());
    // The push start belongs to a launch on foot and is switched off for a rider.
    if (GameObject* push = doll->pushStart.get())
        push->setActive(!withVehicle);
    // A first doll has no pose to carry over: the vehicle choice that follows sets it.
    if (!prefix.empty())
        doll->loadPose(prefix, lastSelectedPose);
    PlayerPersistentData* player = PlayerPersistentData::instance();
    // A doll on trial becomes the saved choice only if the player already has it in the shop.
    // Otherwise `lastDollID` and the saved choice stay, and the next game goes back to them.
    if (tryDoll) {
        if (player && player->hasShopItem(itemString(SHOP_TYPE::DOLL, id), id))
            player->setZEB_LastDoll(doll->id);
    } else {
        lastDollID = id;
        // A custom map names its own doll, so playing one leaves the player's saved choice alone.
        if (player && GameData::gameMode == GameMode::NORMAL)
            player->setZEB_LastDoll(id);
    }
    // The captured face was set on the old doll and has to be put on the new one. A 1920 by 1080
    // screen gives about 1.78; a height of zero would divide by zero, so 16:9 is used instead.
    const Vec2 screen = world().system<Input>().screenSize();
    ShowFace(capturedFace, screen.y > 0 ? screen.x / screen.y : 16.0f / 9.0f);
    show(powButton, false);
    if (doll->id != 0)
        CorvelBridge::LogEvent("play_hero_" + std::to_string(doll->id));
}

int GameController::GetDoll() {
    // Deleted maps are passed over even when their id matches. If no map matches, doll 0 is
    // returned and `posDoll` keeps its earlier value.
    for (const LevelEditor& map : GameDataEditorMode::GetLevelEditor(world().system<Storage>().data())) {
        if (!map.isDelete && map.id == GameDataEditorMode::id_level_current) {
            posDoll = map.posDoll;
            return static_cast<int>(map.doll);
        }
    }
    return 0;
}

void GameController::ShowFace(const Picture* texture, float aspectRatio) {
    // Remembered even when there is no doll, so the next createDoll can apply it. A null picture
    // clears the memory but leaves the present doll's face as it is.
    capturedFace = texture;
    if (Doll* doll = currentDoll.get(); doll && texture)
        doll->SetFace(texture, aspectRatio);
}

void GameController::OnViewMapButton() {
    viewMap = !viewMap;
    show(minimap, viewMap);
    show(bgMiniMap, viewMap);
    CorvelBridge::LogEvent("view_mini_map");
}

void GameController::SetDollInfo(int dollId, const std::string& name) {
    if (Label* l = dollName.get())
        l->setText(name);
    const std::string key = heroInfoKey(dollId);
    // A doll without an info key gets an empty text, so the previous hero's description does not
    // stay under the new name.
    if (Label* l = dollInfo.get())
        l->setText(!key.empty() && gFData ? gFData->text(key) : "");
}

void GameController::OnCloseDollInfoButton() {
    show(infoPanel, false);
}

void GameController::OnTryDollButton() {
    show(tryDollPanel, true);
}

// Replaces the vehicle, then places and poses the doll to suit. A negative id means going on foot,
// and the doll then takes the no-vehicle spawn point and pose set.
void GameController::createVehicle(int id) {
    if (Vehicle* old = currentVehicle.get()) {
        // A pose number has meaning only within one vehicle's set. Changing from vehicle 2 to 5
        // goes back to pose 0, while building vehicle 2 again keeps the pose.
        if (id != lastVehicleID)
            lastSelectedPose = 0;
        world().destroy(&old->gameObject());
        currentVehicle.reset();
    }
    // Stored whether or not a vehicle gets built, and endGame treats anything but -1 as a ride.
    // Callers should therefore pass an id already checked against the pool, or -1.
    lastVehicleID = id;
    Doll* doll = currentDoll.get();
    Level* level = currentLevel.get();
    Vehicle* vehicle = nullptr;
    if (id >= 0 && gFData) {
        if (const CatalogueEntry* entry = getPrefab(gFData->vehiclePoolPrefab, id)) {
            if (GameObject* go = world().spawn(entry->templateName, Vec3{}, Vec3{})) {
                vehicle = go->getComponent<Vehicle>();
                createGDLinks(go->transform());
                go->setName("Vehicle");
            }
        }
    }
    currentVehicle = vehicle;
    if (doll && GameData::gameMode == GameMode::EDITOR) {
        // A custom map starts the doll, or its vehicle with the doll on the seat, where it was placed.
        doll->transform().setPosition(posDoll);
        if (vehicle) {
            // The vehicle is moved before its seat is read, since the seat's position follows from
            // where the vehicle stands.
            vehicle->transform().setPosition(posDoll);
            doll->transform().setPosition(vehicle->seatPosition());
        }
        if (GameObject* push = doll->pushStart.get())
            push->setActive(!vehicle);
    } else if (doll && level) {
        const GameObject* spawn = (vehicle ? level->vehicleSpawn : level->noVehicleSpawn).get();
        if (spawn) {
            doll->transform().setPosition(spawn->transform().position());
            if (vehicle)
                vehicle->transform().setPosition(spawn->transform().position());
        }
        // Overrides the spawn point given to the doll above, and again only after the vehicle has
        // been moved there.
        if (vehicle)
            doll->transform().setPosition(vehicle->seatPosition());
        if (GameObject* push = doll->pushStart.get())
            push->setActive(!vehicle);
    }
    // Needed on foot as well: the doll's poses are stored under a prefix, either the vehicle's own
    // or "NoVehicle".
    if (doll)
        doll->loadPose(vehicle ? vehicle->prefix : "NoVehicle", lastSelectedPose);
    if (PlayerPersistentData* player = PlayerPersistentData::instance())
        player->setZEB_LastVehicle(id);
}

// The kit is attached to whichever doll is current, so the doll has to be created first. A
// negative or unknown id just removes the old kit.
void GameController::createKit(int id) {
    if (Kit* old = currentKit.get())
        world().destroy(&old->gameObject());
    currentKit.reset();
    lastKitID = id;
    if (id >= 0 && gFData) {
        if (const CatalogueEntry* entry = getPrefab(gFData->kitPoolPrefab, id)) {
            if (GameObject* go = world().spawn(entry->templateName, Vec3{}, Vec3{})) {
                currentKit = go->getComponent<Kit>();
                if (Kit* kit = currentKit.get())
                    kit->Attach(currentDoll.get());
            }
        }
    }
    if (PlayerPersistentData* player = PlayerPersistentData::instance())
        player->setZEB_LastKit(id);
}

void GameController::placeProp(int id, PropPlacer* propPlacer) {
    // Stays null when the id is not in the pool or the template has no such component; the placer
    // is called with it either way.
    InstantiateObject* prop = nullptr;
    if (gFData) {
        if (const CatalogueEntry* entry = getPrefab(gFData->propPoolPrefab, id)) {
            if (GameObject* go = world().spawn(entry->templateName, Vec3{}, Vec3{})) {
                prop = go->getComponent<InstantiateObject>();
            }
        }
    }
    if (propPlacer)
        propPlacer->PlaceProp(prop);
}

void GameController::createGDLinks(Transform& root) {
    // Links each detector to one on its direct parent only. If A holds B and B holds C, and B has
    // no detector, then C is not linked to A.
    for (GroundDetector* gd : root.gameObject().getComponentsInChildren<GroundDetector>()) {
        GameObject* parent = gd->transform().parent();
        if (!parent)
            continue;
        if (GroundDetector* up = parent->getComponent<GroundDetector>())
            up->AddLink(gd);
    }
}

// --- choosing before the launch -------------------------------------------------------------------

namespace {

// Opens the in-run list of `t` and clears the list's new-item badge.
void openList(GameController& gc, SHOP_TYPE t, bool (PlayerPersistentData::*isNew)() const,
              void (PlayerPersistentData::*setNew)(bool)) {
    if (IngameShopUI* shop = gc.ingameShopUI.get())
        shop->showList(t, nullptr);
    PlayerPersistentData* p = PlayerPersistentData::instance();
    if (!p || !(p->*isNew)())
        return;
    (p->*setNew)(false);
    // The list type doubles as the badge index, so the badges must be in the order of SHOP_TYPE.
    // The size check covers a scene with fewer badges.
    const auto badge = static_cast<size_t>(t);
    if (badge < gc.newItemNotifyList.size())
        show(gc.newItemNotifyList[badge], false);
}

}  // namespace

void GameController::selectDolls() {
    openList(*this, SHOP_TYPE::DOLL, &PlayerPersistentData::NewDollActive,
             &PlayerPersistentData::setNewDollActive);
}

void GameController::selectVehicles() {
    openList(*this, SHOP_TYPE::VEHICLE, &PlayerPersistentData::NewVehicleActive,
             &PlayerPersistentData::setNewVehicleActive);
}

void GameController::selectKits() {
    openList(*this, SHOP_TYPE::KIT, &PlayerPersistentData::NewKitActive,
             &PlayerPersistentData::setNewKitActive);
}

void GameController::selectProps() {
    if (IngameCamera* camera = iCamera.get())
        camera->propsView = true;
    if (Level* level = currentLevel.get())
        level->showPropPlacers();
    setState(GAMESTATE::PREGAME_PROPS);
    PlayerPersistentData* p = PlayerPersistentData::instance();
    if (p && p->NewPropActive()) {
        p->setNewPropActive(false);
        // Props have no list type passed through openList, so their badge is addressed directly; 3
        // matches the order in SetNewItemNotify.
        if (newItemNotifyList.size() > 3)
            show(newItemNotifyList[3], false);
    }
}

// Undoes selectProps: the camera leaves the props view, the placers are hidden and the launch is
// possible again.
void GameController::readySimulate() {
    if (IngameCamera* camera = iCamera.get())
        camera->propsView = false;
    if (Level* level = currentLevel.get())
        level->hidePropPlacers();
    setState(GAMESTATE::PREGAME_READY);
}

void GameController::ClearProps() {
    if (Level* level = currentLevel.get())
        level->clearProps();
}

void GameController::SetNewItemNotify() {
    const PlayerPersistentData* p = PlayerPersistentData::instance();
    if (!p)
        return;
    // The order is that of the badges. This only switches badges on; they go off when the matching
    // list or the props view is opened.
    const bool active[4] = {p->NewDollActive(), p->NewVehicleActive(), p->NewKitActive(), p->NewPropActive()};
    for (size_t i = 0; i < newItemNotifyList.size() && i < 4; ++i) {
        if (active[i])
            show(newItemNotifyList[i], true);
    }
}

void GameController::nextPose() {
    Doll* doll = currentDoll.get();
    if (!doll)
        return;
    // On a custom map the doll's id comes from the saved map, and looking it up refreshes
    // `posDoll` as well.
    if (GameData::gameMode == GameMode::EDITOR)
        doll->nextPoseEditor(GetDoll());
    else
        doll->nextPose();
}

void GameController::prevPose() {
    if (Doll* doll = currentDoll.get())
        doll->prevPose();
}

// --- the launch and the run -------------------------------------------------------------------------

void GameController::startSimulate(float amount) {
    // A run needs its level: without one the doll would fall for ever and its score, past any
    // level's, would be saved as a best. spawnLevel has said why.
    if (!currentLevel)
        return;
    Prefs::Batch saves(world().system<Storage>().prefs());  // the launch's counters commit together
    show(viewMapButton, false);
    if (PlayerPersistentData* p = PlayerPersistentData::instance()) {
        p->ZEB_SetMissionProgressCount(DailyMissionType::Dismount, 1);
        p->ZEB_SetAFMissionProgressCount(AvatarFrameMissionType::Dismount, 1, 0);
        p->ZEB_SetAMissionProgressCount(AvatarMissionType::Dismount, 1, 2);
    }
    // The doll starts before the kit, which is handed the doll, and both start before the state
    // changes, so listeners to SIMULATING find them under way.
    Doll* doll = currentDoll.get();
    if (doll)
        doll->StartSimulate(amount, currentVehicle.get());
    if (Kit* kit = currentKit.get())
        kit->StartSimulate(doll);
    show(useKitButton, currentKit.get() != nullptr);
    show(ejectButton, currentVehicle.get() != nullptr);
    setState(GAMESTATE::SIMULATING);
    show(tryDollButton, false);
    // Doll 7 gets the flag in place of a button. Of the others, only ids above 3 have a button:
    // doll 3 shows none, doll 4 does.
    if (doll && doll->id == 7) {
        ZEB_HulkPow = true;
        show(powButton, false);
    } else {
        ZEB_HulkPow = false;
        show(powButton, doll && doll->id > 3);
        showPowerIcon();
    }
}

void GameController::showPowerIcon() {
    GameObject* pow = powButton.get();
    const Doll* doll = currentDoll.get();
    if (!pow || !doll)
        return;
    // Every icon goes, not only the heroes' 4 to 8: a doll 9 played before would
    // otherwise leave its icon under the next hero's.
    for (GameObject* icon : pow->transform().children())
        icon->setActive(false);
    // The icon is picked by position, so the button's children must stay in doll id order: doll 5
    // shows child(5).
    if (GameObject* icon = pow->transform().child(doll->id))
        icon->setActive(true);
}

void GameController::Eject() {
    if (Doll* doll = currentDoll.get())
        doll->eject();
}

void GameController::UseKit() {
    if (PlayerPersistentData* p = PlayerPersistentData::instance()) {
        p->ZEB_SetMissionProgressCount(DailyMissionType::UseKit, 1);
    }
    // The mission above is told of every use, but the run's own count stops at one: three uses
    // report three times and leave `useKitCount` at 1.
    if (allowSetUseKitCount) {
        allowSetUseKitCount = false;
        useKitCount = 1;
    }
    Kit* kit = currentKit.get();
    // useKit returns the uses left, and the button stays until that reaches zero. Without a kit it
    // counts as zero.
    const int left = kit ? kit->useKit() : 0;
    show(useKitButton, left > 0);
}

void GameController::ZEB_Pow() {
    // While the end-of-run panel is up, the power cannot be used.
    if (panelResetShowing())
        return;
    Doll* doll = currentDoll.get();
    if (!doll)
        return;
    if (doll->id == 9) {
        if (PlayerPersistentData* p = PlayerPersistentData::instance()) {
            p->ZEB_SetAMissionProgressCount(AvatarMissionType::UseSpearStickPow, 1, 13);
        }
    }
    doll->ZEB_Pow(doll->id);
    // Hidden after one use; startSimulate is what brings it back, so a power is good for one use
    // per launch.
    show(powButton, false);
}

void GameController::resetSimulate() {
    if (panelResetShowing())
        return;
    // Brings back the buttons that delayPanelReset hid. The next call stops the countdown, which
    // would otherwise end the new run.
    SetDisablePanelReset();
    stopCountEndgame();
    // The props placed on the old level carry over to the same placers of the new one. They
    // are the placers' children and go with the old level; the copies are not taken from the
    // shop again, so they neither cost anything nor count as an item taken in the new run.
    std::vector<int> props;
    if (Level* level = currentLevel.get()) {
        // Read while the old level still exists, as the ids come from its placers.
        props = level->propIds();
        // The custom-map level is the scene's own and stays; its objects are built again.
        if (!playsCustomMap())
            world().destroy(&level->gameObject());
    }
    currentLevel.reset();
    spawnLevel();
    startNewGame();
    // The props go back on after startNewGame, which resets the new level as part of its set-up.
    if (Level* level = currentLevel.get())
        level->placeProps(props);
    // The delay before the panel may still be running from the old run; left alone, it would open
    // the panel in the new one.
    stopRoutine(cou);
    showPowerIcon();
}

void GameController::pauseGame() {
    // The state is kept so that resumeGame can return to it, whether the pause came before the
    // launch or during the run.
    prevPause = State();
    if (GameTimeManager* t = GameTimeManager::instance())
        t->StopTime();
    setState(GAMESTATE::PAUSE);
}

void GameController::resumeGame() {
    setState(prevPause);
    if (GameTimeManager* t = GameTimeManager::instance())
        t->normalTime();
}

void GameController::leaveScene(bool toLevelList) {
    // A paused run has stopped time, so it is set going again before the scene changes.
    if (GameTimeManager* t = GameTimeManager::instance())
        t->normalTime();
    if (GameFlowData* flow = gFData.get())
        flow->loadLevelsList = toLevelList;
    // Both choices go back to the menu, behind the loading cover; with the level-list choice
    // the menu opens on the list.
    if (LoadUIAsync* loader = LoadUIAsync::instance()) {
        loader->LoadMenu();
    } else {
        log::warn("leaving the run: no scene loader; loading the menu directly");
        world().loadScene("menu");
    }
}

void GameController::leaveToEditor(bool reopenMap) {
    if (GameTimeManager* t = GameTimeManager::instance())
        t->normalTime();
    if (GameFlowData* flow = gFData.get())
        flow->loadLevelsList = true;
    if (reopenMap)
        GameDataEditorMode::isBackToLevelCurrent = true;
    if (LoadUIAsync* loader = LoadUIAsync::instance()) {
        loader->LoadGameEditorMode();
    } else {
        log::warn("leaving the custom map: no scene loader; loading the editor directly");
        world().loadScene("gameplayeditormode");
    }
    // endGame asks for its own advert, so the exit used after a run passes false and asks for none
    // here.
    if (reopenMap)
        ApplovinBridge::get(world()).ShowInterAdsApplovin();
}

void GameController::toLevels() {
    if (GameData::gameMode == GameMode::EDITOR)
        leaveToEditor(true);
    else
        leaveScene(true);
}
void GameController::endGameToLevels() {
    if (GameData::gameMode == GameMode::EDITOR)
        leaveToEditor(false);
    else
        leaveScene(true);
}
void GameController::toMenu() {
    leaveScene(false);
}

void GameController::showUIs(bool flag) {
    show(UIs, flag);
    if (ShopCoinUI* coin = ShopCoinUI::instance())
        coin->SetCoin(flag);
}

// One table serves both update, which acts on the keys, and isDevShortcut, which reports them as
// taken, so a key added here is known to both.
const std::vector<GameController::DevShortcut>& GameController::devShortcuts() {
    static const std::vector<DevShortcut> shortcuts = {
        {"S", [](GameController& c) { c.showUIs(false); }},
        {"D", [](GameController& c) { c.resetSimulate(); }},
        {"E", [](GameController& c) { c.Eject(); }},
        {"R", [](GameController& c) { c.UseKit(); }},
        {"L", [](GameController& c) { c.wipePreferences(); }},
        {"C", [](GameController& c) { c.repositionHexagons(); }},
    };
    return shortcuts;
}

bool GameController::isDevShortcut(KeyCode key) {
    const std::vector<DevShortcut>& all = devShortcuts();
    return std::any_of(all.begin(), all.end(),
                       [key](const DevShortcut& s) { return keyFromName(s.key) == key; });
}

void GameController::update() {
    const AppInfo& app = world().system<AppInfo>();
    if (!app.dev)
        return;
    // Development shortcuts, only with --dev.
    const Input& input = world().system<Input>();
    for (const DevShortcut& s : devShortcuts()) {
        if (input.getKeyDown(keyFromName(s.key)))
            s.act(*this);
    }
}

void GameController::wipePreferences() {
    // A keypress must never destroy a player's progress: the whole store is copied
    // aside first, and nothing is wiped if the copy could not be made.
    Storage& storage = world().system<Storage>();
    // The time in seconds goes into the file name, so a later wipe does not write over the copy of
    // an earlier one.
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const auto copy = storage.data().dataPath() / ("prefs.before-wipe-" + std::to_string(stamp) + ".sqlite");
    std::error_code ec;
    // The error code is not examined: what decides whether the wipe goes ahead is the result of
    // the copy itself.
    std::filesystem::create_directories(copy.parent_path(), ec);
    if (!storage.prefs().backupTo(copy)) {
        log::error("development shortcut: preferences not wiped, the safety copy failed");
        return;
    }
    storage.prefs().deleteAll();
    log::warn("development shortcut: every preference deleted; the old ones are in ", copy.string());
}

// --- run ending and second chance ---------------------------------------------------------------------

void GameController::EnablePanelReset() {
    // Calls made while the panel is already pending are ignored; otherwise each one would start
    // the three seconds over again.
    if (reset)
        return;
    reset = true;
    stopRoutine(cou);
    cou = startRoutine(delayPanelReset());
}

Routine GameController::delayPanelReset() {
    // DisablePanelReset can still cancel during this wait, and then neither the panel nor the
    // countdown appears.
    co_await seconds(3);
    show(panel_reset, true);
    startCountEndGame();
    show(reset_button, false);
    show(skill_button, false);
    show(back_levels, false);
}

// Cancels only the wait before the panel. A countdown that has already begun is ended by
// stopCountEndgame.
void GameController::DisablePanelReset() {
    reset = false;
    stopRoutine(cou);
}

void GameController::startCountEndGame() {
    // The flag stays set after the countdown finishes; stopCountEndgame clears it, and until then
    // no second countdown can start.
    if (counting)
        return;
    counting = true;
    if (Label* l = lbCount.get())
        l->gameObject().setActive(true);
    stopRoutine(counter);
    counter = startRoutine(countDown());
}

Routine GameController::countDown() {
    Label* label = lbCount.get();
    if (label)
        label->setText("");
    // One blank second, then one for each digit, so endGame comes four seconds after the countdown
    // starts and seven after EnablePanelReset.
    co_await seconds(1);
    for (const char* digit : {"3", "2", "1"}) {
        if (soundOn()) {
            if (AudioSource* a = countDownAudio.get())
                a->playOneShot(countDownClip);
        }
        // Looked up afresh for each digit, because the label may have been destroyed during the
        // wait.
        if (Label* l = lbCount.get()) {
            l->setText(digit);
            if (auto* pop = l->gameObject().getComponent<TweenScale>()) {
                // Sent back to its start each time so that the pop plays again for every digit.
                pop->resetToBeginning();
                pop->playForward();
            }
        }
        co_await seconds(1);
    }
    if (Label* l = lbCount.get())
        l->gameObject().setActive(false);
    if (soundOn()) {
        if (AudioSource* a = endGameAudio.get())
            a->play();
    }
    endGame();
}

void GameController::stopCountEndgame() {
    counting = false;
    stopRoutine(counter);
    if (Label* l = lbCount.get())
        l->gameObject().setActive(false);
    show(panel_reset, false);
}

// Hides the panel and restores the three buttons but leaves the countdown running, which is why
// resetSimulate stops that separately.
void GameController::SetDisablePanelReset() {
    isPressNoThansk = true;
    show(panel_reset, false);
    show(reset_button, true);
    show(skill_button, true);
    show(back_levels, true);
}

void GameController::ForceLighting() {
    show(panel_reset, false);
    // The reward may arrive after the scene has gone. The reference is then empty and nothing
    // happens, where a plain `this` would dangle.
    Ref<GameController> self = this;
    ApplovinBridge::get(world()).ShowRewarAdsApplovin(
        [self] {
            if (GameController* gc = self.get())
                gc->startRoutine(gc->ResetAddForce());
        },
        [] {});
}

void GameController::ForceLightingReward() {
    startRoutine(ResetAddForce());
}

Routine GameController::ResetAddForce() {
    const int k = world().random().range(0, 5);
    isPressReset = true;
    show(panel_reset, false);
    // Taken before the waits, so the bolt and the push both use the place the camera was following
    // at the start, even if the doll moves on meanwhile.
    const Vec3 follow = camFollow ? camFollow->transform().position() : Vec3{};
    const Vec3 p{follow.x, follow.y, 0};
    // Made unit length so that each direction pushes equally hard: {1, 3.73, 0} becomes about
    // {0.26, 0.97, 0}.
    const Vec3 d = randomDirect[static_cast<size_t>(k)].normalized();
    co_await seconds(0.5);
    if (GameObject* bolt = set.get()) {
        bolt->transform().setPosition({follow.x, follow.y + 12, 0});
        bolt->setActive(true);
    }
    // The bolt is visible for this long, and the push comes as it vanishes, 0.7 seconds after the
    // routine began.
    co_await seconds(0.2);
    show(set, false);
    if (Doll* doll = currentDoll.get())
        doll->AddForceRandom(3, p, d);
}

void GameController::endGame() {
    // Everything the end of a run saves (counters, missions, the tally) commits together.
    Prefs::Batch saves(world().system<Storage>().prefs());
    show(panel_reset, false);
    CheckShowRate();
    showUIs(true);
    Doll* doll = currentDoll.get();
    if (Level* level = currentLevel.get()) {
        level->specialUnlock.AddUnlock(score.totalScore, lastVehicleID != -1, setPropCount, useKitCount, 0,
                                       doll ? static_cast<int>(doll->TotalFlipCount) : 0);
    }
    // Raised while the batch is still open, and before the advert is asked for. The demo driver
    // waits for this state to print its tally.
    setState(GAMESTATE::POSTGAME);
    // The flips and broken parts are read from the doll, so a run that ends without one reports no
    // missions.
    if (PlayerPersistentData* p = PlayerPersistentData::instance(); p && doll) {
        p->ZEB_SetMissionProgressCount(DailyMissionType::DoFlip, static_cast<int>(doll->TotalFlipCount));
        p->ZEB_SetMissionProgressCount(DailyMissionType::BreakBone,
                                       static_cast<int>(doll->listBreakPart.size()));
        for (int id : {3, 6, 7, 8, 9, 10, 11, 15})
            p->ZEB_SetAMissionProgressCount(AvatarMissionType::Play, 1, id);
    }
    ApplovinBridge::get(world()).ShowInterAdsApplovin();
}

void GameController::CheckShowRate() {
    Prefs& prefs = world().system<Storage>().prefs();
    if (prefs.getInt("RateTheGame", 0) != 0)
        return;
    // The count stops at the top of its range, and one below zero (as an overflow of old left
    // it) starts again, so the prompt always comes back.
    const int32_t stored = prefs.getInt("PlayCountForRate", 0);
    if (stored < 0)
        log::warn("rate prompt: PlayCountForRate held ", stored, "; counting plays again from 0");
    // Adding one to the largest value would overflow a signed integer, so it is held there. A
    // stored -7 gives 1, and a stored 4 gives 5.
    const int32_t count = stored < 0                                      ? 1
                          : stored == std::numeric_limits<int32_t>::max() ? stored
                                                                          : stored + 1;
    prefs.setInt("PlayCountForRate", count);
    // Counts 1 to 4 are saved and end here. The fifth play opens the dialog and sets the count to
    // 0, so the prompt returns every fifth play until it is answered for good.
    if (count <= 4)
        return;
    if (Label* t = rateText.get()) {
        t->setText(gFData ? gFData->text(RateType() != 0 ? "rate_withreward" : "rate_plain") : "");
    }
    show(rateDialog, true);
    prefs.setInt("PlayCountForRate", 0);
}

int GameController::RateType() const {
    return world().system<Storage>().prefs().getInt("RateType", 0);
}

void GameController::RateNow() {
    // Any value but 0 here makes CheckShowRate return at once, so the prompt does not come back.
    world().system<Storage>().prefs().setInt("RateTheGame", 1);
    if (RateType() == 1) {
        if (PlayerPersistentData* p = PlayerPersistentData::instance())
            p->addCoin(100000);
    }
    // A player who says "Rate now" gets the rating whatever kind of prompt it was.
    CorvelBridge::RateGame();
    show(rateDialog, false);
}

// Leaves "RateTheGame" alone. The count was already set to 0 when the dialog opened, so it takes
// five more plays to see it again.
void GameController::RateLater() {
    show(rateDialog, false);
}

void GameController::NeverRate() {
    // The same mark as RateNow sets, but with no coins and no rating request.
    world().system<Storage>().prefs().setInt("RateTheGame", 1);
    show(rateDialog, false);
}

bool GameController::panelResetShowing() const {
    const GameObject* panel = panel_reset.get();
    // Asks whether the panel is really active on screen, so one that is switched on under a hidden
    // parent does not block a restart or a power.
    return panel && panel->activeInHierarchy();
}

}  // namespace ts::game
