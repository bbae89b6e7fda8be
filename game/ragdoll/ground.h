#pragma once
// Ground: the marker on level objects the doll counts as ground. Bodies that hit it
// hard enough raise a puff of dust where they touch.
#include "engine/core/component.h"

namespace ts::game {

class Ground : public Component {
public:
    // Contact speed (relative speed plus the body's own, units per second) from which a
    // hit shows dust; a contact that lasts needs 1.25 times as much.
    float minForceToParticle = 65;

    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;

private:
    void dustIfFast(const Collision& collision, float threshold);
};

}  // namespace ts::game
