#pragma once
// Registers the kit templates ("kit0" …) and gives their catalogue entries in catalogue order.
#include <vector>

#include "game/run/game_flow_data.h"

namespace ts::game {

void registerKits();
const std::vector<CatalogueEntry>& kitCatalogue();

}  // namespace ts::game
