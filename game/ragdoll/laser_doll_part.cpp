/*
 * Hits the entering part at the point of its box nearest this object, and only then slows the
 * game, because slowForHazard has to replace any bone-break slow motion the hit started.
 */
#include "game/ragdoll/laser_doll_part.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/ragdoll/doll_part.h"
#include "game/ragdoll/hazard_contact.h"

namespace ts::game {

void LaserDollPart::onTriggerEnter(Collider& other) {
    DollPart* part = dollPartOf(other);
    if (!part)
        return;
    part->DamageLaser(closestPointOf(other, transform().position()));
    slowForHazard(*this);
}

void LaserDollPart::onTriggerExit(Collider& other) {
    if (dollPartOf(other))
        world().time().setTimeScale(1);
}

}  // namespace ts::game
