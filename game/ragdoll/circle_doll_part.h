#pragma once
// CircleDollPart: a tornado's trigger volume. A doll part that enters gives the pull point
// its place and the part a push up into the whirl, and starts the tornado's end: 5 game
// seconds later the whirl shrinks away (its "tornado" state) and a second after that the
// tornado is gone (its object switched off, so the level's reset can bring it back); the
// first such timer to run out ends it. Every physics step a part stays
// inside, it is drawn toward the pull point, and the pull point back toward the whirl's
// heart, which carries it round as it spins.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts {
class Collider;
}

namespace ts::game {

class TornadoAnchorPoint;

class CircleDollPart : public Component {
public:
    static constexpr double kEndAfter = 5;    // game seconds from a touch to the shrinking
    static constexpr double kShrinkTime = 1;  // game seconds of shrinking before it goes

    float suctionForce = 6;          // how hard a part inside is drawn to the pull point
    Ref<TornadoAnchorPoint> anchor;  // found among the children at start
    std::string state;               // "" while whirling, "tornado" while it shrinks away

    // The level's reset: the tornado whole again, whirling where it was built.
    void ResetTornado();

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

private:
    Routine end();

    Vec3 builtScale_{1, 1, 1};   // the whirl's size as built
    Vec3 anchorScale_{1, 1, 1};  // the whirl's size as the shrinking began
    double shrinkFrom_ = 0;      // game time the shrinking began
};

}  // namespace ts::game
