/*
 * Turns touches and the mouse into camera moves for the map editor. awake derives the pan limits
 * from the background; update then reads the input once per frame. A press records the world point
 * it grabbed and decides whether panning is allowed, later frames pan from that point through
 * clampCamera, and the release clears the decision. Zooming by pinch or wheel is handled after
 * that, separately from isDrag. While blocked() holds, neither runs.
 */
#include "game/camera/pinch_and_zoom.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/widget.h"
#include "game/camera/view_ray.h"

namespace ts::game {
namespace {

// Parts of names that mark the editor's placed objects, dolls and handles.
constexpr std::array<std::string_view, 8> kEditorNames = {
    "Item",           "Stickman",      "Button_Tab",       "Button_Rotate",
    "Button_Realize", "Button_Delete", "Button_Duplicate", "Zoom_Camera"};

// Clamps with the lower limit winning where the limits cross.
float clampLowerWins(float v, float lo, float hi) {
    // std::clamp is undefined when lo exceeds hi, as happens once the view outgrows the pan area.
    // With v 0, lo 10 and hi -10 this gives 10.
    return std::max(lo, std::min(v, hi));
}

bool shown(const Ref<GameObject>& panel) {
    const GameObject* go = panel.get();
    return go && go->activeInHierarchy();
}

}  // namespace

void PinchAndZoom::awake() {
    instance_.takeOver(this);
    const Vec3 at = transform().position();
    Vec2 size;
    if (const SpriteRenderer* sprite = bg.get())
        size = sprite->bounds().size();
    // The limits lie 0.4 of the sprite's size to each side of this object, not of the sprite: a
    // width of 100 around x 0 gives -40 to 40.
    minXmap = at.x - size.x / 2.5f;
    maxXmap = at.x + size.x / 2.5f;
    minYmap = at.y - size.y / 2.5f;
    maxYmap = at.y + size.y / 2.5f;
}

void PinchAndZoom::onDestroy() {
    instance_.release(this);
}

Camera* PinchAndZoom::camera() const {
    return cameraMain.get() ? cameraMain.get() : Camera::main(world());
}

bool PinchAndZoom::blocked() const {
    return !isZoom || shown(panelGridLevel) || shown(panelMapName) || shown(panelName);
}

void PinchAndZoom::zoom(float k) {
    if (Camera* cam = camera())
        cam->orthographicSize = std::clamp(cam->orthographicSize - k, zoomOutMin, zoomOutMax);
}

Vec3 PinchAndZoom::clampCamera(const Vec3& position, float s, float aspect) const {
    // The limits shrink by half the view: with ±40 both ways, size 10 and aspect 2, x stays within
    // ±20 and y within ±30.
    return {clampLowerWins(position.x, minXmap + s * aspect, maxXmap - s * aspect),
            clampLowerWins(position.y, minYmap + s, maxYmap - s), -10};
}

bool PinchAndZoom::pressesEditorObject(const Vec3& point) const {
    for (Collider* c : viewRayAll(world(), point, transform().forward())) {
        const std::string& name = c->gameObject().name();
        for (std::string_view part : kEditorNames) {
            // A partial match also catches names with something added, such as Item12.
            if (name.find(part) != std::string::npos)
                return true;
        }
    }
    return false;
}

void PinchAndZoom::update() {
    if (blocked())
        return;
    Camera* cam = camera();
    if (!cam)
        return;
    const Input& input = world().system<Input>();
    const int touches = input.touchCount();
    const Touch* one = touches == 1 ? &input.getTouch(0) : nullptr;
    auto pointerWorld = [&] {
        if (one) {
            const Vec3 p = cam->screenToWorldPoint({one->position.x, one->position.y, 0});
            return Vec3{p.x, p.y, -10};
        }
        const Vec2 m = input.mousePosition();
        return cam->screenToWorldPoint({m.x, m.y, 0});
    };

    if ((one && one->phase == TouchPhase::Began) || input.getMouseButtonDown(0)) {
        touchStart = pointerWorld();
        // A press on a widget of the interface belongs to the interface: no pan.
        // (The UI reads the pointer once a frame, whichever of us asks first.)
        UiPointer& ui = world().system<UiPointer>();
        ui.process();
        // True here means that the pan is refused until the release. touchStart must already be
        // set, as the ray starts from it.
        isDrag = ui.pressStartedOnUi() || pressesEditorObject(touchStart);
    } else if ((one && one->phase == TouchPhase::Moved) || input.getMouseButton(0)) {
        if (!isDrag) {
            // touchStart stays fixed during the drag, which keeps the grabbed point under the
            // pointer: grabbed at x 5 and now over x 7, the camera moves by -2, and the pointer is
            // over 5 again.
            const Vec3 moved = cam->transform().position() + (touchStart - pointerWorld());
            const Vec2 out = cam->outputSize();
            cam->transform().setPosition(
                clampCamera(moved, cam->orthographicSize, out.y > 0 ? out.x / out.y : 1));
        }
    } else if ((one && one->phase == TouchPhase::Ended) || input.getMouseButtonUp(0)) {
        isDrag = false;
    }

    if (touches == 2) {
        const Touch& a = input.getTouch(0);
        const Touch& b = input.getTouch(1);
        const float now = (a.position - b.position).length();
        // Taking off each finger's last movement gives the earlier spacing. Fingers going from 100
        // to 110 apart give 10 × 0.3, so the size drops by 3.
        const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).length();
        zoom((now - before) * 0.3f);
    }
    // Runs without scrolling too, and then just holds the size within its limits.
    zoom(input.mouseScrollDelta() * 10);
}

}  // namespace ts::game
