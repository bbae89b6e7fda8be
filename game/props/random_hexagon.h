#pragma once
// RandomHexagon: a group of obstacles scattered over the level's play area anew at
// every game. It moves its children; the group itself stays where the level put it.
#include "engine/core/component.h"

namespace ts::game {

class RandomHexagon : public Component {
public:
    // Gives every child a local position drawn from the current level's xBound and yBound.
    void Reposition();
};

}  // namespace ts::game
