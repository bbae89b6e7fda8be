#pragma once
// Builds a level from its data: the Level component with its spawn points, overview points,
// bounds and mission, the floor with its end walls and pits, every piece, the prop placers,
// the hexagon groups and the theme's sky, hills and clouds. Runs as a template builder.
namespace ts {
class GameObject;
}

namespace ts::game {

struct LevelData;

void buildLevel(GameObject& root, const LevelData& data);

}  // namespace ts::game
