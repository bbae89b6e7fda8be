/*
 * Spawns a shield from the template at shotPosition() and launches it if it carries a
 * CaptainShield; volley shields become children of this object, Shoot() ones get no parent.
 */
#include "game/props/shield_shower.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/props/captain_shield.h"

namespace ts::game {

void ShieldShower::Shoot() {
    throwShield(nullptr);
}

void ShieldShower::shootOnce() {
    throwShield(&gameObject());
}

void ShieldShower::throwShield(GameObject* parent) {
    GameObject* go = world().spawn(captainShield, shotPosition(), Vec3{}, parent);
    if (CaptainShield* shield = go ? go->getComponent<CaptainShield>() : nullptr)
        shield->Shoot();
}

}  // namespace ts::game
