#pragma once
// The game's catalogue: which dolls, vehicles, kits, props and levels exist, with
// their prices and names, and the app-wide objects every scene relies on.

namespace ts {
class World;
}

namespace ts::game {

// Registers every template the catalogue names (levels, dolls …).
void registerCatalogueContent();

// Creates the app-wide objects when they are missing — the player's data, the
// catalogue with its language packs, the advert bridge — kept across scene loads.
void ensureAppObjects(World& world);

}  // namespace ts::game
