#include "game/content/props/props.h"

namespace ts::game {

void registerProps() {}

const std::vector<CatalogueEntry>& propCatalogue() {
    static const std::vector<CatalogueEntry> entries;
    return entries;
}

}  // namespace ts::game
