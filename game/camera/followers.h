#pragma once
// Small followers used by the menus and the demo scenes: each keeps its object at (or
// moving toward) a target's place.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts::game {

// Jumps to its target when first active, then, after the frame's other work, creeps
// toward target + offset at a fixed speed whenever it is more than minDis away.
class ZEB_CamFollower : public Component {
public:
    Ref<GameObject> target;
    float z = 0;                 // the depth it keeps while following
    float smoothSpeed = 0.125f;  // units per second
    float minDis = 5;            // units; closer than this it stays put
    Vec3 offset;

    void start() override;
    void lateUpdate() override;
};

// Stays at its target's place plus `worldPosition`.
class ZEB_FollowTarget : public Component {
public:
    Ref<GameObject> target;
    Vec3 worldPosition;  // offset from the target, units

    void update() override;
};

// A camera over a demo doll: the doll's x and y (raised by yModValue when modY), 10 back.
class CameraDemoPack : public Component {
public:
    Ref<GameObject> target;
    bool modY = false;
    float yModValue = 20;

    void update() override;
};

// Stays exactly on its target.
class Test : public Component {
public:
    Ref<GameObject> target;

    void update() override;
};

}  // namespace ts::game
