#include "game/run/demo_run.h"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "game/content/catalogue.h"
#include "game/props/kit.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/run/level.h"
#include "game/run/power_bar.h"

namespace ts::game {

void startDemo(World& world, const DemoSettings& settings) {
    ensureAppObjects(world);
    if (settings.level) {
        GameFlowData* flow = GameFlowData::instance(world);
        if (const CatalogueEntry* level = flow ? getPrefab(flow->levelList, *settings.level) : nullptr) {
            flow->levelPrefab = *level;
        }
    }
    GameObject* driver = world.createObject("DemoRun");
    world.dontDestroyOnLoad(driver);
    driver->addComponent<DemoRun>(settings);
    world.loadScene("gameplay", true);
}

void DemoRun::update() {
    GameController* gc = GameController::instance();
    if (!bar_)
        bar_ = world().findObjectOfType<PowerBar>();
    PowerBar* bar = bar_.get();
    if (!gc || !bar)
        return;
    switch (phase_) {
        case Phase::Waiting:
            if (gc->State() != GAMESTATE::PREGAME_READY)
                return;
            if (settings_.doll)
                gc->createDoll(*settings_.doll, false);
            if (settings_.vehicle)
                gc->createVehicle(*settings_.vehicle);
            if (settings_.kit)
                gc->createKit(*settings_.kit);
            bar->dismountDown();
            phase_ = Phase::Holding;
            return;
        case Phase::Holding:
            // Held until the swing reaches the chosen power, then let go.
            if (bar->Value() + 1e-4f < settings_.power && settings_.power > 0)
                return;
            bar->dismountUp();
            phase_ = Phase::Running;
            launchedAt_ = world().time().time();
            return;
        case Phase::Running: {
            // A kit is fired once a second into the run; a rider lets go of the vehicle a
            // second later.
            const double sinceLaunch = world().time().time() - launchedAt_;
            if (!kitUsed_ && sinceLaunch >= 1 && gc->State() == GAMESTATE::SIMULATING && gc->currentKit) {
                kitUsed_ = true;
                gc->UseKit();
            }
            if (!ejected_ && sinceLaunch >= 2 && gc->State() == GAMESTATE::SIMULATING && gc->currentVehicle) {
                ejected_ = true;
                gc->Eject();
            }
            if (gc->State() != GAMESTATE::POSTGAME)
                return;
            const std::string line = tally(world()).dump();
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
            phase_ = Phase::Done;
            world().system<AppInfo>().quitRequested = true;
            return;
        }
        case Phase::Done:
            return;
    }
}

Json DemoRun::tally(World&) {
    GameController* gc = GameController::instance();
    if (!gc)
        return Json::object();
    Json out = gc->score.toJson();
    const Doll* doll = gc->currentDoll.get();
    out["flips"] = doll ? static_cast<int>(doll->TotalFlipCount) : 0;
    out["airTime"] = doll ? std::round(doll->TotalAirTime * 100.0) / 100.0 : 0.0;
    out["broken"] = doll ? doll->listBreakPart : std::vector<std::string>{};
    out["torn"] = doll ? doll->listTearedPart : std::vector<std::string>{};
    out["state"] = std::string(toString(gc->State()));
    return out;
}

}  // namespace ts::game
