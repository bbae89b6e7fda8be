#pragma once
// Spinner: turns its object about z at a steady rate in game time — the pinwheel's
// blades. It turns at fastSpeed while `fastWhile` is active (the fan blowing), at
// idleSpeed otherwise.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts::game {

class Spinner : public Component {
public:
    float idleSpeed = 60;    // degrees per second, clockwise on screen
    float fastSpeed = 1440;  // degrees per second while fastWhile is active
    Ref<GameObject> fastWhile;

    void update() override;
};

}  // namespace ts::game
