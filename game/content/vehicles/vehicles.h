#pragma once
// Registers the vehicle templates ("vehicle0" …) and gives their catalogue entries in catalogue order.
#include <vector>

#include "game/run/game_flow_data.h"

namespace ts::game {

void registerVehicles();
const std::vector<CatalogueEntry>& vehicleCatalogue();

}  // namespace ts::game
