#pragma once
// Whether the player's Sound setting lets a game sound play. With no player data
// (a bare test world, a tool) the game stays silent.
#include "game/data/player_persistent_data.h"

namespace ts::game {

inline bool soundOn() {
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    return player && player->Sound();
}

}  // namespace ts::game
