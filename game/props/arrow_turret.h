#pragma once
// ArrowTurret: a placeable turret that shoots a volley of arrows at the doll part that
// walks into its trigger, aiming anew before each arrow. The level reset re-arms it with
// ten arrows and stops a volley still running.
#include "game/props/launcher.h"

namespace ts::game {

class ArrowTurret : public Turret {
public:
    static constexpr int kArrowsPerReset = 10;

    void ResetObject();
};

}  // namespace ts::game
