#pragma once
// Opens the gameplay scene in a test world as the game does at start-up, with adverts held
// back: the content registered, the app objects made, then `beforeScene` (to set the
// player's choices or the catalogue), the scene built and two frames run. Returns the
// run's controller (nullptr if the scene built none).
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "game/content/catalogue.h"
#include "game/game.h"
#include "game/menu/menu_ui_controller.h"
#include "game/run/game_controller.h"
#include "game/services/ads_applovin_manager.h"
#include "game/services/applovin_bridge.h"

namespace ts::game::test {

// Runs frames (at most a second) until the advert network has an interstitial and a rewarded
// advert loaded, as a player who waits a moment on a screen before tapping a video; nothing to
// wait for when it never fills.
inline void waitForAdverts(World& world) {
    ApplovinBridge* bridge = ApplovinBridge::instance();
    AdsApplovinManager* ads = bridge ? bridge->adsApplovin.get() : nullptr;
    if (!ads || bridge->adMode() == "nofill" || bridge->adMode() == "loadfail")
        return;
    for (int i = 0; i < 60 && !(ads->isAvailableInter() && ads->isAvailableVideo()); ++i)
        world.frame(1.0 / 60);
}

template <class F>
GameController* openGameplay(World& world, F&& beforeScene) {
    registerAll();
    world.system<Storage>().prefs().setString("dev.adMode", "nofill");
    ensureAppObjects(world);
    beforeScene(world);
    world.loadScene("gameplay", true);
    world.runFrames(2);
    return GameController::instance();
}

inline GameController* openGameplay(World& world) {
    return openGameplay(world, [](World&) {});
}

// Runs 60 frames a second until the run reaches POSTGAME, for at most `seconds` of game
// time. Returns whether it got there.
inline bool playToTheEnd(World& world, GameController& gc, int seconds = 150) {
    for (int i = 0; i < 60 * seconds; ++i) {
        if (gc.State() == GAMESTATE::POSTGAME)
            return true;
        world.frame(1.0 / 60);
    }
    return gc.State() == GAMESTATE::POSTGAME;
}

// Opens the menu scene the same way, in `adMode` ("fill", "nofill" or "fail"), and returns its
// controller after two frames (nullptr if the scene built none).
inline MenuUIController* openMenu(World& world, const char* adMode = "nofill") {
    registerAll();
    world.system<Storage>().prefs().setString("dev.adMode", adMode);
    ensureAppObjects(world);
    world.loadScene("menu", true);
    world.runFrames(2);
    waitForAdverts(world);
    return world.findObjectOfType<MenuUIController>();
}

// Lets the advert on show run its course, closing it once it may be closed, then runs a frame.
inline void sitThroughAdvert(World& world) {
    auto showing = [] { return ApplovinBridge::instance() && ApplovinBridge::instance()->showing(); };
    for (int i = 0; i < 60 * 5 && showing(); ++i) {
        world.frame(1.0 / 60);
        if (GameObject* close = world.find("closeAdvert"); close && close->activeInHierarchy())
            close->getComponent<Button>()->onClick.raise();
    }
    world.runFrames(1);
    waitForAdverts(world);  // the next one loads
}

}  // namespace ts::game::test
