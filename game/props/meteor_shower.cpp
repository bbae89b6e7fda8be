/*
 * Drops randomly placed and scaled meteors on several independent timers. start launches the timer
 * routines, and each one calls drop on its beats while the run is simulating.
 */
#include "game/props/meteor_shower.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/run/game_controller.h"

namespace ts::game {

// Old timers are stopped first, so a repeated start does not double the rain.
void MeteorShower::start() {
    for (RoutineHandle& h : timers_)
        stopRoutine(h);
    timers_.clear();
    for (int i = 0; i < numSpawn; ++i)
        timers_.push_back(startRoutine(timer(world().random().range(kEveryMin, kEveryMax))));
}

Routine MeteorShower::timer(float every) {
    co_await seconds(kFirst);
    for (;;) {
        const GameController* gc = GameController::instance();
        if (gc && gc->State() == GAMESTATE::SIMULATING)
            drop();
        // Waits whether or not a meteor fell, so the beat carries on outside the simulation.
        co_await seconds(every);
    }
}

void MeteorShower::drop() {
    const Vec3 at = transform().position();
    const float x = world().random().range(boundLeft, boundRight);
    GameObject* meteor = world().spawn(meteorPrefab, {at.x + x, at.y, 0}, {});
    if (!meteor)
        return;
    const float s = world().random().range(kScaleMin, kScaleMax);
    meteor->transform().setLocalScale({s, s, 1});
}

}  // namespace ts::game
