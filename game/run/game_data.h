#pragma once
// GameData: game-wide state that outlives every scene — the mode of the run about
// to be played and the strength of the last launch. Plain statics: the menu or the
// editor sets the mode before loading the game scene, the run reads it.
#include <cstdint>

namespace ts::game {

enum class GameMode : std::int32_t {
    NORMAL = 0,  // a level of the catalogue
    EDITOR = 1,  // a custom map from the map editor
};

class GameData {
public:
    // Mode of the run about to be played. NORMAL until the menu or editor says otherwise.
    static inline GameMode gameMode = GameMode::NORMAL;
    // Fill of the power bar (0 … 1) at the moment of the last launch.
    static inline float forceSimulate = 0;
};

}  // namespace ts::game
