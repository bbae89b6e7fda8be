/*
 * Adds up a run's points in a total and in one counter per kind of event. addScore() ignores calls
 * outside the simulating state, and both it and reset() finish by raising the new total, after the
 * counters are up to date.
 */
#include "game/run/score.h"

#include <cmath>

#include "game/run/game_controller.h"

namespace ts::game {

std::int64_t nearest(double x) {
    // Rounds by the current floating-point mode; under the default one 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<std::int64_t>(std::nearbyint(x));
}

void Score::addScore(std::int64_t amount, SCORE_TYPE type) {
    GameController* gc = GameController::instance();
    if (!gc || gc->State() != GAMESTATE::SIMULATING)
        return;
    // Doubled before either addition, so total and counter agree: 50 points of damage add 100 to
    // both.
    if (gc->ZEB_HulkPow)
        amount *= 2;
    totalScore += amount;
    switch (type) {
        case SCORE_TYPE::DAMAGE:
            damageScore += amount;
            break;
        case SCORE_TYPE::AIR:
            airScore += amount;
            break;
        case SCORE_TYPE::FLIP:
            flipScore += amount;
            break;
        case SCORE_TYPE::BONEBREAK:
            boneBreakScore += amount;
            break;
        case SCORE_TYPE::VEHICLE:
            vehicleScore += amount;
            break;
        case SCORE_TYPE::DISMEMBER:
            dismemberScore += amount;
            break;
    }
    OnScoreChange.raise(totalScore);
}

void Score::reset() {
    totalScore = damageScore = airScore = flipScore = boneBreakScore = vehicleScore = dismemberScore = 0;
    OnScoreChange.raise(0);
}

Json Score::toJson() const {
    Json out = Json::object();
    out["total"] = totalScore;
    out["damage"] = damageScore;
    out["air"] = airScore;
    out["flip"] = flipScore;
    out["bonebreak"] = boneBreakScore;
    out["vehicle"] = vehicleScore;
    out["dismember"] = dismemberScore;
    return out;
}

}  // namespace ts::game
