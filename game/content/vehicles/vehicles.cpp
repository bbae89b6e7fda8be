#include "game/content/vehicles/vehicles.h"

namespace ts::game {

void registerVehicles() {}

const std::vector<CatalogueEntry>& vehicleCatalogue() {
    static const std::vector<CatalogueEntry> entries;
    return entries;
}

}  // namespace ts::game
