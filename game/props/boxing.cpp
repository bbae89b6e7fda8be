/*
 * Runs one punch per arming. A doll part's touch disarms the glove, stores the part's body and
 * starts the swing, then punch() pushes that body after a short wait; ResetBoxing arms it again.
 */
#include "game/props/boxing.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/tweens.h"
#include "game/ragdoll/doll_part.h"

namespace ts::game {

void Boxing::onCollisionEnter(const Collision& collision) {
    if (!canActive || !collision.gameObject)
        return;
    DollPart* part = collision.gameObject->getComponent<DollPart>();
    if (!part)
        return;
    canActive = false;
    savedRB = part->rigidbody;
    if (TweenPosition* swing = glove.get()) {
        swing->resetToBeginning();
        swing->playForward();
    }
    startRoutine(punch());
}

Routine Boxing::punch() {
    co_await seconds(0.03);
    // Read again after the wait, since the body may have gone meanwhile.
    Rigidbody* body = savedRB.get();
    if (!body)
        co_return;
    const TweenPosition* swing = glove.get();
    // The glove's place is taken now, not at the touch; without a glove the prop's own position
    // serves.
    const Vec3 from = swing ? swing->transform().position() : transform().position();
    body->addForce((body->position() - from).normalized() * punchForce, ForceMode::Impulse);
}

void Boxing::ResetBoxing() {
    if (TweenPosition* swing = glove.get()) {
        swing->resetToBeginning();
        swing->setEnabled(false);  // stands at the start of its swing until the next punch
    }
    canActive = true;
}

}  // namespace ts::game
