#pragma once
// Bouncy: a body that springs off the ground. Each time it lands on something marked
// as ground it loses its speed and leaps off the touching point with the same impulse,
// so it hops the same height for ever.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class Rigidbody;
}

namespace ts::game {

class Bouncy : public Component {
public:
    Ref<Rigidbody> rigidbody;  // its own body; without one it does nothing
    float force = 10;          // impulse of each leap

    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace ts::game
