#pragma once
// Explosive: a blast on a level object or an item. It blows up when something with a
// body hits it hard enough (or when BlowUp is called), pushing everything within its
// radius away from it, then goes.
#include "engine/core/component.h"

namespace ts::game {

class Explosive : public Component {
public:
    float triggerForce = 10;
    float blowForce = 20;
    float blowRadius = 4;
    float shakeDuration = 0.4f;
    bool explodingIronManRocket = false;  // the rocket's own explosion particle

    // Blows up at once.
    void BlowUp();
};

}  // namespace ts::game
