#pragma once
// Meteor: a falling rock that blows up on the first contact of any kind, with the
// meteor's burst. The explosive's trigger threshold plays no part.
#include "game/props/explosive.h"

namespace ts::game {

class Meteor : public Explosive {
public:
    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace ts::game
