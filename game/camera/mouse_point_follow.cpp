/*
 * Turns a held pointer into growth of the square: update converts the pointer to a world point,
 * stretchFor gives a signed length from it, and that length is added to the x scale.
 */
#include "game/camera/mouse_point_follow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace ts::game {
namespace {

// The unsigned angle between two plane vectors, degrees (0 when either is zero).
float angleBetween(Vec2 a, Vec2 b) {
    const float la = a.length(), lb = b.length();
    if (la < 1e-6f || lb < 1e-6f)
        return 0;
    // Rounding can push the quotient just past ±1, where acos gives NaN, hence the clamp.
    return std::acos(std::clamp(dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace

float MousePointFollow::stretchFor(Vec2 pointer) const {
    const GameObject* a = arrow.get();
    const GameObject* g = ground.get();
    if (!a || !g)
        return 0;
    const Vec2 at = a->transform().position().xy();
    const float d = (at - pointer).length();
    const float theta = angleBetween(at - pointer, at - g->transform().position().xy());
    // With the arrow at (0, 1) and the ground at (0, -2.5), a pointer at (0, 4) gives 3 × sin 90°
    // = 3, one at (0, 0) gives -1, and one level with the arrow gives 0.
    return d * std::sin((theta - 90) * kDegToRad);
}

void MousePointFollow::Reset() {
    world().loadSceneAsync("builder");
}

void MousePointFollow::update() {
    GameObject* square = Square.get();
    if (!square)
        return;
    const Input& input = world().system<Input>();
    if (input.getMouseButtonDown(0) || input.getMouseButtonUp(0))
        localScale = square->transform().localScale().x;
    if (!input.getMouseButton(0))
        return;
    const Camera* cam = Camera::main(world());
    if (!cam)
        return;
    const Vec2 m = input.mousePosition();
    mouse = cam->screenToWorldPoint({m.x, m.y, 0});
    scale = stretchFor(mouse.xy());
    // Within 0.1 units of the arrow's level the square holds still.
    if (std::fabs(scale) >= 0.1f) {
        Vec3 s = square->transform().localScale();
        s.x += 2 * scale;
        square->transform().setLocalScale(s);
    }
}

}  // namespace ts::game
