#include "game/props/tornado_anchor_point.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace ts::game {

void TornadoAnchorPoint::update() {
    // A turn about (0, 0, −1) is a clockwise turn in the plane.
    Vec3 euler = transform().localEulerAngles();
    euler.z -= rotateSpeed * world().time().deltaTime();
    transform().setLocalEulerAngles(euler);
}

}  // namespace ts::game
