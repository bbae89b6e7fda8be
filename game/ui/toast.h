#pragma once
// Toast: a short message on a dark pill that shows for a moment, then fades away, over
// whatever else is on screen. It takes no taps: what lies below stays usable. Timed in real
// time, so it also fades during a pause or slow motion. Showing it again restarts it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts {
class Label;
class TweenAlpha;
class World;
}  // namespace ts

namespace ts::game::ui {

class Toast : public Component {
public:
    // Seconds fully shown, then seconds fading out.
    static constexpr float kHoldSeconds = 1.6f;
    static constexpr float kFadeSeconds = 0.35f;

    Ref<Label> text;       // the message
    Ref<TweenAlpha> fade;  // on the toast's object: waits kHoldSeconds, then fades it

    // Shows `message` from the start of its time; an empty message hides the toast.
    void show(const std::string& message);
    // Still on screen (showing or fading).
    bool showing() const;
};

// A hidden toast `name` below `parent`, centred at `position`, `width` canvas units wide; its
// message is the label `name` + "Text".
Toast* toast(World& world, GameObject* parent, const std::string& name, Vec2 position, float width = 760);

}  // namespace ts::game::ui
