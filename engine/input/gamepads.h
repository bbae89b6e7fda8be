#pragma once
// Gamepads: game controllers through SDL's game-controller API. Once open() has started
// SDL's controller support (it needs no video), every controller plugged in, before the
// game starts or while it plays, is opened and fed to Input as pad events: plugged in and
// out, buttons down and up, and the left stick. In a window the window hands its
// controller events here; headless (and for anything the window has not taken) the
// controllers are polled as each frame begins, so events reach Input in the same frame
// either way.
//
// VirtualPad is a controller of our own through SDL's virtual joystick: scripted sessions,
// the monkey and tests plug it in and press its buttons, and its events come the way a real
// controller's do.
#include <map>

#include "engine/core/world.h"
#include "engine/input/input.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Joystick;

namespace ts {

class Gamepads : public System {
public:
    explicit Gamepads(World& world);
    ~Gamepads() override;

    // Starts SDL's controller support; false (and one log line) where it cannot start, and
    // then the game plays without controllers. Repeated calls do nothing more.
    bool open();
    bool isOpen() const { return open_; }
    // A controller event from SDL's queue: fed to Input; true when it was one.
    bool handle(const SDL_Event& event);
    // Takes the controller events waiting in SDL's queue (leaving every other event there).
    void poll();
    // Controllers open now.
    int count() const { return static_cast<int>(controllers_.size()); }

private:
    World& world_;
    bool open_ = false;
    int pollHandle_ = 0;
    std::map<int, _SDL_GameController*> controllers_;  // by SDL instance id
};

class VirtualPad {
public:
    // Plugs a virtual controller in (Gamepads must be open); plugged() says whether it took.
    VirtualPad();
    ~VirtualPad();  // unplugs it
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    void set(PadButton button, bool down);
    // The left stick, -1..1 each way (x right, y down).
    void setStick(Vec2 stick);

private:
    _SDL_Joystick* joystick_ = nullptr;
};

}  // namespace ts
