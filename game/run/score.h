#pragma once
// Score: the points of one run, by the kind of event that earned them. Points
// count only while the run is SIMULATING; the doll with id 7 doubles them.
#include <cstdint>

#include "engine/core/event.h"
#include "engine/store/json.h"
#include "game/run/game_state.h"

namespace ts::game {

class Score {
public:
    std::int64_t totalScore = 0;
    std::int64_t damageScore = 0;
    std::int64_t airScore = 0;
    std::int64_t flipScore = 0;
    std::int64_t boneBreakScore = 0;
    std::int64_t vehicleScore = 0;
    std::int64_t dismemberScore = 0;

    // Fired with the new totalScore after every change.
    Event<std::int64_t> OnScoreChange;

    void addScore(std::int64_t amount, SCORE_TYPE type);
    void reset();
    // {"total", "damage", "air", "flip", "bonebreak", "vehicle", "dismember"}, in that order.
    Json toJson() const;
};

// x taken to the nearest integer, a half going to the even neighbour.
std::int64_t nearest(double x);

}  // namespace ts::game
