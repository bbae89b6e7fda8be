/*
 * Keeps track of what stands on a level's prop placers and brings the field back to its starting
 * state for another run. Level collects its placers in awake(), and its other methods walk that
 * list in the same order. ResetLevel() renews the placed props first and then the hazards found in
 * the world, while propIds() and placeProps() carry props over to another copy of the level by
 * index. ShowMissionReward() stands apart from this: it turns an unlock mission into rows of the
 * end-of-run tally.
 */
#include "game/run/level.h"

#include <charconv>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/camera/ingame_camera.h"
#include "game/menu/ingame_shop_ui.h"
#include "game/props/arrow.h"
#include "game/props/arrow_shower.h"
#include "game/props/arrow_turret.h"
#include "game/props/blade_turret.h"
#include "game/props/boxing.h"
#include "game/props/exploding_blade.h"
#include "game/ragdoll/circle_doll_part.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/screens/endgame_ui_controller.h"

namespace ts::game {

void PropPlacer::awake() {
    gameController = GameController::instance();
}

GameController* PropPlacer::controller() const {
    return gameController.get() ? gameController.get() : GameController::instance();
}

void PropPlacer::Choose() {
    GameController* gc = controller();
    if (IngameShopUI* shop = gc ? gc->ingameShopUI.get() : nullptr)
        shop->showList(SHOP_TYPE::PROP, this);
}

void PropPlacer::PlaceProp(InstantiateObject* p) {
    // Clears the old prop first, so a placer holds one prop at most. `p` must therefore not be the
    // prop already standing here, as it would be destroyed.
    RemoveProp();
    if (p) {
        // The placer's child: it stays with the placer's level and goes when the level goes.
        p->transform().setParent(&gameObject());
        p->transform().setPosition(transform().position());
    }
    currentProp = p;
    // RemoveProp() has just refreshed the look for an empty placer; this second refresh takes the
    // marker away again when a prop was placed.
    refreshLook();
}

void PropPlacer::RemoveProp() {
    if (InstantiateObject* p = currentProp.get())
        world().destroy(&p->gameObject());
    currentProp.reset();
    refreshLook();
}

void PropPlacer::ResetProp() {
    InstantiateObject* p = currentProp.get();
    if (!p)
        return;
    // Read before RemoveProp(), which destroys the object holding the id and clears the reference.
    const int id = p->id;
    RemoveProp();
    if (GameController* gc = controller())
        gc->placeProp(id, this);
}

void PropPlacer::Show() {
    shown_ = true;
    refreshLook();
}

void PropPlacer::Hide() {
    shown_ = false;
    refreshLook();
}

void PropPlacer::refreshLook() {
    // The marker needs an empty placer, but the tap area depends on shown_ alone, so a tap can
    // still open the list for a placer that is already taken.
    if (GameObject* m = marker.get())
        m->setActive(shown_ && !currentProp);
    if (Collider* c = tapArea.get())
        c->setEnabled(shown_);
}

void Level::awake() {
    placers.clear();
    // The order found here is the index that propIds() and placeProps() share, so two copies of a
    // level must list their placers alike for props to land on the same spots.
    for (PropPlacer* p : gameObject().getComponentsInChildren<PropPlacer>(true))
        placers.push_back(p);
    hidePropPlacers();
}

void Level::ResetLevel() {
    // Each occupied placer gets a new prop of the same id; an empty one is left alone, because
    // ResetProp() returns early.
    for (const Ref<PropPlacer>& p : placers) {
        if (PropPlacer* placer = p.get())
            placer->ResetProp();
    }
    // The hazards of the last run: its arrows and blades go, turrets, arrow showers and
    // boxing gloves are armed again.
    for (Arrow* arrow : world().findObjectsOfType<Arrow>(true))
        world().destroy(&arrow->gameObject());
    // These searches cover the world and not just the level's children, so blades that are not
    // parented to the level go too.
    for (ExplodingBlade* blade : world().findObjectsOfType<ExplodingBlade>(true))
        world().destroy(&blade->gameObject());
    for (ArrowTurret* turret : world().findObjectsOfType<ArrowTurret>(true))
        turret->ResetObject();
    for (ArrowShower* shower : world().findObjectsOfType<ArrowShower>(true))
        shower->allowShoot();
    for (BladeTurret* turret : world().findObjectsOfType<BladeTurret>(true))
        turret->allowShoot();
    for (Boxing* glove : world().findObjectsOfType<Boxing>(true))
        glove->ResetBoxing();
    // A tornado the doll blew away whirls again.
    for (CircleDollPart* tornado : world().findObjectsOfType<CircleDollPart>(true))
        tornado->ResetTornado();
}

void Level::showPropPlacers() {
    for (const Ref<PropPlacer>& p : placers) {
        if (PropPlacer* placer = p.get())
            placer->Show();
    }
}

void Level::hidePropPlacers() {
    for (const Ref<PropPlacer>& p : placers) {
        if (PropPlacer* placer = p.get())
            placer->Hide();
    }
}

void Level::exportPropPlacers(IngameCamera& ic) const {
    for (const Ref<PropPlacer>& p : placers) {
        if (PropPlacer* placer = p.get())
            ic.loadedPropPlacers.push_back(&placer->gameObject());
    }
}

void Level::clearProps() {
    for (const Ref<PropPlacer>& p : placers) {
        if (PropPlacer* placer = p.get())
            placer->RemoveProp();
    }
}

std::vector<int> Level::propIds() const {
    std::vector<int> ids;
    for (const Ref<PropPlacer>& p : placers) {
        const PropPlacer* placer = p.get();
        const InstantiateObject* prop = placer ? placer->currentProp.get() : nullptr;
        // A placer that is gone also gives -1 instead of being skipped, so entry i still belongs
        // to placer i. Props 12, none and 7 give {12, -1, 7}.
        ids.push_back(prop ? prop->id : -1);
    }
    return ids;
}

void Level::placeProps(const std::vector<int>& ids) {
    // Stops at the shorter of the two lists; ids beyond the last placer are dropped.
    for (size_t i = 0; i < ids.size() && i < placers.size(); ++i) {
        PropPlacer* placer = placers[i].get();
        GameController* gc = placer ? placer->controller() : nullptr;
        if (gc && ids[i] >= 0)
            gc->placeProp(ids[i], placer);
    }
}

namespace {

// A coin row's amount: the reward id read back from "<id> <coinamount>", the way the row's text is
// put together. Only a blank "coinamount" reads back as a number; any other entry is bad pack data,
// logged, and the row shows the id itself rather than a wrong amount.
int coinRowAmount(int id, const std::string& coinamount) {
    const std::string text = std::to_string(id) + " " + coinamount;
    // Read as a whole number with spaces allowed around it; the text starts with the id's digits.
    const char* begin = text.data();
    // Cuts trailing blanks, so id 500 with an entry of one space leaves "500". The id's digits are
    // in the text, so the search finds a character.
    const char* end = text.data() + text.find_last_not_of(" \t") + 1;
    int amount = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, amount);
    // Parsing must use up the whole text. With "500 coins" it stops at the space, ptr differs from
    // end, and the warning follows. The number returned is the id on both paths; the check decides
    // only whether the entry is logged.
    if (ec == std::errc() && ptr == end)
        return amount;
    log::warn("mission reward: the language entry \"coinamount\" is not blank (\"", coinamount,
              "\"); the coin row shows ", id);
    return id;
}

}  // namespace

std::string Level::GetMissionDesc(const UnlockMission& um) const {
    return um.ToString();
}

void Level::ShowMissionReward(const UnlockMission& um) const {
    if (um.missionType == MissionType::None)
        return;
    EndgameUIController* tally = world().findObjectOfType<EndgameUIController>(true);
    if (!tally)
        return;
    const GameFlowData* flow = GameFlowData::instance();
    // `pool` is a pointer to a member, so the static table needs no GameFlowData object; the pool
    // is looked up on `flow` when a row is added.
    struct Kind {
        SHOP_TYPE type;
        CataloguePool GameFlowData::*pool;
        const char* sprite;
    };
    static const Kind kinds[] = {{SHOP_TYPE::DOLL, &GameFlowData::dollPoolPrefab, "doll"},
                                 {SHOP_TYPE::VEHICLE, &GameFlowData::vehiclePoolPrefab, "vehicle"},
                                 {SHOP_TYPE::KIT, &GameFlowData::kitPoolPrefab, "kit"},
                                 {SHOP_TYPE::PROP, &GameFlowData::propPoolPrefab, "prop"},
                                 {SHOP_TYPE::LEVEL, &GameFlowData::levelList, "level"}};
    auto addRows = [&](SHOP_TYPE type, int id) {
        const Kind* kind = nullptr;
        for (const Kind& k : kinds)
            kind = k.type == type ? &k : kind;
        // A type missing from the table leaves `kind` null and takes the coin path.
        if (!kind || !flow) {
            // Coins (and a catalogue that is not there): the reward id is the amount.
            tally->GetMapQuestItem(selectedText("mission_coin"), false, "gold",
                                   coinRowAmount(id, flow ? flow->text("coinamount") : ""));
            return;
        }
        const bool map = type == SHOP_TYPE::LEVEL;
        // An id that is not in the catalogue adds no row. A match on a prop with id 4 uses the
        // picture "prop4".
        for (const CatalogueEntry& e : flow->*kind->pool) {
            if (e.id != id)
                continue;
            tally->GetMapQuestItem(itemText(type, e), map, kind->sprite + std::to_string(id), 0);
        }
    };
    addRows(um.unlockTypeFirst, um.unlockSIDFirst);
    // Without this test NONE would match no catalogue and come out as a coin row.
    if (um.unlockTypeSecond != SHOP_TYPE::NONE)
        addRows(um.unlockTypeSecond, um.unlockSIDSecond);
}

}  // namespace ts::game
