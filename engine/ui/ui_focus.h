#pragma once
// UiFocus: the keyboard's and the controller's way round the buttons. A focus moves between
// the buttons a tap could press now (shown, enabled, on top at their middle: the buttons of
// the topmost open panel, since a panel covers what lies below it):
//
//   Tab / Shift+Tab      the next / previous button in reading order (rows top to bottom,
//                        each row left to right), round and round
//   arrows, d-pad, stick the nearest button that way (its middle ahead of this one's, the
//                        least sideways offset counting double); none that way: it stays
//   A                    presses the focused button as a tap on its middle would, held for
//                        as long as A is held, and clicks it on letting go (UiPointer's keys)
//   Return / Enter       taps the focused button
//
// The focus starts on no button. The first Tab, arrow, d-pad or stick press shows it, on the
// first button in reading order; a pointer or finger press hides it again. While it shows and
// its button goes (hidden, covered by a panel, disabled, a scene gone), it moves to the first
// button of what is on top now. The focused button wears a ring drawn above the UI: a 4-pixel
// band of bright yellow inside a dark rim, a little outside the button, round where the
// button is round.
//
// The keyboard leaves the focus alone while a text field is selected (its keys are the
// field's), and keys that the game takes for itself for now (setKeysTaken: the run's arrows)
// are no focus keys then.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/render_device.h"

namespace ts {

class Button;
class Component;

class UiFocus : public System {
public:
    static constexpr float kRingPixels = 4;  // the ring's bright band, output pixels
    static constexpr float kRingGap = 3;     // between the button's edge and the band
    static constexpr float kRimPixels = 2;   // the dark rim on each side of the band

    explicit UiFocus(World& world);
    ~UiFocus() override;

    // Reads Input and moves, shows, hides or presses; runs once a frame however often it is
    // called (the canvas calls it; game input that shares A calls it before reading A).
    void process();

    bool shown() const { return shown_; }
    // The focused button while the focus shows, else nullptr.
    Button* focused() const;
    // Whether the focus used this controller button this frame (pressing its button with A):
    // game input that also reads it leaves it alone.
    bool took(PadButton button) const { return button == PadButton::A && tookA_; }
    void hide();

    // While `taken` says a key is the game's (and `owner` lives), that key moves no focus.
    void setKeysTaken(const Component& owner, std::function<bool(KeyCode)> taken);
    void clearKeysTaken(const Component& owner);

    // The buttons the focus may go to now, in reading order.
    std::vector<Button*> candidates() const;

private:
    bool valid(const Button* button) const;
    void step(Vec2 direction);
    void tab(int by);
    void pressWithA();
    void draw(RenderDevice& device) const;
    bool keyDown(const Input& input, KeyCode key) const;

    World& world_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::uint64_t frame_ = 0;
    bool shown_ = false;
    bool tookA_ = false;
    Ref<Button> focused_;
    Ref<Button> heldByA_;  // pressed by A, let go when A is
    Ref<Component> keysOwner_;
    std::function<bool(KeyCode)> keysTaken_;
    std::uint64_t lastLook_ = 0;  // when the focus last looked for a button, having none
};

}  // namespace ts
