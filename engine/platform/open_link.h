#pragma once
// Opening a web page in the system's link handler (the browser, or the store app for a store
// page). Only an http:// or https:// address is ever handed over: a link that came from a file or
// from a server could otherwise start any program the system ties to its scheme. The address is
// never logged (it says where a build reports to).
#include <functional>
#include <string>
#include <string_view>

namespace ts {

// Opens `address` when it is an http(s) address and a window is up (SDL's video is running), and
// returns true once the system's handler took it. Otherwise — headless, an empty or other
// address, or a handler that refused — it logs one line, "<what> requested (…)" with the reason
// but not the address, and returns false.
bool openWebLink(std::string_view address, std::string_view what);

// Tests: what hands the address to the system instead of SDL (true when it took it); an empty
// function puts SDL back.
using LinkHandler = std::function<bool(const std::string& address)>;
void setLinkHandler(LinkHandler handler);

}  // namespace ts
