#include "engine/platform/open_link.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/net/fetch.h"

namespace ts {
namespace {

LinkHandler& handlerOverride() {
    static LinkHandler handler;
    return handler;
}

}  // namespace

void setLinkHandler(LinkHandler handler) {
    handlerOverride() = std::move(handler);
}

bool openWebLink(std::string_view address, std::string_view what) {
    if (address.empty()) {
        log::info(what, " requested (no address is set up for it)");
        return false;
    }
    if (!isWebAddress(address)) {
        log::warn(what, " requested (its address is not an http(s) address; not opened)");
        return false;
    }
    const std::string link(address);
    if (const LinkHandler& handler = handlerOverride()) {
        if (handler(link))
            return true;
        log::info(what, " requested (the link handler did not take it)");
        return false;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        log::info(what, " requested (no window to open it from)");
        return false;
    }
    if (SDL_OpenURL(link.c_str()) != 0) {
        // SDL's error text may quote the address, so it stays out of the line.
        log::info(what, " requested (the system's link handler failed)");
        return false;
    }
    return true;
}

}  // namespace ts
