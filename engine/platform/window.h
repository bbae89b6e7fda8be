#pragma once
// Window: the game in a desktop window over SDL. Turns SDL's events into Input
// events (mouse and touch as pointer, wheel, keys, text; controllers through Gamepads), keeps the render
// device's output and the input's screen the size of the window in real pixels (sharp on high-DPI), toggles
// fullscreen on F11 and paces frames to 60 a second.
//
// The layout follows the size the window really has, taken afresh at every size change.
// A fullscreen request is never taken as done: where no window manager carries it out
// (a bare X server), SDL reports the full screen while the window keeps its size, and the
// window puts SDL right again and stays a window of the size it has.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/native_window.h"

struct SDL_Window;
union SDL_Event;

namespace ts {

class Window {
public:
    // Opens a resizable window and gives the world's Renderer its device; nullptr
    // when there is no display (the reason in `why`).
    static std::unique_ptr<Window> open(World& world, int width, int height, const std::string& title,
                                        std::string& why);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles pending events; false once the player has closed the window.
    bool pumpEvents();
    // One paced frame: events, then world.frame(realDelta), then waits out the rest
    // of the 1/60 s. With fixedStep the frame counts exactly 1/60 s (scripts).
    bool frame(bool fixedStep = false);

    bool closed() const { return closed_; }

    // F11: fullscreen on the window's display, or back to a window.
    void toggleFullscreen();
    // Where the desktop's own word on the window comes from (nativeWindowInfo by default).
    void setNativeInfo(std::function<NativeWindowInfo()> ask) { nativeInfo_ = std::move(ask); }
    SDL_Window* sdlWindow() const { return window_; }
    // Like a phone app sent to the background, the game stands still (game time held, see
    // GameTimeHold) while the window has lost the keyboard focus or is minimised. On by
    // default; scripted sessions and the demo turn it off, so they never wait on the desktop.
    void setHoldWhenAway(bool hold);
    bool away() const { return awayHold_.held(); }

private:
    Window(World& world, SDL_Window* window);
    void handle(const SDL_Event& e);
    void syncSize();
    int fingerId(std::int64_t sdlFinger);

    World& world_;
    SDL_Window* window_ = nullptr;
    bool closed_ = false;
    std::uint64_t lastCounter_ = 0;
    float pixelScaleX_ = 1, pixelScaleY_ = 1;  // output pixels per window point
    int outputW_ = 0, outputH_ = 0;
    std::map<std::int64_t, int> fingers_;
    int nextFinger_ = 1;  // 0 is the mouse
    std::function<NativeWindowInfo()> nativeInfo_;
    bool holdWhenAway_ = true;
    bool unfocused_ = false, minimised_ = false;  // as the window's last events said
    GameTimeHold awayHold_;                       // up while away (unfocused or minimised)
    void settleAway();
};

}  // namespace ts
