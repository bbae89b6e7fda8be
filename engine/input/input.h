#pragma once
// Input: what the player's hands did this frame. The platform (SDL events) and the
// script driver feed the same events through feed(); they take effect at the start
// of the next frame, in order. Screen positions are window pixels with the origin
// at the bottom-left and y up.
#include <cstdint>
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
        Text
    };
    Type type = Type::PointerMove;
    Vec2 position;    // screen pixels (pointer and touch events)
    int button = 0;   // 0 left, 1 right, 2 middle
    int finger = 0;   // touch events
    float wheel = 0;  // Wheel: notches, positive away from the player
    KeyCode key = 0;
    std::string text;  // Text: UTF-8 typed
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
    // Text typed this frame (UTF-8).
    const std::string& inputString() const { return text_; }

    // Called by the world at the start of each frame (before the fixed steps).
    void beginFrame();

private:
    void apply(const InputEvent& e);
    Touch* findTouch(int finger);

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
};

}  // namespace ts
