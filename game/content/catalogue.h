#pragma once
// The game's catalogue: which dolls, vehicles, kits, props and levels exist, with
// their prices and names, and the app-wide objects every scene relies on.

#include "game/run/game_flow_data.h"

namespace ts {
class World;
}

namespace ts::game {

// Registers every template the catalogue names (levels, dolls …).
void registerCatalogueContent();

// The level a run plays until the menu chooses another: level 0, else (with one line saying
// so) the first of `levels`; with none, an empty entry and one line.
CatalogueEntry defaultLevel(const CataloguePool& levels);

// Creates the app-wide objects when they are missing — the player's data, the
// catalogue with its language packs, the advert bridge — kept across scene loads.
void ensureAppObjects(World& world);

}  // namespace ts::game
