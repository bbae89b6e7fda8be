#pragma once
// What the desktop itself says of a window, where SDL's word is not enough. SDL takes a
// fullscreen request as done the moment it is made: it reports the new size at once, and
// on X11 with no window manager to carry the request out, the window keeps its size while
// SDL goes on reporting the full screen. The window layer asks here for the truth.
#include <optional>

struct SDL_Window;

namespace ts {

struct NativeWindowInfo {
    struct Size {
        int width = 0, height = 0;  // window points, as SDL_GetWindowSize counts them
    };
    // The size the window really has on the screen; none where the platform cannot say.
    std::optional<Size> size;
    // Whether a window manager runs to carry out fullscreen and resize requests.
    bool managed = true;
};

// Asks the platform (X11); elsewhere nothing is known beyond SDL's word.
NativeWindowInfo nativeWindowInfo(SDL_Window* window);

}  // namespace ts
