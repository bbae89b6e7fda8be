#include "game/game.h"

#include <unordered_set>

#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "game/content/builder_scene.h"
#include "game/content/editor_scene.h"
#include "game/content/gameplay_scene.h"
#include "game/content/levels_scene.h"
#include "game/content/menu_scene.h"
#include "game/content/sandbox_scene.h"
#include "game/content/shop_scene.h"
#include "game/content/uikit_scene.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/ingame_shop_ui.h"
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
    registerEditorScene();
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

namespace {

// The panels and dialogs a player can open, by the widget that shows them, the ones drawn over
// others later: the screen on show is the last of these that is visible. The quests panel holds
// mission cards, so it comes after them. "alertPanel" is the profile's buy question (and the face
// of the shop's, whose "OnYesButton" comes later and names that one).
constexpr const char* kScreens[] = {
    "levelPanel",       "shopdialog",         "panelEditor",         "panelAchie",     "panelDailyMission",
    "panelRank",        "avatarInfoPanel",    "alertPanel",          "panelBank",      "panelSpin",
    "panelOnlineBonus", "panelDailyLogin",    "updateUsernamePanel", "panelMission",   "showQuests",
    "resetConfirm",     "OnYesButton",        "panelGridLevel",      "panelCreateMap", "panelNameLevel",
    "panelMapName",     "panelBonusItem",     "tryDollPanel",        "closeAdvert",    "resetDailyNow",
    "boxOpenAnim",      "dailyMissionReward", "equip1Panel",         "equip2Panel",    "settingsPanel",
};

}  // namespace

Monkey::Hooks monkeyHooks() {
    Monkey::Hooks hooks;
    hooks.scenes = {"menu",    "levels", "shop",   "gameplay", "gameplayeditormode",
                    "sandbox", "uikit",  "builder"};
    hooks.screen = [](World& world) {
        std::string screen;
        if (const GameController* gc = GameController::instance())
            screen = toString(gc->State());
        if (const EndgameUIController* tally = world.findObjectOfType<EndgameUIController>();
            tally && tally->gameObject().activeInHierarchy()) {
            screen += "/tally";
        }
        if (const IngameShopUI* list = world.findObjectOfType<IngameShopUI>();
            list && list->dialog && list->dialog->activeInHierarchy()) {
            // "DOLLList" …, added a piece at a time (GCC warns falsely on "/" + string + "List")
            screen += '/';
            screen += toString(list->t);
            screen += "List";
        }
        // One walk over the canvases: the names of the widgets on show.
        std::unordered_set<std::string> shown;
        for (const Canvas* c : world.findObjectsOfType<Canvas>()) {
            for (const UiNode& n : c->nodes())
                shown.insert(n.widget->gameObject().name());
        }
        const char* top = nullptr;
        for (const char* name : kScreens) {
            if (shown.count(name))
                top = name;
        }
        if (top)
            screen += std::string(screen.empty() ? "" : "/") + top;
        return screen;
    };
    hooks.busy = [](World&) {
        const GameController* gc = GameController::instance();
        return gc && std::string(toString(gc->State())) == "SIMULATING";
    };
    // Every fill of the advert network: adverts that show, none, ones closed early, loads that
    // fail (the back-off) and shows that fail.
    // The language the settings panel shows (and the next start reads): each of them, and the
    // system's.
    hooks.settings = {{"dev.adMode", {"fill", "nofill", "fail", "loadfail", "displayfail"}},
                      {"settings.language", {"ru", "zh", "de", "", "es", "it", "en"}}};
    return hooks;
}

}  // namespace ts::game
