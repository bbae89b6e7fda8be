/*
 * Shows the meteor burst at the rock's position on contact, then calls BlowUp.
 */
#include "game/props/meteor.h"

#include "game/ragdoll/game_particles_manager.h"

namespace ts::game {

void Meteor::onCollisionEnter(const Collision&) {
    if (GameParticlesManager* fx = GameParticlesManager::instance())
        fx->showMeteorParticle(transform().position());
    BlowUp();
}

}  // namespace ts::game
