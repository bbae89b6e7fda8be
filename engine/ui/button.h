#pragma once
// Button: a press target that raises onClick when pressed and released inside it
// (a drag that starts on it, as in a scroll view, is no click). It tints a target
// sprite for its state — normal, hover, pressed, disabled — and may swap the
// target's picture per state too (a pressed picture with the light turned over).
//
// With a zero size (the default) the button takes its rect from the first other
// widget on its object, so a sprite and a button on one object share one rect.
// The hit area is that rect plus `padding` (bigger targets for small icons).
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/ui/sprite_mesh.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/widget.h"

namespace ts {

class Button : public Widget {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    Button();

    // Raised once per click, while the button is enabled.
    Event<> onClick;

    // A disabled button still takes presses (nothing under it gets them) but never clicks.
    bool isEnabled() const { return isEnabled_; }
    void setIsEnabled(bool enabled) { isEnabled_ = enabled; }
    State state() const;

    // The sprite tinted by state: by default the UISprite on this object, else the
    // first one below it.
    UISprite* target() const;
    void setTarget(UISprite* sprite) { target_ = sprite; }
    Color stateColor(State s) const { return colors_[static_cast<int>(s)]; }
    void setStateColor(State s, Color c) { colors_[static_cast<int>(s)] = c; }
    // Picture names per state; "" keeps the target's own picture.
    void setStatePicture(State s, std::string name) { pictures_[static_cast<int>(s)] = std::move(name); }
    // Real seconds a tint change takes (0: at once).
    void setTintDuration(float seconds) { tintDuration_ = seconds; }
    // Extra hit area around the rect, canvas units.
    void setPadding(Edges padding) { padding_ = padding; }
    Edges padding() const { return padding_; }

    UiRect localRect() const override;
    UiRect hitRect() const override;
    const char* typeName() const override { return "Button"; }

    void start() override;
    void update() override;
    void onDisable() override;

protected:
    bool handlesPress() const override { return true; }
    void onPointerPress(bool down, Vec2 canvasPoint) override;
    void onPointerHover(bool over) override { over_ = over; }
    void onPointerClick() override;

private:
    void apply(bool immediately);

    bool isEnabled_ = true;
    bool down_ = false;
    bool over_ = false;
    Ref<UISprite> target_;
    Color colors_[4] = {Color::white(), Color(0.9f, 0.9f, 0.9f), Color(0.72f, 0.72f, 0.72f),
                        Color(0.55f, 0.55f, 0.55f, 0.85f)};
    std::string pictures_[4];
    std::string ownPicture_;   // the target's picture before any state swapped it
    Ref<UISprite> pictureOf_;  // the target ownPicture_ was read from
    Edges padding_;
    Color current_ = Color::white();
    float tintDuration_ = 0.1f;
};

}  // namespace ts
