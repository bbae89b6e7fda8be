/*
 * Gates a link before the system's handler gets it. The address check comes first, so a bad
 * address is reported as such even in a headless run.
 */
#include "engine/platform/open_link.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/log.h"
#include "engine/net/fetch.h"

namespace ts {

LinkOpened openLink(std::string_view address, bool headless, std::string_view what) {
    if (!isWebAddress(address)) {
        log::warn(what, " is not an http(s) address; not opened");
        return LinkOpened::NotWebAddress;
    }
    if (headless) {
        log::info(what, " was requested (no window to open it from)");
        return LinkOpened::Headless;
    }
    // The copy gives SDL a terminated string, which a string_view does not promise.
    if (SDL_OpenURL(std::string(address).c_str()) != 0) {
        log::warn(what, " was requested, but the system could not open it: ", SDL_GetError());
        return LinkOpened::Failed;
    }
    return LinkOpened::Opened;
}

}  // namespace ts
