/*
 * Asks the X server itself for a window's size and for a running window manager, through the
 * connection SDL already holds. Built without X11, or run on another video driver, it hands back
 * the defaults: no size, and managed.
 */
#include "engine/platform/native_window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#if defined(TS_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define TS_NATIVE_X11 1
#endif

namespace ts {

#ifdef TS_NATIVE_X11
namespace {

// A window manager that follows the desktop conventions names its window on the root window.
bool windowManagerRuns(Display* display) {
    // True only looks the atom up: None means no client has named it on this server, so no manager
    // has set the property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data);
    const bool named = status == Success && data && count > 0;
    // Xlib allocates the buffer even for an empty property, so it is freed whatever the count.
    if (data)
        XFree(data);
    return named;
}

}  // namespace
#endif

NativeWindowInfo nativeWindowInfo(SDL_Window* window) {
    NativeWindowInfo info;
#ifdef TS_NATIVE_X11
    SDL_SysWMinfo wm;
    // SDL checks this version before it fills the rest.
    SDL_VERSION(&wm.version);
    if (!window || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11)
        return info;
    Display* display = wm.info.x11.display;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, wm.info.x11.window, &attributes))
        info.size = NativeWindowInfo::Size{attributes.width, attributes.height};
    info.managed = windowManagerRuns(display);
#else
    (void)window;
#endif
    return info;
}

}  // namespace ts
