#include "game/game.h"

#include "engine/core/templates.h"
#include "game/content/builder_scene.h"
#include "game/content/gameplay_scene.h"
#include "game/content/levels_scene.h"
#include "game/content/menu_scene.h"
#include "game/content/sandbox_scene.h"
#include "game/content/shop_scene.h"
#include "game/content/uikit_scene.h"
#include "game/data/player_persistent_data.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/doll_part.h"
#include "game/run/game_controller.h"
#include "game/run/level.h"
#include "game/screens/endgame_ui_controller.h"

namespace ts::game {

void registerAll() {
    static bool done = false;
    if (done)
        return;
    done = true;
    Scenes::add("empty", [](World&) {});
    registerSandbox();
    registerUiKitScene();
    registerShopScene();
    registerLevelsScene();
    registerMenuScene();
    registerBuilderScene();
    registerGameplayScene();
}

const std::string& defaultScene() {
    // The game opens on its main menu, with the physics demo playing behind it.
    static const std::string name = "menu";
    return name;
}

const std::string& scriptStartScene() {
    static const std::string name = "gameplay";
    return name;
}

Script::Hooks scriptHooks() {
    Script::Hooks hooks;
    hooks.gameState = [](World&) -> std::string {
        const GameController* gc = GameController::instance();
        return gc ? std::string(toString(gc->State())) : "";
    };
    hooks.dumpState = [](World& world) {
        Json state = Json::object();
        state["scene"] = world.sceneName();
        const GameController* gc = GameController::instance();
        state["state"] = gc ? std::string(toString(gc->State())) : "";
        if (gc)
            state["score"] = gc->score.toJson();
        const PlayerPersistentData* player = PlayerPersistentData::instance();
        state["coins"] = player ? player->Coin() : 0;
        if (const EndgameUIController* tally = world.findObjectOfType<EndgameUIController>(true)) {
            state["tally"] = {{"coins", tally->coinEarnedAmount},
                              {"bestScore", tally->bestScore},
                              {"shown", tally->gameObject().activeInHierarchy()}};
        } else {
            state["tally"] = nullptr;
        }
        if (const Doll* doll = gc ? gc->currentDoll.get() : nullptr) {
            Json hip = Json::object();
            if (const DollPart* h = doll->hip.get()) {
                const Vec3 p = h->transform().position();
                hip = {{"x", p.x}, {"y", p.y}};
            }
            state["doll"] = {{"id", doll->id}, {"state", static_cast<int>(doll->state)}, {"hip", hip}};
        } else {
            state["doll"] = nullptr;
        }
        state["vehicle"] = gc ? gc->lastVehicleID : -1;
        state["level"] = gc && gc->currentLevel ? gc->currentLevel->levelID : -1;
        return state;
    };
    return hooks;
}

}  // namespace ts::game
