#pragma once
// The pictures levels are drawn with: the ground materials ("level/turf", "level/stone" …,
// each with a "_fill" picture for the rows below its crest), ramps, clouds, far hills, skies
// and the hexagon and whirl hazards; and the looks (themes) a level may take.
#include <string>

#include "engine/render/color.h"

namespace ts::game {

// Registers every "level/…" picture. Safe to call more than once.
void registerLevelArt();

// How a theme dresses a level: the sky behind it (none: the camera's own), the tint of
// its far hills and of its clouds.
struct LevelTheme {
    std::string sky;  // picture name, "" for none
    Color hills = Color::white();
    Color clouds = Color::white();
    int cloudCount = 40;  // per 200 units of level
    int starCount = 0;    // likewise
};
// The theme of that name; the meadow for an unknown name.
const LevelTheme& levelTheme(const std::string& name);

}  // namespace ts::game
