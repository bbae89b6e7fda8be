/*
 * Turns a pointer position or a set value into a clamped, optionally snapped 0..1 value, then
 * moves the thumb and the foreground fill to match before raising onChange.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/ui_sprite.h"

namespace ts {

void Slider::setValue(float value) {
    value = clamp01(value);
    if (steps_ >= 2) {
        // With 5 steps n is 4, so 0.6 becomes round(2.4) / 4 = 0.5. Movement within a step then
        // raises nothing.
        const float n = static_cast<float>(steps_ - 1);
        value = std::round(value * n) / n;
    }
    if (value == value_)
        return;
    value_ = value;
    sync();
    onChange.raise(value_);
}

float Slider::valueAt(Vec2 canvasPoint) const {
    const Vec2 p = canvasMatrix().inverse().apply(canvasPoint);
    const UiRect r = localRect();
    // y grows downwards, so the value is measured up from the bottom edge.
    if (direction_ == Direction::BottomToTop)
        return r.h > 0 ? clamp01((r.bottom() - p.y) / r.h) : 0;
    return r.w > 0 ? clamp01((p.x - r.left()) / r.w) : 0;
}

void Slider::sync() {
    const UiRect r = localRect();
    if (GameObject* thumb = thumb_.get()) {
        Transform& t = thumb->transform();
        const Vec2 at = direction_ == Direction::BottomToTop ? Vec2{r.center().x, r.bottom() - value_ * r.h}
                                                             : Vec2{r.left() + value_ * r.w, r.center().y};
        // sync runs each lateUpdate, so an unchanged position isn't written again.
        if (!(t.localPosition().xy() == at))
            t.setLocalPosition({at, t.localPosition().z});
    }
    if (UISprite* fg = foreground_.get())
        fg->setFillAmount(value_);
}

}  // namespace ts
