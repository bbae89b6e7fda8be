/*
 * Components that place their own object from a target's position each frame and leave it where it
 * is while the target is unset or gone.
 */
#include "game/camera/followers.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace ts::game {
void ZEB_CamFollower::start() {
    if (const GameObject* t = target.get())
        transform().setPosition(t->transform().position());
}

void ZEB_CamFollower::lateUpdate() {
    const GameObject* t = target.get();
    if (!t)
        return;
    const Vec3 goal = t->transform().position();
    Vec3 at = transform().position();
    // The gap is measured to the target itself, not to target plus offset, so an offset shorter
    // than minDis may never be fully reached.
    if (distance(at, goal) <= minDis)
        return;
    at = moveTowards(at, goal + offset, smoothSpeed * world().time().deltaTime());
    // The move runs in all three axes, so the depth is put back afterwards.
    at.z = z;
    transform().setPosition(at);
}

void ZEB_FollowTarget::update() {
    if (const GameObject* t = target.get())
        transform().setPosition(t->transform().position() + worldPosition);
}

void CameraDemoPack::update() {
    const GameObject* t = target.get();
    if (!t)
        return;
    const Vec3 p = t->transform().position();
    transform().setPosition({p.x, p.y + (modY ? yModValue : 0), -10});
}

void Test::update() {
    if (const GameObject* t = target.get())
        transform().setPosition(t->transform().position());
}

}  // namespace ts::game
