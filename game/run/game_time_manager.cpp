/*
 * Sets the pace of the game by writing two values of the world's clock, the time scale and the
 * physics step. The manager's slow motion is a routine that ends in normalTime(), and both raise
 * the pitch event only while the run is simulating. The smaller components write the same clock
 * directly, without the manager or its event, so the last writer wins.
 */
#include "game/run/game_time_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/camera/physic_visual_menu.h"
#include "game/run/game_controller.h"

namespace ts::game {
namespace {

bool simulating() {
    const GameController* gc = GameController::instance();
    return gc && gc->State() == GAMESTATE::SIMULATING;
}

}  // namespace

void GameTimeManager::awake() {
    instance_.claim(this);
}

void GameTimeManager::start() {
    world().time().setFixedDeltaTime(fixedDeltaTime);
}

void GameTimeManager::onDestroy() {
    instance_.release(this);
}

void GameTimeManager::normalTime() {
    Time& t = world().time();
    t.setTimeScale(globalTime);
    t.setFixedDeltaTime(fixedDeltaTime);
    if (simulating())
        OnGameTimeChange.raise(globalTime);
}

void GameTimeManager::slowTime(float time) {
    // Drops a slow motion still waiting, which would otherwise restore normal speed in the middle
    // of the new one.
    stopRoutine(cSlow);
    // The physics keeps the same number of steps per game second, so it stays as
    // accurate while slowed.
    auto slow = [](GameTimeManager* self, float seconds) -> Routine {
        Time& t = self->world().time();
        t.setTimeScale(self->globalTime * self->slowAmount);
        t.setFixedDeltaTime(self->fixedDeltaTime * self->slowAmount);
        // Counted in game time: at a time scale of 0.5, one second here lasts about two real ones.
        co_await ts::seconds(seconds);
        self->normalTime();
    };
    cSlow = startRoutine(slow(this, time));
    // The pitch drops less than the speed: 0.5 * 1.5 = 0.75.
    if (simulating())
        OnGameTimeChange.raise(slowAmount * 1.5f);
}

void GameTimeManager::StopTime() {
    world().time().setTimeScale(0);
}

void SlowTimeOnHit::onTriggerEnter(Collider&) {
    if (slowing)
        return;
    slowing = true;
    auto moment = [](SlowTimeOnHit* self) -> Routine {
        Time& t = self->world().time();
        t.setTimeScale(0.1f);
        t.setFixedDeltaTime(0.002f);
        // Real seconds, since ten game seconds at scale 0.1 would last a hundred real ones.
        co_await realSeconds(10);
        t.setTimeScale(1);
        t.setFixedDeltaTime(0.02f);
        co_await ts::seconds(5);
        // The demo clears `slowing` as it restarts; with no demo the trigger re-arms itself.
        if (PhysicVisualMenu* demo = self->physicVisualMenu.get()) {
            demo->StartAgain();
        } else {
            self->slowing = false;
        }
    };
    startRoutine(moment(this));
}

void SetTime::awake() {
    world().time().setTimeScale(0.1f);
}

void SetTimeFixedTime::onEnable() {
    world().time().setFixedDeltaTime(0.01666667f);
}

void SetTimeFixedTime::start() {
    world().time().setFixedDeltaTime(0.01666667f);
}

}  // namespace ts::game
