#pragma once
// Input: what the player's hands did this frame. The platform (SDL events) and the
// script driver feed the same events through feed(); they take effect at the start
// of the next frame, in order. Screen positions are window pixels with the origin
// at the bottom-left and y up.
//
// Game controllers (Gamepads turns SDL's controller events into these) are pressed, held
// and released like keys, button by button, whichever controller it is; a controller
// unplugged lets go of what it held. The left stick counts as a direction once pushed past
// a dead zone, and padStep() gives the d-pad and the stick as steps that repeat while held,
// as a key held down repeats.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace ts {

// SDL key codes (printable keys are their lowercase character).
using KeyCode = std::int32_t;
// The key with this name ("L", "F11", "Escape", "Return", "Space", "Left" …), or 0.
KeyCode keyFromName(const std::string& name);
// The name keyFromName reads back for `key` ("Space", "E", "Left" …); "" for no key.
std::string keyName(KeyCode key);

// The controller buttons the game reads (SDL's game-controller layout).
enum class PadButton { A, B, X, Y, Start, Back, Up, Down, Left, Right, LeftShoulder, RightShoulder };
inline constexpr std::size_t kPadButtonCount = static_cast<std::size_t>(PadButton::RightShoulder) + 1;
// "a", "b", "x", "y", "start", "back", "up", "down", "left", "right", "leftshoulder",
// "rightshoulder"; nullopt for any other name.
std::optional<PadButton> padButtonFromName(const std::string& name);
const char* padButtonName(PadButton button);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    enum class Type {
        PointerMove,
        PointerDown,
        PointerUp,
        Wheel,
        TouchDown,
        TouchMove,
        TouchUp,
        KeyDown,
        KeyUp,
        Text,
        PadAdded,    // controller `pad` plugged in
        PadRemoved,  // … and out
        PadDown,     // `padButton` of controller `pad`
        PadUp,
        PadStick  // the left stick of controller `pad` now stands at `stick`
    };
    Type type = Type::PointerMove;
    Vec2 position;    // screen pixels (pointer and touch events)
    int button = 0;   // 0 left, 1 right, 2 middle
    int finger = 0;   // touch events
    float wheel = 0;  // Wheel: notches, positive away from the player
    KeyCode key = 0;
    std::string text;  // Text: UTF-8 typed
    int pad = 0;       // pad events: the controller's id while plugged in
    PadButton padButton = PadButton::A;
    Vec2 stick;  // PadStick: -1..1 each way, x right and y down
};

class Input : public System {
public:
    explicit Input(World& world);

    void feed(InputEvent event);
    // Size of the screen the positions refer to (the window, or the headless canvas).
    void setScreenSize(Vec2 size) { screenSize_ = size; }
    Vec2 screenSize() const { return screenSize_; }
    // A left mouse button also acts as the touch with finger id 0, as a finger would (default on).
    void setMouseActsAsTouch(bool on) { mouseAsTouch_ = on; }

    Vec2 mousePosition() const { return mouse_; }
    bool getMouseButton(int button) const;
    bool getMouseButtonDown(int button) const;
    bool getMouseButtonUp(int button) const;
    float mouseScrollDelta() const { return wheel_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& getTouch(int index) const { return touches_[static_cast<size_t>(index)]; }

    bool getKey(KeyCode key) const;
    bool getKeyDown(KeyCode key) const;
    bool getKeyUp(KeyCode key) const;
    bool anyKeyDown() const { return !keysDown_.empty(); }
    // The keys that went down this frame, in the order they did.
    const std::vector<KeyCode>& keysDown() const { return keysDown_; }
    // Text typed this frame (UTF-8).
    const std::string& inputString() const { return text_; }

    // Controllers plugged in now.
    int padCount() const { return static_cast<int>(pads_.size()); }
    bool getPadButton(PadButton button) const;
    bool getPadButtonDown(PadButton button) const { return padDown_[index(button)]; }
    bool getPadButtonUp(PadButton button) const { return padUp_[index(button)]; }
    // The left stick past the dead zone as the direction it leans most (Up, Down, Left or
    // Right), of the first controller that leans; nullopt while every stick rests.
    std::optional<PadButton> padStickDirection() const;
    // Whether the d-pad or the stick steps towards `direction` (Up, Down, Left or Right)
    // this frame: as it goes down, then after kPadRepeatDelay every kPadRepeatEvery while held.
    bool padStep(PadButton direction) const { return direction == stepping_ && stepNow_; }
    static constexpr float kStickDeadZone = 0.5f;                            // of the stick's full travel
    static constexpr float kPadRepeatDelay = 0.4f, kPadRepeatEvery = 0.12f;  // real seconds

    // Raised at the start of each frame before the events are taken in, so a source that
    // polls (the controllers, headless) feeds this frame's events in time.
    Event<> onPoll;

    // Called by the world at the start of each frame (before the fixed steps).
    void beginFrame();

private:
    void apply(const InputEvent& e);
    Touch* findTouch(int finger);
    struct Pad {
        int id = 0;
        std::array<bool, kPadButtonCount> held{};
        Vec2 stick;
    };
    Pad* findPad(int id);
    void padButton(Pad& pad, PadButton button, bool down);
    void updateSteps();
    static std::size_t index(PadButton b) { return static_cast<std::size_t>(b); }

    World& world_;

    std::vector<InputEvent> queue_;
    Vec2 screenSize_{1280, 720};
    Vec2 mouse_;
    bool buttons_[3] = {};
    bool buttonsDown_[3] = {};
    bool buttonsUp_[3] = {};
    float wheel_ = 0;
    std::vector<Touch> touches_;
    std::vector<KeyCode> keysHeld_, keysDown_, keysUp_;
    std::string text_;
    bool mouseAsTouch_ = true;
    std::vector<Pad> pads_;
    std::array<bool, kPadButtonCount> padDown_{}, padUp_{};
    std::optional<PadButton> stepping_;  // the direction the d-pad or stick holds
    bool stepNow_ = false;
    float stepWait_ = 0;  // real seconds until it steps again
};

}  // namespace ts
