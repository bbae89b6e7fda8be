#pragma once
// The run's shared enumerations.
#include <cstdint>
#include <string_view>

namespace ts::game {

enum class GAMESTATE : std::int32_t {
    JUST_LOADED = 0,
    PREGAME_READY = 1,
    PREGAME_PROPS = 2,
    SIMULATING = 3,
    POSTGAME = 4,
    PAUSE = 5,
};

enum class SCORE_TYPE : std::int32_t {
    DAMAGE = 0,
    AIR = 1,
    FLIP = 2,
    BONEBREAK = 3,
    VEHICLE = 4,
    DISMEMBER = 5,
};

enum class DOLL_SIMULATE_STATE : std::int32_t {
    ON_VEHICLE = 0,
    GROUND_DEFEND = 1,
    FLY_UP = 2,
    FLY_DOWN = 3,
    RELAX = 4,
};

// The member's name as written ("SIMULATING"); "" for a value outside the enumeration.
std::string_view toString(GAMESTATE state);
std::string_view toString(SCORE_TYPE type);

}  // namespace ts::game
