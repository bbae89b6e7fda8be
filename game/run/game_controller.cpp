#include "game/run/game_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace ts::game {

void GameController::awake() {
    if (instance_ && instance_.get() != this) {
        world().destroy(&gameObject());
        return;
    }
    instance_ = this;
    randomDirect = {{-1, 1, 0}, {1, 1, 0}, {1, 3.73f, 0}, {-1, 3.73f, 0}, {0, 1, 0}};
}

void GameController::onDestroy() {
    if (instance_.get() == this) instance_.reset();
}

void GameController::setState(GAMESTATE state) {
    if (state == currentState_) return;
    currentState_ = state;
    OnStateChange.raise(state);
}

// The rest of the run arrives with the doll, the level and the HUD; until then
// these keep the run's state machine honest without touching what is not built.
void GameController::start() {}
void GameController::update() {}
void GameController::spawnLevel() {}
void GameController::startNewGame() {
    isPressReset = isPressNoThansk = false;
    score.reset();
    setState(GAMESTATE::PREGAME_READY);
    allowSetUseKitCount = allowSetPropCount = true;
    useKitCount = setPropCount = 0;
}
void GameController::createDoll(int, bool) {}
void GameController::createVehicle(int) {}
void GameController::createKit(int) {}
void GameController::placeProp(int, PropPlacer*) {}
void GameController::selectDolls() {}
void GameController::selectVehicles() {}
void GameController::selectKits() {}
void GameController::selectProps() { setState(GAMESTATE::PREGAME_PROPS); }
void GameController::readySimulate() { setState(GAMESTATE::PREGAME_READY); }
void GameController::ClearProps() {}
void GameController::nextPose() {}
void GameController::prevPose() {}
void GameController::startSimulate(float) { setState(GAMESTATE::SIMULATING); }
void GameController::Eject() {}
void GameController::UseKit() {}
void GameController::ZEB_Pow() {}
void GameController::resetSimulate() {}
void GameController::pauseGame() {
    prevPause = State();
    setState(GAMESTATE::PAUSE);
}
void GameController::resumeGame() { setState(prevPause); }
void GameController::toLevels() {}
void GameController::endGameToLevels() {}
void GameController::toMenu() {}
void GameController::showUIs(bool) {}
void GameController::SetNewItemNotify() {}
void GameController::createGDLinks(Transform&) {}
int GameController::RateType() const { return 0; }
void GameController::EnablePanelReset() {}
void GameController::DisablePanelReset() {}
void GameController::startCountEndGame() {}
void GameController::stopCountEndgame() {}
void GameController::SetDisablePanelReset() {}
void GameController::ForceLighting() {}
void GameController::ForceLightingReward() {}
void GameController::endGame() { setState(GAMESTATE::POSTGAME); }
void GameController::CheckShowRate() {}
void GameController::RateNow() {}
void GameController::RateLater() {}
void GameController::NeverRate() {}
bool GameController::panelResetShowing() const {
    const GameObject* panel = panel_reset.get();
    return panel && panel->activeInHierarchy();
}

}  // namespace ts::game
