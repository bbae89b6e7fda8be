/*
 * Burns a doll whose spine enters the trigger: one fire hit, slow motion and the trail at once,
 * then a routine of further hits. Leaving restores normal time and starts the trail's countdown,
 * but the routine runs on to its end.
 */
#include "game/ragdoll/fire_doll_part.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/ragdoll/doll_part.h"
#include "game/ragdoll/hazard_contact.h"

namespace ts::game {
namespace {

bool isSpine(const DollPart* part) {
    return part && part->gameObject().name() == "Spine";
}

}  // namespace

Vec3 FireDollPart::burnPoint(const Collider& c) const {
    return closestPointOf(c, transform().position());
}

void FireDollPart::onTriggerEnter(Collider& other) {
    DollPart* part = dollPartOf(other);
    dollPart = part;
    // Reacting to the spine alone keeps a doll from starting a separate burn for each part that
    // enters.
    if (!isSpine(part))
        return;
    part->DamageFire(burnPoint(other));
    slowForHazard(*this);
    // burn waits an interval before its first hit, so col, set below, is in place when it is read.
    startRoutine(burn());
    part->TrailsON();
    col = &other;
}

void FireDollPart::onTriggerExit(Collider& other) {
    DollPart* part = dollPartOf(other);
    dollPart = part;
    if (!isSpine(part))
        return;
    world().time().setTimeScale(1);
    part->TrailsOFF();
}

Routine FireDollPart::burn() {
    for (int i = 0; i < kBurnHits; ++i) {
        co_await seconds(kBurnInterval);
        DollPart* part = dollPart.get();
        if (!part)
            continue;
        const Collider* c = col.get();
        part->DamageFire(c ? burnPoint(*c) : part->transform().position());
    }
}

}  // namespace ts::game
