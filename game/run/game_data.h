#pragma once
// GameData: game-wide state that outlives every scene — the mode of the run about
// to be played and the strength of the last launch. Plain statics: the menu or the
// editor sets the mode before loading the game scene, the run reads it.
#include <cstdint>
#include <string>

#include "engine/store/prefs.h"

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

    // Score-board permissions, in the preference store: a new day of the login calendar opens
    // them again (1). Nothing else reads them yet.
    static bool AllowUpdateAccountInfo(const Prefs& prefs) {
        return prefs.getInt("AllowUpdateAccountInfo", 1) != 0;
    }
    static void setAllowUpdateAccountInfo(Prefs& prefs, bool allow) {
        prefs.setInt("AllowUpdateAccountInfo", allow ? 1 : 0);
    }
    // Under "ZEB_AllowWriteBestScore_<levelId>".
    static bool GetAllowWriteBestScore(const Prefs& prefs, int levelId) {
        return prefs.getInt("ZEB_AllowWriteBestScore_" + std::to_string(levelId), 1) != 0;
    }
    static void SetAllowWriteBestScore(Prefs& prefs, int levelId, bool allow) {
        prefs.setInt("ZEB_AllowWriteBestScore_" + std::to_string(levelId), allow ? 1 : 0);
    }
};

}  // namespace ts::game
