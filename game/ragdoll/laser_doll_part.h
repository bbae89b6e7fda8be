#pragma once
// LaserDollPart: a laser beam's trigger volume. Every doll part that enters it is hit and
// drops the game to a fifth of its speed, with a timer of its own that brings the normal
// speed back 5 game seconds later; a part leaving the beam brings it back at once.
#include "engine/core/component.h"

namespace ts {
class Collider;
}

namespace ts::game {

class LaserDollPart : public Component {
public:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

}  // namespace ts::game
