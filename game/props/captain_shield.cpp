/*
 * Flies the shield out and back with two flags as its state. start() records home, Shoot() sets
 * moveForward, and update() swaps it for moveBackward near the target or when there is none, then
 * destroys the object at home. With neither flag set, update() does not move it.
 */
#include "game/props/captain_shield.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_controller.h"

namespace ts::game {

void CaptainShield::start() {
    _startPosition = transform().position();
}

void CaptainShield::update() {
    const GameController* gc = GameController::instance();
    const Doll* doll = gc ? gc->currentDoll.get() : nullptr;
    // The count is tested first so that child(0) is not asked of a doll without children.
    target = doll && doll->transform().childCount() > 0 ? doll->transform().child(0) : nullptr;
    const GameObject* aim = target.get();
    if (moveForward && aim) {
        moveToward(aim->transform().position());
        if (distance(transform().position(), aim->transform().position()) <= fDistance) {
            moveForward = false;
            moveBackward = true;
        }
    } else if (moveForward) {
        // No doll to fly at: it comes home.
        moveForward = false;
        moveBackward = true;
    }
    // Not an else: the frame that turns the shield round also takes its first step home.
    if (moveBackward) {
        moveToward(_startPosition);
        if (distance(transform().position(), _startPosition) <= bDistance) {
            moveBackward = false;
            world().destroy(&gameObject());
        }
    }
}

void CaptainShield::moveToward(const Vec3& to) {
    // At speed 18 and a frame of 0.02 s the step is 0.36 units; moveTowards stops at the goal
    // rather than passing it.
    const Vec3 next = moveTowards(transform().position(), to, speed * world().time().deltaTime());
    // A kinematic body is driven there, so what it meets is knocked by a moving shield.
    if (Rigidbody* body = getComponent<Rigidbody>(); body && body->isKinematic()) {
        body->movePosition(next);
    } else {
        transform().setPosition(next);
    }
}

}  // namespace ts::game
