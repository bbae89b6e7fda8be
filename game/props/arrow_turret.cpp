/*
 * Refills the arrow count, allows attacking again and stops the volley.
 */
#include "game/props/arrow_turret.h"

namespace ts::game {

void ArrowTurret::ResetObject() {
    arrowCount = kArrowsPerReset;
    canAttack = true;
    stopVolley(*this);
}

}  // namespace ts::game
