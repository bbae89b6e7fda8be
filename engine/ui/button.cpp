/*
 * Turns pointer events into a state and shows that state on a sprite. The pointer callbacks only
 * record down_ and over_ or raise onClick; update() calls apply(), which asks state() for the
 * state and target() for the sprite, swaps the picture and moves the tint towards the state's
 * colour.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_sprite.h"

namespace ts {

Button::Button() : Widget(true) {
    setSize({0, 0});
}

Button::State Button::state() const {
    if (!isEnabled_)
        return State::Disabled;
    // Needs both flags: a held press dragged off the button falls through to Normal.
    if (down_ && over_)
        return State::Pressed;
    const UiPointer* pointer = world().findSystem<UiPointer>();
    if (over_ && (!pointer || !pointer->pressed()))
        return State::Hover;
    return State::Normal;
}

UISprite* Button::target() const {
    if (UISprite* t = target_.get())
        return t;
    if (UISprite* s = getComponent<UISprite>())
        return s;
    return gameObject().getComponentInChildren<UISprite>();
}

UiRect Button::localRect() const {
    if (size().x <= 0 && size().y <= 0) {
        for (const Widget* w : gameObject().getComponents<Widget>()) {
            // The list holds this button too, and asking it for its rect here would recurse
            // without end.
            if (w != this)
                return w->localRect();
        }
    }
    return Widget::localRect();
}

UiRect Button::hitRect() const {
    return localRect().expanded(padding_.left, padding_.top, padding_.right, padding_.bottom);
}

void Button::start() {
    apply(true);
}
void Button::update() {
    apply(false);
}

void Button::onDisable() {
    down_ = over_ = false;
    apply(true);
}

void Button::onPointerPress(bool down, Vec2) {
    down_ = down;
}

void Button::onPointerClick() {
    if (isEnabled_)
        onClick.raise();
}

void Button::apply(bool immediately) {
    UISprite* sprite = target();
    if (!sprite)
        return;
    const int s = static_cast<int>(state());
    // Pictures are swapped only when some state names one; otherwise they stay the game's.
    if (std::any_of(std::begin(pictures_), std::end(pictures_),
                    [](const std::string& p) { return !p.empty(); })) {
        // The own picture is read once per target; read on each call, it would take a state's
        // picture for the sprite's own.
        if (pictureOf_.get() != sprite) {
            pictureOf_ = sprite;
            ownPicture_ = sprite->pictureName();
        }
        const std::string& picture = pictures_[s].empty() ? ownPicture_ : pictures_[s];
        if (sprite->pictureName() != picture)
            sprite->setPictureName(picture);
    }

    const Color want = colors_[s];
    const float dt = world().time().unscaledDeltaTime();
    // With a duration of 0.1 and a frame of 0.02, k is 0.2: each frame covers a fifth of what is
    // left, so the tint slows as it nears the colour.
    const float k = immediately || tintDuration_ <= 0 ? 1.0f : std::min(1.0f, dt / tintDuration_);
    current_ = lerp(current_, want, k);
    sprite->setTint(current_);
}

}  // namespace ts
