#pragma once
// ExplodingBladeShower: the arrow shower's volleys with exploding blades. Nothing re-arms
// it: it fires once in the life of its object (a hero doll is made anew for every run).
#include "game/props/launcher.h"

namespace ts::game {

class ExplodingBladeShower : public Shower {
protected:
    void shootOnce() override { shootPair(); }
};

}  // namespace ts::game
