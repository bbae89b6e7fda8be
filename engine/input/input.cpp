/*
 * Turns queued events into the input state the game reads during a frame: what is held lasts,
 * while presses, releases, wheel and text last one frame. feed() only queues; beginFrame(), called
 * through the world's onBeforeFrame, clears the last frame's edges, raises onPoll so devices can
 * feed more, applies the queue in order and then works out the pads' direction step. An event fed
 * after that waits for the next frame. Held buttons are kept per pad, but press and release edges
 * are shared by all pads.
 */
#include "engine/input/input.h"

#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <cmath>

namespace ts {

KeyCode keyFromName(const std::string& name) {
    const SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
    return k == SDLK_UNKNOWN ? 0 : static_cast<KeyCode>(k);
}

std::string keyName(KeyCode key) {
    return key == 0 ? std::string() : std::string(SDL_GetKeyName(static_cast<SDL_Keycode>(key)));
}

namespace {

// Indexed by PadButton, so the order must follow the enum; a new button needs its name here, or
// its slot is a null pointer.
constexpr std::array<const char*, kPadButtonCount> kPadNames = {
    "a", "b", "x", "y", "start", "back", "up", "down", "left", "right", "leftshoulder", "rightshoulder"};

// Earlier entries win in updateSteps(): with Up and Left both held, the step is Up.
constexpr std::array<PadButton, 4> kDirections = {PadButton::Up, PadButton::Down, PadButton::Left,
                                                  PadButton::Right};

}  // namespace

std::optional<PadButton> padButtonFromName(const std::string& name) {
    for (std::size_t i = 0; i < kPadNames.size(); ++i) {
        if (name == kPadNames[i])
            return static_cast<PadButton>(i);
    }
    return std::nullopt;
}

const char* padButtonName(PadButton button) {
    return kPadNames[static_cast<std::size_t>(button)];
}

Input::Input(World& world) : world_(world) {
    world.onBeforeFrame.subscribe([this] { beginFrame(); });
}

void Input::feed(InputEvent event) {
    queue_.push_back(std::move(event));
}

bool Input::getMouseButton(int b) const {
    return b >= 0 && b < 3 && buttons_[b];
}
bool Input::getMouseButtonDown(int b) const {
    return b >= 0 && b < 3 && buttonsDown_[b];
}
bool Input::getMouseButtonUp(int b) const {
    return b >= 0 && b < 3 && buttonsUp_[b];
}

static bool contains(const std::vector<KeyCode>& keys, KeyCode k) {
    return std::find(keys.begin(), keys.end(), k) != keys.end();
}

bool Input::getPadButton(PadButton button) const {
    return std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.held[index(button)]; });
}

// The first pad past the dead zone decides, by its longer axis; a tie such as (0.8, 0.8) goes
// sideways, to Right. Negative y is up.
std::optional<PadButton> Input::padStickDirection() const {
    for (const Pad& p : pads_) {
        if (p.stick.length() < kStickDeadZone)
            continue;
        if (std::fabs(p.stick.x) >= std::fabs(p.stick.y))
            return p.stick.x < 0 ? PadButton::Left : PadButton::Right;
        return p.stick.y < 0 ? PadButton::Up : PadButton::Down;
    }
    return std::nullopt;
}

Input::Pad* Input::findPad(int id) {
    for (Pad& p : pads_) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

// Only a change makes an edge, so a repeated press adds nothing. A press and release in one frame
// set both edges and leave the button up.
void Input::padButton(Pad& pad, PadButton button, bool down) {
    bool& held = pad.held[index(button)];
    if (held == down)
        return;
    held = down;
    (down ? padDown_ : padUp_)[index(button)] = true;
}

// The direction the d-pad (first) or the stick holds steps as it comes, then repeats while
// held. A press let go within the frame still steps once.
void Input::updateSteps() {
    std::optional<PadButton> now;
    for (PadButton d : kDirections) {
        if (!now && getPadButton(d))
            now = d;
    }
    if (!now)
        now = padStickDirection();
    // A tap that began and ended within this frame is no longer held; only its press edge still
    // shows it.
    for (PadButton d : kDirections) {
        if (!now && padDown_[index(d)])
            now = d;
    }
    stepNow_ = false;
    // A new direction, or a fresh press of the same one, steps at once and restarts the delay;
    // without the second test, a release and press within one frame would pass for holding.
    // Letting go also lands here, with no step, so that the next press counts as new.
    if (now != stepping_ || (now && padDown_[index(*now)])) {
        stepping_ = now;
        stepNow_ = now.has_value();
        stepWait_ = kPadRepeatDelay;
    } else if (now) {
        stepWait_ -= world_.time().unscaledDeltaTime();
        if (stepWait_ <= 0) {
            stepNow_ = true;
            // Adding keeps the overshoot: if the wait stood at -0.01 and the interval were 0.1,
            // the next wait would be 0.09, so the average rate holds. At most one step comes per
            // frame.
            stepWait_ += kPadRepeatEvery;
        }
    }
}

bool Input::getKey(KeyCode key) const {
    return contains(keysHeld_, key);
}
bool Input::getKeyDown(KeyCode key) const {
    return contains(keysDown_, key);
}
bool Input::getKeyUp(KeyCode key) const {
    return contains(keysUp_, key);
}

Touch* Input::findTouch(int finger) {
    for (Touch& t : touches_) {
        if (t.fingerId == finger)
            return &t;
    }
    return nullptr;
}

void Input::beginFrame() {
    // Last frame's edges end; touches that ended are gone; the rest stand still until moved.
    std::fill(std::begin(buttonsDown_), std::end(buttonsDown_), false);
    std::fill(std::begin(buttonsUp_), std::end(buttonsUp_), false);
    keysDown_.clear();
    keysUp_.clear();
    wheel_ = 0;
    text_.clear();
    padDown_.fill(false);
    padUp_.fill(false);
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    onPoll.raise();
    std::vector<InputEvent> events = std::move(queue_);
    queue_.clear();
    for (const InputEvent& e : events)
        apply(e);
    updateSteps();
}

void Input::apply(const InputEvent& e) {
    using T = InputEvent::Type;
    auto touchDown = [&](int finger, Vec2 p) {
        // A finger put down again before its ended touch was dropped reuses that entry, so each
        // finger has one entry at most.
        if (Touch* t = findTouch(finger)) {
            t->deltaPosition += p - t->position;
            t->position = p;
            t->phase = TouchPhase::Began;
        } else {
            touches_.push_back({finger, p, {}, TouchPhase::Began});
        }
    };
    auto touchMove = [&](int finger, Vec2 p) {
        Touch* t = findTouch(finger);
        if (!t)
            return;
        // Moves within a frame add up: x going 10, 14, 20 gives a delta of 10.
        t->deltaPosition += p - t->position;
        t->position = p;
        // A touch that began this frame stays Began even if it moves, so the game does not miss
        // its start.
        if (t->phase != TouchPhase::Began)
            t->phase = TouchPhase::Moved;
    };
    auto touchUp = [&](int finger, Vec2 p) {
        Touch* t = findTouch(finger);
        if (!t)
            return;
        t->deltaPosition += p - t->position;
        t->position = p;
        // The entry stays for this frame so that the end can be seen; the next beginFrame() drops
        // it.
        t->phase = TouchPhase::Ended;
    };
    const bool button = e.button >= 0 && e.button < 3;
    switch (e.type) {
        case T::PointerMove:
            mouse_ = e.position;
            // The mouse plays finger 0, and only while button 0 is held; hovering makes no touch.
            if (mouseAsTouch_ && buttons_[0])
                touchMove(0, e.position);
            break;
        case T::PointerDown:
            mouse_ = e.position;
            if (button) {
                buttons_[e.button] = true;
                buttonsDown_[e.button] = true;
            }
            if (mouseAsTouch_ && e.button == 0)
                touchDown(0, e.position);
            break;
        case T::PointerUp:
            mouse_ = e.position;
            if (button) {
                buttons_[e.button] = false;
                buttonsUp_[e.button] = true;
            }
            if (mouseAsTouch_ && e.button == 0)
                touchUp(0, e.position);
            break;
        case T::Wheel:
            wheel_ += e.wheel;
            break;
        case T::TouchDown:
            touchDown(e.finger, e.position);
            break;
        case T::TouchMove:
            touchMove(e.finger, e.position);
            break;
        case T::TouchUp:
            touchUp(e.finger, e.position);
            break;
        case T::KeyDown:
            // Key repeats arrive as further KeyDown events; the held check keeps them from
            // counting as new presses.
            if (!contains(keysHeld_, e.key)) {
                keysHeld_.push_back(e.key);
                keysDown_.push_back(e.key);
            }
            break;
        case T::KeyUp:
            std::erase(keysHeld_, e.key);
            keysUp_.push_back(e.key);
            break;
        case T::Text:
            text_ += e.text;
            break;
        case T::PadAdded:
            if (!findPad(e.pad))
                pads_.push_back({e.pad, {}, {}});
            break;
        case T::PadRemoved:
            if (Pad* p = findPad(e.pad)) {
                // Releasing everything first gives the game release edges for buttons still held
                // when the pad went; padButton() skips those already up.
                for (std::size_t b = 0; b < kPadButtonCount; ++b)
                    padButton(*p, static_cast<PadButton>(b), false);
                const int id = e.pad;
                std::erase_if(pads_, [id](const Pad& q) { return q.id == id; });
            }
            break;
        case T::PadDown:
        case T::PadUp:
            if (Pad* p = findPad(e.pad))
                padButton(*p, e.padButton, e.type == T::PadDown);
            break;
        case T::PadStick:
            if (Pad* p = findPad(e.pad))
                p->stick = e.stick;
            break;
    }
}

}  // namespace ts
