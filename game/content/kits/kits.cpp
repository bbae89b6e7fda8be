#include "game/content/kits/kits.h"

namespace ts::game {

void registerKits() {}

const std::vector<CatalogueEntry>& kitCatalogue() {
    static const std::vector<CatalogueEntry> entries;
    return entries;
}

}  // namespace ts::game
