/*
 * Turns physics contacts into puffs of dust. A new contact and a lasting one take the same path
 * through dustIfFast and differ only in the threshold; the puff itself comes from the scene's
 * GameParticlesManager, and without one nothing shows.
 */
#include "game/ragdoll/ground.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/ragdoll/game_particles_manager.h"

namespace ts::game {

void Ground::onCollisionEnter(const Collision& collision) {
    dustIfFast(collision, minForceToParticle);
}

void Ground::onCollisionStay(const Collision& collision) {
    dustIfFast(collision, 1.25f * minForceToParticle);
}

void Ground::dustIfFast(const Collision& collision, float threshold) {
    if (!collision.rigidbody || collision.contactCount == 0)
        return;
    // The sum is cut to a whole number, so 64.9 misses a threshold of 65. With the default, a
    // lasting contact needs 82, as its threshold is 81.25.
    const int s = static_cast<int>(collision.relativeVelocity.magnitude() +
                                   collision.rigidbody->velocity().magnitude());
    if (static_cast<float>(s) < threshold)
        return;
    if (GameParticlesManager* particles = GameParticlesManager::instance()) {
        particles->showDustParticle(collision.contact(0).point);
    }
}

}  // namespace ts::game
