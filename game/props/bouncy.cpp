/*
 * Answers a ground contact with a fixed impulse along the line from the contact point to the
 * body's position.
 */
#include "game/props/bouncy.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/ragdoll/ground.h"

namespace ts::game {

void Bouncy::onCollisionEnter(const Collision& collision) {
    Rigidbody* body = rigidbody.get();
    if (!body || !collision.gameObject || collision.contactCount < 1)
        return;
    if (!collision.gameObject->getComponent<Ground>())
        return;
    // Clearing the landing speed first keeps it from adding to or eating into the leap.
    body->setVelocity({});
    body->addForce((body->position() - collision.contact(0).point).normalized() * force, ForceMode::Impulse);
}

}  // namespace ts::game
