#include "game/editor/example_maps.h"

namespace ts::game {

// Filled in with the designs; until then there are none.
const std::vector<ExampleMapData>& exampleMaps() {
    static const std::vector<ExampleMapData> none;
    return none;
}

std::optional<std::string> examplePicture(const std::string& mapName) {
    for (const ExampleMapData& map : exampleMaps()) {
        if (map.name == mapName)
            return "ImageExample/" + map.name;
    }
    return std::nullopt;
}

}  // namespace ts::game
