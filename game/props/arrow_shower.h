#pragma once
// ArrowShower: volleys of two arrows along the shower's up direction, each from its own
// point across the line, when a doll part enters its trigger. Re-armed by the level reset.
#include "game/props/launcher.h"

namespace ts::game {

class ArrowShower : public Shower {
protected:
    void shootOnce() override { shootPair(); }
};

}  // namespace ts::game
