#include "game/content/catalogue.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/content/dolls/dolls.h"
#include "game/content/editor/editor_templates.h"
#include "game/content/editor/play_items.h"
#include "game/content/kits/kits.h"
#include "game/content/levels/levels.h"
#include "game/content/progression/achievement_data.h"
#include "game/content/props/props.h"
#include "game/content/vehicles/vehicles.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/alert_buy_item.h"
#include "game/menu/load_ui_async.h"
#include "game/menu/shop_coin_ui.h"
#include "game/run/game_flow_data.h"
#include "game/services/applovin_bridge.h"
#include "game/services/corvel_bridge.h"
#include "game/settings/settings_in_force.h"

namespace ts::game {
namespace {

// Dolls: the plain stickman, then the heroes; prices rise with what they can do.
const CatalogueEntry kDolls[] = {
    {"doll0", 0, 0, "Stickman"},     {"doll1", 1, 1500, "Buckle"},     {"doll2", 2, 2000, "Orbit"},
    {"doll3", 3, 2500, "El Trueno"}, {"doll4", 4, 5000, "Dusty"},      {"doll5", 5, 6500, "Captain Barnacle"},
    {"doll6", 6, 8000, "Kage"},      {"doll7", 7, 10000, "Big Bruno"}, {"doll8", 8, 12000, "Fern"},
    {"doll9", 9, 15000, "Leon"},
};

}  // namespace

void registerCatalogueContent() {
    static bool done = false;
    if (done)
        return;
    done = true;
    registerDolls();
    registerVehicles();
    registerKits();
    registerProps();
    registerPlayItems();  // the custom maps' twins stand the props in themselves
    // Levels last: they may stand props of the catalogue in themselves.
    registerLevels();
    registerEditorTemplates();
}

CatalogueEntry defaultLevel(const CataloguePool& levels) {
    if (const CatalogueEntry* first = getPrefab(levels, 0))
        return *first;
    if (levels.empty()) {
        log::error("levels: there are no levels at all; no run can be played");
        return {};
    }
    log::warn("levels: there is no level 0; the default level is ", levels.front().id, " (\"",
              levels.front().itemName, "\") instead");
    return levels.front();
}

void ensureAppObjects(World& world) {
    // Fields first, then awake (GameFlowData sorts its levels as it wakes).
    World::BuildScope scope(world);
    if (!PlayerPersistentData::instance(world)) {
        GameObject* go = world.createObject("PlayerPersistentData");
        go->addComponent<PlayerPersistentData>();
        world.dontDestroyOnLoad(go);
    }
    if (!GameFlowData::instance(world)) {
        GameObject* go = world.createObject("GameFlowData");
        GameFlowData* flow = go->addComponent<GameFlowData>();
        flow->levelList = levelCatalogue();
        // The first level unless the menu chooses another.
        flow->levelPrefab = defaultLevel(flow->levelList);
        flow->dollPoolPrefab.assign(std::begin(kDolls), std::end(kDolls));
        flow->vehiclePoolPrefab = vehicleCatalogue();
        flow->kitPoolPrefab = kitCatalogue();
        flow->propPoolPrefab = propCatalogue();
        flow->achievementPool = achievementCatalogue();
        world.dontDestroyOnLoad(go);
    }
    if (!world.findObjectOfType<SettingsInForce>()) {
        GameObject* go = world.createObject("SettingsInForce");
        go->addComponent<SettingsInForce>();
        world.dontDestroyOnLoad(go);
    }
    GameFlowData* flow = GameFlowData::instance(world);
    // Each scene opens in the language stored now, however the store came to change.
    if (flow)
        flow->selectLanguage();
    if (flow && !flow->alertBuyItem)
        flow->alertBuyItem = buildAlertBuyItem(world);
    buildShopCoin(world);
    buildLoadUIAsync(world);
    ApplovinBridge::get(world);
    CorvelBridge::get(world);
}

}  // namespace ts::game
