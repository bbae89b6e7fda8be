// The desktop window on SDL's display-less driver: SDL there, as on a bare X server, takes
// a fullscreen request as done at once and reports the display's size while nothing else
// changes, so the window's own word on its size (here a stand-in) is what the layout follows.
#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"

namespace ts {
namespace {

struct DummyWindow {
    World world{1};
    std::unique_ptr<Window> window;

    DummyWindow() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string why;
        window = Window::open(world, 1280, 720, "test", why);
        unsetenv("SDL_VIDEODRIVER");
    }
    Vec2 screen() { return world.system<Input>().screenSize(); }
    Vec2 sdlSize() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window->sdlWindow(), &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    bool fullscreen() const { return SDL_GetWindowFlags(window->sdlWindow()) & SDL_WINDOW_FULLSCREEN; }
    // Where the canvas's bottom-right corner lands on the screen.
    Vec2 canvasCorner() { return Canvas::canvasToScreen({Canvas::kWidth, Canvas::kHeight}, screen()); }
};

TEST(Window, TheLayoutFollowsEverySizeChange) {
    DummyWindow d;
    ASSERT_NE(d.window, nullptr);
    EXPECT_EQ(d.screen(), Vec2(1280, 720));
    for (const Vec2 size : {Vec2(1600, 900), Vec2(800, 800), Vec2(1280, 720)}) {
        SDL_SetWindowSize(d.window->sdlWindow(), static_cast<int>(size.x), static_cast<int>(size.y));
        d.window->frame(true);
        EXPECT_EQ(d.screen(), size);
        EXPECT_EQ(d.world.system<Renderer>().device()->width(), static_cast<int>(size.x));
    }
    EXPECT_EQ(d.canvasCorner(), Vec2(1280, 0));
}

TEST(Window, AFullscreenThatTookIsLaidOutForTheFullScreen) {
    DummyWindow d;
    ASSERT_NE(d.window, nullptr);
    SDL_DisplayMode mode;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
    // Nothing is known beyond SDL's word (as with a window manager that carries requests out).
    d.window->toggleFullscreen();
    d.window->frame(true);
    EXPECT_TRUE(d.fullscreen());
    EXPECT_EQ(d.screen(), Vec2(static_cast<float>(mode.w), static_cast<float>(mode.h)));
}

TEST(Window, AFullscreenThatDidNotTakeKeepsTheWindowAndItsLayout) {
    DummyWindow d;
    ASSERT_NE(d.window, nullptr);
    // No window manager: the window keeps its size whatever SDL was asked.
    d.window->setNativeInfo([] { return NativeWindowInfo{NativeWindowInfo::Size{1280, 720}, false}; });
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        d.window->toggleFullscreen();
        d.window->frame(true);  // SDL's size-change events for the request arrive
        EXPECT_FALSE(d.fullscreen());
        EXPECT_EQ(d.sdlSize(), Vec2(1280, 720));
        EXPECT_EQ(d.screen(), Vec2(1280, 720));
        EXPECT_EQ(d.canvasCorner(), Vec2(1280, 0));
    }
}

TEST(Window, TheGameStandsStillWhileTheWindowIsAway) {
    DummyWindow d;
    ASSERT_NE(d.window, nullptr);
    auto send = [&](SDL_WindowEventID event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(event);
        e.window.windowID = SDL_GetWindowID(d.window->sdlWindow());
        SDL_PushEvent(&e);
        d.window->frame(true);
    };
    struct Step {
        SDL_WindowEventID event;
        bool away;
    };
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true},    {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_MINIMIZED, true},     {SDL_WINDOWEVENT_FOCUS_LOST, true},
        {SDL_WINDOWEVENT_RESTORED, true},  // still without the focus
        {SDL_WINDOWEVENT_FOCUS_GAINED, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.event);
        const double before = d.world.time().time();
        send(step.event);
        EXPECT_EQ(d.window->away(), step.away);
        EXPECT_EQ(d.world.time().gameTimeHeld(), step.away);
        d.window->frame(true);
        EXPECT_EQ(d.world.time().time() > before, !step.away);
    }
    // Turned off (a scripted session), an unfocused window plays on.
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    d.window->setHoldWhenAway(false);
    EXPECT_FALSE(d.world.time().gameTimeHeld());
}

}  // namespace
}  // namespace ts
