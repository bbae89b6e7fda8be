#pragma once
// CaptainShield: a boomerang shield. Thrown, it flies at the current doll (its first
// child, the hip), turns back once it is close, and goes when it is home again. It does
// no damage of its own: its collider hurts what it knocks into.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts::game {

class CaptainShield : public Component {
public:
    Ref<GameObject> target;  // what it flies at, looked up every frame
    bool moveForward = false, moveBackward = false;
    float speed = 18;        // units per second
    float fDistance = 0.5f;  // turns back this close to the target
    float bDistance = 0.3f;  // home this close to where it started
    Vec3 _startPosition;

    // Starts the outward flight.
    void Shoot() { moveForward = true; }

    void start() override;
    void update() override;

private:
    void moveToward(const Vec3& to);
};

}  // namespace ts::game
