#pragma once
// What the grappling gadgets share: the aim markers the run camera carries, and
// the ray from the gadget toward one of them.
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collision.h"
#include "engine/physics/layers.h"
#include "game/ragdoll/ragdoll_layers.h"

namespace ts {
class World;
}

namespace ts::game {

// What the gadgets' lines catch on unless told otherwise: anything but the dolls.
inline constexpr LayerMask kGrapplingLayers = kDefaultRaycastLayers & ~Layers::bit(kDollLayer);

enum class AimMarker { Rope, BatMan };

// Where the run camera's marker stands, flattened onto z = 0; nothing without a
// run camera or marker.
std::optional<Vec3> aimPoint(AimMarker marker);

// The first hit of a ray from `from` toward `to`, at most `maxDistance` along it.
std::optional<RaycastHit> castToward(World& world, const Vec3& from, const Vec3& to, float maxDistance,
                                     LayerMask mask);

}  // namespace ts::game
