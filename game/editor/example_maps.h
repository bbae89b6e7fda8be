#pragma once
// The four example maps a player finds in the editor on first use: their designs (read from
// content/editor/example_maps.json, checked on load) and their pictures "ImageExample/" + name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ts::game {

struct ExampleObject {
    int kind = 0;  // index into editorKinds()
    Vec3 pos;      // world position of the root
    Vec3 rot;      // local Euler angles, degrees
    Vec3 scale{1, 1, 1};
    int sawRotate = 1;
    int quatRotate = 1;
};

struct ExampleMapData {
    std::string name;  // shown on the card, and the key of its picture
    Vec3 posDoll;      // the doll's start
    std::vector<ExampleObject> objects;
};

// Reads an example-map file's text, strictly: a fault in it (an unknown field or kind, a number
// out of range, a point outside the map area) gives one log line naming `file` and the field, and
// no maps at all.
std::vector<ExampleMapData> parseExampleMaps(std::string_view text, const std::string& file);
std::vector<ExampleMapData> loadExampleMaps(const std::filesystem::path& path, const std::string& file);

// The example maps, in the order they are written; empty (logged) when the file does not load.
// Their pictures are registered on the first call.
const std::vector<ExampleMapData>& exampleMaps();

// The picture of an example map: "ImageExample/" + its name when `mapName` is exactly the name of
// one of them, else nullopt. A map's name is the player's text and never becomes a path itself.
std::optional<std::string> examplePicture(const std::string& mapName);

}  // namespace ts::game
