#include "game/editor/dragger_scroll_rect.h"

#include "engine/core/game_object.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/world.h"

namespace ts::game {
namespace {

// Canvas units a wheel notch moves the content.
constexpr float kWheelStep = 120;

}  // namespace

float listY(const GameObject& object) {
    return -object.transform().localPosition().y;
}

void DraggerScrollRect::moveBy(float canvasDy) {
    GameObject* content = rectList.get();
    if (!content)
        return;
    // The content lies in this object's frame, which may be scaled against the canvas.
    const float scale = transform().localScale().y;
    Vec3 at = content->transform().localPosition();
    at.y += scale != 0 ? canvasDy / scale : canvasDy;
    content->transform().setLocalPosition(at);
}

void DraggerScrollRect::onDrag(Vec2 canvasDelta, Vec2) {
    moveBy(canvasDelta.y);
}

void DraggerScrollRect::onScrollWheel(float notches) {
    // A notch away from the player shows what lies above, as a drag downwards does.
    moveBy(notches * kWheelStep);
}

void DraggerScrollRect::update() {
    GameObject* content = rectList.get();
    if (drag || !content)
        return;
    const Vec3 local = content->transform().localPosition();
    const Vec3 at{local.x, -local.y, local.z};
    Vec3 target = at;
    if (at.y < limitUp)
        target.y = limitUp;
    else if (at.y > limitDown)
        target.y = limitDown;
    else
        return;
    const Vec3 next =
        smoothDamp(at, target, velocity, smoothTime, kUnlimitedSpeed, world().time().unscaledDeltaTime());
    content->transform().setLocalPosition({next.x, -next.y, next.z});
}

}  // namespace ts::game
