#pragma once
// AppInfo: what the running binary was started as, reached as world.system<AppInfo>():
// the language to show, whether it has a window, whether development shortcuts are on.
#include <string>

#include "engine/core/world.h"

namespace ts {

class AppInfo : public System {
public:
    explicit AppInfo(World&) : language(systemLanguage()) {}

    // Two-letter code ("en", "ru", "zh" …): the system's, or --lang.
    std::string language;
    // Whether --lang chose it: then it wins over the language stored in the settings.
    bool languageGiven = false;
    bool headless = true;
    bool dev = false;
    // Set by the game when it is done (the demo run has ended); the loop then exits.
    bool quitRequested = false;
    int exitCode = 0;

    // The system language from LC_ALL, LC_MESSAGES, LANG or LANGUAGE ("en" when unset or "C").
    static std::string systemLanguage();
};

}  // namespace ts
