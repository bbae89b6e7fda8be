#pragma once
// GroundDetector: contact bookkeeping that tells whether a body — a doll part or a
// vehicle part — touches the ground, either itself or through what it touches.
// Detectors are linked to the detectors below them in their template (the run
// controller's link pass), and CheckForGrounded searches those links and the last
// detector each one touched, depth first.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts::game {

class GroundDetector : public Component {
public:
    // Detectors linked below this one (a body part's child parts), in link order.
    std::vector<Ref<GroundDetector>> listNext;
    // Touching an object that carries a Ground marker.
    bool touchGround = false;
    // The detector last touched (on the other object, or on its parent); empty when none.
    Ref<GroundDetector> colliding;

    // Appends gd to listNext unless it is there.
    void AddLink(GroundDetector* gd);
    // Whether this detector, one linked below it, or one they touch stands on the ground.
    // Every detector visited is appended to listChekedGD; one already in it counts as not
    // grounded, so the search ends on loops.
    bool CheckForGrounded(std::vector<Ref<GroundDetector>>& listChekedGD);

    void start() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;
};

}  // namespace ts::game
