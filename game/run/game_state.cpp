/*
 * Turns run states and score kinds into their spelled names, returned as views of string literals
 * that stay valid for the whole program.
 */
#include "game/run/game_state.h"

namespace ts::game {

std::string_view toString(GAMESTATE state) {
    switch (state) {
        case GAMESTATE::JUST_LOADED:
            return "JUST_LOADED";
        case GAMESTATE::PREGAME_READY:
            return "PREGAME_READY";
        case GAMESTATE::PREGAME_PROPS:
            return "PREGAME_PROPS";
        case GAMESTATE::SIMULATING:
            return "SIMULATING";
        case GAMESTATE::POSTGAME:
            return "POSTGAME";
        case GAMESTATE::PAUSE:
            return "PAUSE";
    }
    // Reached by a value cast from outside the cases above. Having no default lets compilers that
    // check switches point out an enumerator left without a name.
    return "";
}

std::string_view toString(SCORE_TYPE type) {
    switch (type) {
        case SCORE_TYPE::DAMAGE:
            return "DAMAGE";
        case SCORE_TYPE::AIR:
            return "AIR";
        case SCORE_TYPE::FLIP:
            return "FLIP";
        case SCORE_TYPE::BONEBREAK:
            return "BONEBREAK";
        case SCORE_TYPE::VEHICLE:
            return "VEHICLE";
        case SCORE_TYPE::DISMEMBER:
            return "DISMEMBER";
    }
    return "";
}

}  // namespace ts::game
