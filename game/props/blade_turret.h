#pragma once
// BladeTurret: a placeable turret that throws exploding blades at the doll part that
// walks into its trigger. The level reset lets it shoot again; its count stays the
// template's, and a volley still running runs on.
#include "game/props/launcher.h"

namespace ts::game {

class BladeTurret : public Turret {
public:
    void allowShoot() { canAttack = true; }
};

}  // namespace ts::game
