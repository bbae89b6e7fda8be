#include "game/camera/view_ray.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace ts::game {

std::vector<Collider*> viewRayAll(World& world, const Vec3& origin, const Vec3& direction, float maxDistance,
                                  LayerMask mask) {
    std::vector<Collider*> hits;
    // A caster turned away from the view axis looks along the plane, where nothing lies.
    if (direction.z <= 1e-6f)
        return hits;
    for (Collider* c : world.system<Physics>().pointQuery(origin.xy(), mask, QueryTriggers::Collide)) {
        const float along = (c->transform().position().z - origin.z) / direction.z;
        if (along >= 0 && along <= maxDistance)
            hits.push_back(c);
    }
    return hits;
}

}  // namespace ts::game
