#include "engine/input/input.h"

#include <SDL2/SDL_keyboard.h>

#include <algorithm>

namespace ts {

KeyCode keyFromName(const std::string& name) {
    const SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
    return k == SDLK_UNKNOWN ? 0 : static_cast<KeyCode>(k);
}

Input::Input(World& world) {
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
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<InputEvent> events = std::move(queue_);
    queue_.clear();
    for (const InputEvent& e : events)
        apply(e);
}

void Input::apply(const InputEvent& e) {
    using T = InputEvent::Type;
    auto touchDown = [&](int finger, Vec2 p) {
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
        t->deltaPosition += p - t->position;
        t->position = p;
        if (t->phase != TouchPhase::Began)
            t->phase = TouchPhase::Moved;
    };
    auto touchUp = [&](int finger, Vec2 p) {
        Touch* t = findTouch(finger);
        if (!t)
            return;
        t->deltaPosition += p - t->position;
        t->position = p;
        t->phase = TouchPhase::Ended;
    };
    const bool button = e.button >= 0 && e.button < 3;
    switch (e.type) {
        case T::PointerMove:
            mouse_ = e.position;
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
    }
}

}  // namespace ts
