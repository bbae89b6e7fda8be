#pragma once
// A ray cast along a camera's view axis. The world is flat, so a ray that starts at a
// world point and runs along +z meets what contains that point; it reaches an object
// when the object's depth lies within `maxDistance` of the start along the ray.
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layers.h"

namespace ts {
class Collider;
class World;
}  // namespace ts

namespace ts::game {

// Colliders on the ray from `origin` along `direction` (the forward axis of the caster),
// nearest the viewer first; triggers are hit, as a tap on a trigger area should be.
std::vector<Collider*> viewRayAll(World& world, const Vec3& origin, const Vec3& direction,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  LayerMask mask = kAllLayers);

}  // namespace ts::game
