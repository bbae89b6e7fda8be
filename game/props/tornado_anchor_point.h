#pragma once
// TornadoAnchorPoint: the spinning heart of a tornado. It turns clockwise for ever
// and holds the point the tornado pulls a doll toward and how hard it pulls.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts::game {

class TornadoAnchorPoint : public Component {
public:
    float rotateSpeed = 180;  // degrees per second, clockwise
    Ref<GameObject> point;    // where the tornado pulls to
    float suctionForce = 10;  // how hard it pulls

    void update() override;
};

}  // namespace ts::game
