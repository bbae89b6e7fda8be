#pragma once
// What the area hazards (fire, laser, tornado) share: the doll part behind a collider that
// touched them, the point of that collider nearest the hazard, and the drop to a fifth of
// the game's speed for a dramatic moment.
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace ts {
class Collider;
class Component;
}  // namespace ts

namespace ts::game {

class DollPart;

// The game's speed during a burn or a laser hit, and how many game seconds it lasts.
inline constexpr float kHazardTimeScale = 0.2f;
inline constexpr double kHazardSlowSeconds = 5;

// The doll part the collider belongs to, or nullptr.
DollPart* dollPartOf(const Collider& c);
// The point of the collider's box nearest `to` (depth 0); `to` itself when it lies inside.
Vec3 closestPointOf(const Collider& c, const Vec3& to);
// Sets the engine's time scale to kHazardTimeScale and starts, on `owner`, the timer that sets
// it back to 1 after kHazardSlowSeconds of game time. The time scale is set directly: the
// physics step and the sound pitch stay as they are. Call it after the hazard's hit, so a
// bone-break slow motion that the hit started gives way to it.
RoutineHandle slowForHazard(Component& owner);

}  // namespace ts::game
