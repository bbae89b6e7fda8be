#include "game/ragdoll/dont_go_through_things.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace ts::game {

void DontGoThroughThings::start() {
    myRigidbody = getComponent<Rigidbody>();
    myCollider = getComponent<Collider>();
    if (Rigidbody* rb = myRigidbody.get())
        previousPosition = rb->position();
    if (Collider* c = myCollider.get()) {
        // A flat world has no depth extent: the smaller of the two sides is the one that can slip through.
        const Collider::Bounds b = c->bounds();
        minimumExtent = std::min(b.max.x - b.min.x, b.max.y - b.min.y) * 0.5f;
    }
    partialExtent = minimumExtent * (1.0f - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::fixedUpdate() {
    Rigidbody* rb = myRigidbody.get();
    if (!rb)
        return;
    const Vec3 now = rb->position();
    // A kinematic body goes where it is put (a pose, a move to the spawn point): only
    // what the physics did can tunnel.
    if (rb->isKinematic()) {
        previousPosition = now;
        return;
    }
    const Vec3 moved = now - previousPosition;
    const float sqrMoved = moved.xy().sqrLength();
    if (sqrMoved > sqrMinimumExtent && sqrMoved > 0) {
        const float length = std::sqrt(sqrMoved);
        const auto hit = world().system<Physics>().raycast(previousPosition.xy(), moved.xy(), length,
                                                           layerMask, QueryTriggers::Collide);
        if (hit) {
            if (!hit->collider)
                return;  // nothing to stop at: try again from the same place
            if (hit->collider->isTrigger()) {
                for (const auto& comp : hit->collider->gameObject().components()) {
                    if (comp->isActiveAndEnabled() && myCollider)
                        comp->onTriggerEnter(*myCollider);
                }
            } else {
                const Vec3 back = hit->point - Vec3(moved.xy() / length, 0) * partialExtent;
                transform().setPosition({back.x, back.y, now.z});
            }
        }
    }
    // The transform, not the body: a put-back reaches the body only at the next step.
    previousPosition = transform().position();
}

}  // namespace ts::game
