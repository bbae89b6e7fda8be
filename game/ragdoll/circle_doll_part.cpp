/*
 * Runs a tornado that pulls in doll parts and then dies away. A part that enters moves the
 * anchor's point to itself; while it stays, it is pulled to that point as the point drifts back to
 * the anchor. Each entry also starts end(), which waits, has update() shrink the anchor, then
 * deactivates the object until ResetTornado() restores it.
 */
#include "game/ragdoll/circle_doll_part.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/props/tornado_anchor_point.h"
#include "game/ragdoll/doll_part.h"
#include "game/ragdoll/hazard_contact.h"

namespace ts::game {

void CircleDollPart::start() {
    anchor = gameObject().getComponentInChildren<TornadoAnchorPoint>();
    if (TornadoAnchorPoint* a = anchor.get())
        builtScale_ = a->transform().localScale();
}

void CircleDollPart::ResetTornado() {
    // A pending end() would otherwise switch the tornado off again after the reset.
    stopAllRoutines();
    state.clear();
    gameObject().setActive(true);
    if (TornadoAnchorPoint* a = anchor.get()) {
        a->transform().setLocalScale(builtScale_);
        if (GameObject* point = a->point.get())
            point->transform().setLocalPosition({});
    }
}

void CircleDollPart::update() {
    TornadoAnchorPoint* a = anchor.get();
    if (state != "tornado" || !a)
        return;
    // Falls from 1 to 0 over kShrinkTime; halfway through, the anchor has half its scale.
    const float left = 1 - static_cast<float>((world().time().time() - shrinkFrom_) / kShrinkTime);
    a->transform().setLocalScale(anchorScale_ * std::max(left, 0.0f));
}

void CircleDollPart::onTriggerEnter(Collider& other) {
    DollPart* part = dollPartOf(other);
    if (!part)
        return;
    if (TornadoAnchorPoint* a = anchor.get(); a && a->point)
        a->point->transform().setPosition(part->transform().position());
    part->PushIntoTornado(suctionForce);
    startRoutine(end());
}

void CircleDollPart::onTriggerStay(Collider& other) {
    DollPart* part = dollPartOf(other);
    TornadoAnchorPoint* a = anchor.get();
    GameObject* point = a ? a->point.get() : nullptr;
    if (!part || !point)
        return;
    part->SuckedIntoTornado(point->transform().position(), suctionForce);
    const Vec3 from = point->transform().position();
    // Closes a share of the remaining gap: a suctionForce of 10 and a delta of 0.02 s cover a
    // fifth.
    point->transform().setPosition(
        lerp(from, a->transform().position(), a->suctionForce * world().time().deltaTime()));
}

Routine CircleDollPart::end() {
    co_await seconds(kEndAfter);
    // Several parts may have entered; the first timer to fire starts the shrink, and later ones
    // leave its start time and scale alone.
    if (state != "tornado") {
        state = "tornado";
        shrinkFrom_ = world().time().time();
        if (TornadoAnchorPoint* a = anchor.get())
            anchorScale_ = a->transform().localScale();
    }
    co_await seconds(kShrinkTime);
    gameObject().setActive(false);
}

}  // namespace ts::game
