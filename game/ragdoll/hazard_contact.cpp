#include "game/ragdoll/hazard_contact.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/ragdoll/doll_part.h"
#include "game/run/game_time_manager.h"

namespace ts::game {
namespace {

Routine normalSpeedAfter(Time& time, double gameSeconds) {
    co_await seconds(gameSeconds);
    time.setTimeScale(1);
}

}  // namespace

DollPart* dollPartOf(const Collider& c) {
    return c.getComponent<DollPart>();
}

Vec3 closestPointOf(const Collider& c, const Vec3& to) {
    const Collider::Bounds b = c.bounds();
    return {std::clamp(to.x, b.min.x, b.max.x), std::clamp(to.y, b.min.y, b.max.y), 0};
}

RoutineHandle slowForHazard(Component& owner) {
    // The hazard's hit may have broken a vital bone, whose short slow motion would bring the
    // normal speed back in half a second: the hazard's longer moment takes its place.
    if (GameTimeManager* manager = GameTimeManager::instance(); manager && manager->cSlow) {
        manager->stopRoutine(manager->cSlow);
        manager->normalTime();
    }
    Time& time = owner.world().time();
    time.setTimeScale(kHazardTimeScale);
    return owner.startRoutine(normalSpeedAfter(time, kHazardSlowSeconds));
}

}  // namespace ts::game
