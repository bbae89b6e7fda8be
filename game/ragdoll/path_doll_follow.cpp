/*
 * Each frame adds to the distance travelled and places the object at that distance on the path.
 * SetPath also subscribes to the path's change event, whose handler only recomputes the distance;
 * the next update does the moving.
 */
#include "game/ragdoll/path_doll_follow.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"

namespace ts::game {

void PathDollFollow::SetPath(PathCreator* path) {
    // Leaving the old path first keeps a single subscription; otherwise the old path's changes
    // would still reset the distance.
    unsubscribe();
    pathCreator = path;
    if (!path)
        return;
    subscribed_ = path;
    handle_ = path->path.OnPathChanged.subscribe([this] { onPathChanged(); });
}

void PathDollFollow::start() {
    // A path given before the object started (by a template or a level) is listened to too.
    if (pathCreator && !subscribed_)
        SetPath(pathCreator.get());
}

void PathDollFollow::update() {
    if (!pathCreator)
        return;
    // At speed 15 a frame of 0.02 s adds 0.3 units. The sum is not wrapped here: the end rule is
    // applied when the path is read.
    distanceTravelled += speed * world().time().deltaTime();
    place();
}

void PathDollFollow::place() {
    const Path& path = pathCreator->path;
    const Vec2 p = path.pointAtDistance(distanceTravelled, endOfPathInstruction);
    const float angle = path.rotationAtDistance(distanceTravelled, endOfPathInstruction);
    // The path is flat, so the object keeps its own depth.
    const Vec3 at{p.x, p.y, transform().position().z};
    Rigidbody* body = getComponent<Rigidbody>();
    if (body && body->isKinematic()) {
        body->movePosition(at);
        body->moveRotation(angle);
    } else {
        transform().setPosition(at);
        transform().setLocalEulerAngles({0, 0, angle});
    }
}

void PathDollFollow::onPathChanged() {
    if (PathCreator* pc = pathCreator.get()) {
        const Vec3 here = transform().position();
        distanceTravelled = pc->path.closestDistanceAlongPath({here.x, here.y});
    }
}

void PathDollFollow::unsubscribe() {
    // A path already destroyed took its event, and our subscription, with it.
    if (PathCreator* pc = subscribed_.get())
        pc->path.OnPathChanged.unsubscribe(handle_);
    subscribed_.reset();
    handle_ = 0;
}

void PathDollFollow::onDestroy() {
    // The handler captures this object, so it must not stay subscribed after the object is gone.
    unsubscribe();
}

}  // namespace ts::game
