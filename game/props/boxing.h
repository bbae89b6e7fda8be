#pragma once
// Boxing: a spring-loaded glove. The first doll part to touch it in a run is punched
// away from the glove 0.03 s after the glove starts its swing; after that the glove
// waits for ResetBoxing (the level does that at every new game).
#include "engine/core/object.h"
#include "game/props/prop.h"

namespace ts {
class Rigidbody;
class TweenPosition;
}  // namespace ts

namespace ts::game {

class Boxing : public Prop {
public:
    bool canActive = true;     // armed: the next doll part to touch it is punched
    float punchForce = 60;     // impulse of the punch
    Ref<TweenPosition> glove;  // swings the glove out and back
    Ref<Rigidbody> savedRB;    // the body being punched

    // Re-arms the glove and puts it back at the start of its swing.
    void ResetBoxing();

    void onCollisionEnter(const Collision& collision) override;

private:
    Routine punch();
};

}  // namespace ts::game
