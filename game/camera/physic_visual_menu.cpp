/*
 * Spawns a wall, a doll and a vehicle under this object and launches them in timed rounds. Each
 * round is a routine: start runs the first without a wait, and StartAgain replaces it with one
 * that waits. setUp destroys what the last round left, spawns anew and seats the doll, so the
 * launch has to follow it. The Refs carry the objects between those steps.
 */
#include "game/camera/physic_visual_menu.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_time_manager.h"

namespace ts::game {
namespace {

constexpr Vec3 kWallAt{18, -15.6f, 0};
constexpr Vec3 kStartAt{-80, -15, 0};

// Returns null when nothing could be spawned, which callers must check. The object is positioned
// before it is activated, so it does not become active at the wrong place.
GameObject* spawnAt(World& world, const std::string& name, GameObject& parent, const Vec3& local) {
    GameObject* go = world.spawn(name, &parent);
    if (!go)
        return nullptr;
    go->transform().setLocalPosition(local);
    go->setActive(true);
    return go;
}

}  // namespace

void PhysicVisualMenu::start() {
    round_ = startRoutine(round(false));
}

void PhysicVisualMenu::setUp() {
    World& w = world();
    for (GameObject* old : {currentWall.get(), vehicle ? &vehicle->gameObject() : nullptr,
                            currentDoll ? &currentDoll->gameObject() : nullptr}) {
        if (old)
            w.destroy(old);
    }
    // Cleared here so that a spawn that fails below leaves an empty Ref, not one to last round's
    // object.
    currentWall.reset();
    vehicle.reset();
    currentDoll.reset();

    // Two walls take turns; a scene with fewer uses what it has.
    const int wallChoices = std::min<int>(2, static_cast<int>(walls.size()));
    if (wallChoices > 0)
        currentWall =
            spawnAt(w, walls[static_cast<size_t>(w.random().range(0, wallChoices))], gameObject(), kWallAt);

    GameObject* dollObject = spawnAt(w, doll, gameObject(), kStartAt);
    Doll* d = dollObject ? dollObject->getComponent<Doll>() : nullptr;
    if (d)
        d->allowSound = false;
    currentDoll = d;

    if (!spawnableVehiclePrefabs.empty()) {
        const auto pick =
            static_cast<size_t>(w.random().range(0, static_cast<int>(spawnableVehiclePrefabs.size())));
        GameObject* go = spawnAt(w, spawnableVehiclePrefabs[pick], gameObject(), kStartAt);
        if (Vehicle* v = go ? go->getComponent<Vehicle>() : nullptr) {
            v->allowSound = false;
            if (AudioSource* a = v->engineAudio.get())
                a->stop();
            vehicle = v;
        }
    }
    // The pose is chosen by the vehicle's prefix, so without a vehicle the doll keeps its spawned
    // pose and place.
    if (Vehicle* v = vehicle.get(); v && d) {
        d->loadPose(v->prefix, 0);
        // Our riders sit on the seat, which stands over the vehicle's place.
        d->transform().setPosition(v->seatPosition());
    }
}

void PhysicVisualMenu::StartAgain() {
    // Stopping the pending round means a second request restarts the 20-second wait instead of
    // running two rounds at once.
    stopRoutine(round_);
    round_ = startRoutine(round(true));
}

Routine PhysicVisualMenu::round(bool restart) {
    if (restart) {
        co_await seconds(20);
        if (SlowTimeOnHit* trigger = slowTrigger.get())
            trigger->slowing = false;
    }
    setUp();
    co_await seconds(0.1f);
    // Set again each round, and only after the short wait, which therefore still runs at the
    // previous time scale.
    world().time().setTimeScale(4);
    if (Doll* d = currentDoll.get())
        d->StartSimulate(world().random().range(0.8f, 1.0f), vehicle.get());
}

}  // namespace ts::game
