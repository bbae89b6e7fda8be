/*
 * Drives the camera on the physics step: fixedUpdate picks one of two modes and hands either the
 * same Camera and step length. The prop mode turns the placers' positions into bounds and eases
 * toward the frame they give. The chase mode moves first, then jitters, then measures the gap that
 * is left to choose the zoom, so that order matters. Position is written to this object's
 * transform and size to cam. The chase zoom builds on the size stored in awake.
 */
#include "game/camera/ingame_camera.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/store/storage.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_controller.h"
#include "game/settings/settings.h"

namespace ts::game {

void IngameCamera::awake() {
    propsView = false;
    if (!cam)
        cam = getComponent<Camera>();
    // Read once: chaseZoom multiplies this size, so taking it from the live camera later would
    // make the zoom feed on itself.
    if (Camera* c = cam.get())
        _originOrtho = c->orthographicSize;
}

float IngameCamera::OrthoSize() const {
    const Camera* c = cam.get();
    return c ? c->orthographicSize : 0;
}

void IngameCamera::setOrthoSize(float size) {
    if (Camera* c = cam.get())
        c->orthographicSize = size;
}

void IngameCamera::Shake(float duration, float strength) {
    _shakeStrength = strength;
    startRoutine(shake(duration));
}

Routine IngameCamera::shake(float duration) {
    co_await seconds(duration);
    _shakeStrength = 0;
}

float IngameCamera::chaseStep(float dollSpeed, float dt) const {
    // With moveForwardVal 5 and a step of 0.02 s, a doll faster than 100 allows 0.17 units, a
    // slower one 0.1, and one at rest 10.
    if (dollSpeed > 100)
        return moveForwardVal * dt * 1.7f;
    if (dollSpeed > 0)
        return moveForwardVal * dt;
    return 500 * dt;  // a doll at rest is reached at once
}

float IngameCameraEditorMode::chaseStep(float, float dt) const {
    return moveForwardVal * dt;
}

void IngameCamera::fixedUpdate() {
    Camera* camera = cam.get();
    if (!camera)
        return;
    const float dt = world().time().fixedDeltaTime();
    if (propsView) {
        framePlacers(*camera, dt);
    } else {
        chase(*camera, dt);
    }
}

void IngameCamera::framePlacers(Camera& camera, float dt) {
    std::vector<Vec3> placers;
    for (const Ref<GameObject>& p : loadedPropPlacers) {
        if (const GameObject* go = p.get())
            placers.push_back(go->transform().position());
    }
    if (placers.empty())
        return;
    Transform& t = transform();
    // The prop view's smoothing starts afresh every step: only the pose carries over.
    Vec3 velocity;
    float sizeVelocity = 0;
    // In slow motion the smoothing time shrinks with the time scale, so each step covers more of
    // the way.
    const float smoothTime = CameraSmoothTime * world().time().timeScale();
    if (placers.size() == 1) {
        t.setPosition(smoothDamp(t.position(), placers[0] - Vec3(0, 0, 10), velocity, smoothTime, 600, dt));
        camera.orthographicSize = smoothDamp(camera.orthographicSize, 50, sizeVelocity, smoothTime, 300, dt);
        return;
    }
    const Frame frame = framing(placers);
    camera.orthographicSize =
        smoothDamp(camera.orthographicSize, frame.size, sizeVelocity, smoothTime, 300, dt);
    t.setPosition(smoothDamp(t.position(), frame.position, velocity, smoothTime, 600, dt));
}

IngameCamera::Frame IngameCamera::framing(const std::vector<Vec3>& placers) const {
    // The bounds start inside out, so the first placer sets all four.
    float left = std::numeric_limits<float>::max(), right = -left, bottom = left, top = -left;
    for (const Vec3& p : placers) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    left -= prefix;
    right += prefix;
    bottom -= prefix;
    top += prefix;
    const float width = right - left, height = top - bottom;
    // Placers at (0, 0) and (94, 10) with a margin of 3 give a width of 100 and a height of 16, so
    // the size is 0.5 × 0.85 × 100 = 42.5.
    float size = 0.5f * (width > height ? 0.85f * width : 1.5f * height);
    if (size < 25)
        size = 20;
    // The margins cancel in the sums, and a camOffset of 0.5 makes them midpoints: (47, 5) for the
    // placers above.
    return {{(left + right) * camOffset, (top + bottom) * camOffset, -10}, size};
}

float IngameCamera::chaseZoom(float distance) const {
    // From a starting size of 20, with the default factors, a distance of 5 gives 0.7 × 20 × 2 =
    // 28; a distance of 10 gives 42, held to 40.
    return std::clamp(zoomVal * (_originOrtho * (distance * _zoom + 1)), 0.0f, maxZoom);
}

void IngameCamera::chase(Camera& camera, float dt) {
    if (!gc)
        gc = GameController::instance();
    GameController* controller = gc.get();
    const Doll* doll = controller ? controller->currentDoll.get() : nullptr;
    const GameObject* follow = doll ? doll->transformToFollow() : nullptr;
    if (!follow)
        return;
    const Vec3 target = follow->transform().position();
    // The lightning strike aims at the point the camera follows.
    if (GameObject* point = controller->camFollow.get())
        point->transform().setPosition({target.x, target.y, 0});

    const Rigidbody* body = follow->getComponent<Rigidbody>();
    const float speed = body ? body->velocity().magnitude() : 0;
    const float step = chaseStep(speed, dt);

    Transform& t = transform();
    const Vec3 from = t.position();
    _newPosition = moveTowards(from, target, step);
    // moveTowards also heads for the target's depth, so the camera's own z is restored to keep it
    // from sinking into the doll's plane.
    _newPosition.z = from.z;
    if (_shakeStrength > 0 && world().time().timeScale() > 0) {
        // The jitter is drawn with the shake off too, so the rest of the run draws the same
        // random numbers either way; it is only not applied.
        Random& random = world().random();
        const Vec2 jitter{random.range(-_shakeStrength, _shakeStrength),
                          random.range(-_shakeStrength, _shakeStrength)};
        if (settings::cameraShakes(world().system<Storage>().prefs())) {
            _newPosition.x += jitter.x;
            _newPosition.y += jitter.y;
        }
    }
    t.setPosition(_newPosition);

    // Measured after the move and the jitter, so the zoom answers to the gap that remains, and a
    // shake stirs it slightly.
    _newOrtho = chaseZoom((target.xy() - _newPosition.xy()).length());
    camera.orthographicSize =
        smoothDamp(camera.orthographicSize, _newOrtho, _orthoVelocity, time, kUnlimitedSpeed, dt);
}

}  // namespace ts::game
