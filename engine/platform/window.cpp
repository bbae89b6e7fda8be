#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/input/gamepads.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/text_input.h"

namespace ts {

std::unique_ptr<Window> Window::open(World& world, int width, int height, const std::string& title,
                                     std::string& why) {
    // Fingers and the mouse stay apart: the game maps both itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // With no display SDL falls back on drivers that draw nowhere; a window there would run
    // unseen. They count as no display unless asked for by name (SDL_VIDEODRIVER).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && std::strcmp(asked, driver) == 0)) {
        why = std::string("only the '") + driver + "' video driver is available";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    auto device = RenderDevice::createForWindow(w);
    if (!device) {
        why = "no renderer for the window";
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    world.system<Renderer>().setDevice(std::move(device));
    SDL_StopTextInput();  // until a text field is selected
    std::unique_ptr<Window> window(new Window(world, w));
    window->syncSize();
    return window;
}

Window::Window(World& world, SDL_Window* window) : world_(world), window_(window) {
    lastCounter_ = SDL_GetPerformanceCounter();
}

Window::~Window() {
    world_.system<Renderer>().setDevice(nullptr);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::syncSize() {
    int winW = 0, winH = 0;
    SDL_GetWindowSize(window_, &winW, &winH);
    const NativeWindowInfo native = nativeInfo_ ? nativeInfo_() : nativeWindowInfo(window_);
    if (native.size && !native.managed && (native.size->width != winW || native.size->height != winH)) {
        // SDL counts a size nobody gave the window: a fullscreen request with no window
        // manager to carry it out. Back to a window, of the size it really has.
        log::warn("window: fullscreen did not take (no window manager); staying in a ", native.size->width,
                  "x", native.size->height, " window");
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)
            SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, native.size->width, native.size->height);
        SDL_GetWindowSize(window_, &winW, &winH);
    }
    // In output pixels, as the device draws them; asked of SDL rather than of the device,
    // which may follow its window only when its next frame begins.
    SDL_GetWindowSizeInPixels(window_, &outputW_, &outputH_);
    pixelScaleX_ = winW > 0 ? static_cast<float>(outputW_) / static_cast<float>(winW) : 1.0f;
    pixelScaleY_ = winH > 0 ? static_cast<float>(outputH_) / static_cast<float>(winH) : 1.0f;
    world_.system<Input>().setScreenSize({static_cast<float>(outputW_), static_cast<float>(outputH_)});
}

void Window::setHoldWhenAway(bool hold) {
    holdWhenAway_ = hold;
    settleAway();
}

void Window::settleAway() {
    const bool away = holdWhenAway_ && (unfocused_ || minimised_);
    if (away && !awayHold_.held()) {
        awayHold_ = GameTimeHold(world_.time());
    } else if (!away) {
        awayHold_.release();
    }
}

void Window::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The size it now has, whatever the request did; the size-change events that follow
    // look again.
    syncSize();
}

int Window::fingerId(std::int64_t sdlFinger) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end())
        return it->second;
    return fingers_[sdlFinger] = nextFinger_++;
}

void Window::handle(const SDL_Event& e) {
    Input& input = world_.system<Input>();
    // Window points → output pixels, origin bottom-left.
    auto screen = [&](float x, float y) {
        return Vec2{x * pixelScaleX_, static_cast<float>(outputH_) - y * pixelScaleY_};
    };
    auto buttonIndex = [](Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : (b == SDL_BUTTON_RIGHT ? 1 : 2); };
    InputEvent ev;
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    syncSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    unfocused_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    unfocused_ = false;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised_ = false;
                    break;
                default:
                    break;
            }
            settleAway();
            return;
        case SDL_MOUSEMOTION:
            ev.type = InputEvent::Type::PointerMove;
            ev.position = screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            ev.type =
                e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            ev.button = buttonIndex(e.button.button);
            ev.position = screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEWHEEL:
            ev.type = InputEvent::Type::Wheel;
            ev.wheel = e.wheel.preciseY;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            ev.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::TouchDown
                      : e.type == SDL_FINGERUP ? InputEvent::Type::TouchUp
                                               : InputEvent::Type::TouchMove;
            ev.finger = fingerId(e.tfinger.fingerId);
            // Finger positions are 0..1 across the window.
            ev.position = {e.tfinger.x * static_cast<float>(outputW_),
                           (1.0f - e.tfinger.y) * static_cast<float>(outputH_)};
            if (e.type == SDL_FINGERUP)
                fingers_.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
                toggleFullscreen();
            if (e.key.repeat)
                return;
            ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            ev.key = static_cast<KeyCode>(e.key.keysym.sym);
            break;
        case SDL_TEXTINPUT:
            ev.type = InputEvent::Type::Text;
            ev.text = e.text.text;
            break;
        default:
            // Controllers plugged in or out, their buttons and sticks.
            if (Gamepads* pads = world_.findSystem<Gamepads>())
                pads->handle(e);
            return;
    }
    input.feed(std::move(ev));
}

bool Window::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
    return !closed_;
}

bool Window::frame(bool fixedStep) {
    if (!pumpEvents())
        return false;
    const std::uint64_t freq = SDL_GetPerformanceFrequency();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double measured = static_cast<double>(now - lastCounter_) / static_cast<double>(freq);
    lastCounter_ = now;
    world_.frame(fixedStep ? 1.0 / 60.0 : measured);
    // Typed text (and the on-screen keyboard where there is one) only while a field is selected.
    const bool typing = TextInput::anyTextInputSelected(world_);
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (typing) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    // Pace to 60 frames a second: sleep most of what is left, spin the last bit.
    const double target = 1.0 / 60.0;
    for (;;) {
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
        if (spent >= target)
            break;
        if (target - spent > 0.002)
            SDL_Delay(static_cast<Uint32>((target - spent - 0.001) * 1000.0));
    }
    return !closed_;
}

}  // namespace ts
