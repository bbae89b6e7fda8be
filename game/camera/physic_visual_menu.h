#pragma once
// PhysicVisualMenu: the physics demo that plays behind the main menu. A doll rides a
// random vehicle at a random wall, at four times the speed; the slow-motion trigger by
// the wall slows the crash, then asks for a restart, and 20 seconds later the demo is
// set up afresh.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts::game {

class Doll;
class Vehicle;
class SlowTimeOnHit;

class PhysicVisualMenu : public Component {
public:
    std::string doll;                                  // the doll's template
    Ref<Vehicle> vehicle;                              // the demo's vehicle
    std::vector<std::string> spawnableVehiclePrefabs;  // vehicle templates, one picked per round
    Ref<Doll> currentDoll;
    std::vector<std::string> walls;  // wall templates; the first two take turns
    Ref<GameObject> currentWall;
    Ref<SlowTimeOnHit> slowTrigger;  // the trigger whose moment ends a round

    // A new round in 20 seconds of game time; clears the trigger's `slowing` first.
    void StartAgain();

    void start() override;

private:
    // Replaces the wall, the doll and the vehicle.
    void setUp();
    // One round: (after 20 s when a restart) set up, and launch 0.1 s later.
    Routine round(bool restart);

    RoutineHandle round_;
};

}  // namespace ts::game
