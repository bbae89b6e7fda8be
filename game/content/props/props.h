#pragma once
// The placeable props: registers their templates ("prop0" …) and pictures, and gives
// their catalogue entries in catalogue order, cheapest first.
#include <vector>

#include "game/run/game_flow_data.h"

namespace ts::game {

class GameController;

void registerProps();
const std::vector<CatalogueEntry>& propCatalogue();

// Puts a prop on every placer of the run's level: the catalogue's props in turn,
// starting with the one at `first` (for demos, benchmarks and tests).
void fillPropPlacers(GameController& gc, int first = 0);

}  // namespace ts::game
