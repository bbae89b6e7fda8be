#pragma once
// Registers the placeable prop templates ("prop0" …) and gives their catalogue entries in catalogue order.
#include <vector>

#include "game/run/game_flow_data.h"

namespace ts::game {

void registerProps();
const std::vector<CatalogueEntry>& propCatalogue();

}  // namespace ts::game
