/*
 * Maps points between the world and the screen, picks the main camera and keeps this camera in the
 * Renderer's list between onEnable() and onDisable(). The conversions and sees() build a new
 * CameraView from the transform's current position on each call, so a moved camera needs no
 * refresh. Without a Renderer, main() gives nullptr and outputSize() falls back to a fixed size.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace ts {

Camera::~Camera() = default;

Camera* Camera::main(World& world) {
    Renderer* r = world.findSystem<Renderer>();
    if (!r)
        return nullptr;
    Camera* best = nullptr;
    for (Camera* c : r->cameras()) {
        if (c->gameObject().compareTag("MainCamera"))
            return c;
        // The strict comparison lets the first camera in the Renderer's list win among equal
        // depths.
        if (!best || c->depth < best->depth)
            best = c;
    }
    return best;
}

Vec2 Camera::outputSize() const {
    if (Renderer* r = world().findSystem<Renderer>())
        return r->screenSize();
    return {1280, 720};
}

CameraView Camera::view(Vec2 size) const {
    return CameraView::make(transform().position().xy(), orthographicSize, static_cast<int>(size.x),
                            static_cast<int>(size.y));
}

Vec3 Camera::worldToScreenPoint(const Vec3& world, Vec2 size) const {
    const CameraView v = view(size);
    const Vec2 d = v.toDevice(world.xy());
    // Flips y with the view's own height, which is whole and at least 1: at height 720, device y
    // 100 becomes screen y 620.
    return {d.x, static_cast<float>(v.height) - d.y, world.z - transform().position().z};
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen, Vec2 size) const {
    const CameraView v = view(size);
    const Vec2 w = v.fromDevice({screen.x, static_cast<float>(v.height) - screen.y});
    return {w.x, w.y, transform().position().z + screen.z};
}

bool Camera::sees(const Bounds& box, Vec2 size) const {
    return view(size).worldBounds().intersects(box);
}

Image Camera::renderToImage(int width, int height) {
    return world().system<Renderer>().renderCamera(*this, width, height);
}

void Camera::onEnable() {
    world().system<Renderer>().add(*this);
}

void Camera::onDisable() {
    if (Renderer* r = world().findSystem<Renderer>())
        r->remove(*this);
}

}  // namespace ts
