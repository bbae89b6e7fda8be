#pragma once
// Opening a link in the system's browser (or store app). Only http(s) addresses are opened: a link
// that comes from outside (remote configuration, a deployment file) must not run a program or open
// a local file. The address is never logged; `what` names the link in the log lines.
#include <string_view>

namespace ts {

enum class LinkOpened {
    Opened,         // handed to the system's link handler
    NotWebAddress,  // refused: not an http(s) address
    Headless,       // no window to open it from: only logged
    Failed,         // the system's handler refused it
};

// Opens `address` unless it is not a web address; headless it only logs that `what` was requested.
LinkOpened openLink(std::string_view address, bool headless, std::string_view what);

}  // namespace ts
