#include "game/props/vehicle.h"

namespace ts::game {

void Vehicle::startEngine(float, Doll*) { running = true; }

void Vehicle::stopEngine() { running = false; }

}  // namespace ts::game
