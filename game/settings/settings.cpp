/*
 * Checks the settings on their way into and out of the preferences. Both directions share the same
 * tests, so a change to the accepted values applies to reading and writing alike.
 */
#include "game/settings/settings.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace ts::game::settings {
namespace {

constexpr std::array<std::string_view, 6> kLanguages{"en", "ru", "de", "es", "it", "zh"};

bool allowed(const IntSetting& s, int value) {
    if (value < s.min || value > s.max)
        return false;
    // The UI scale moves in three steps.
    return std::strcmp(s.key, kUiScale.key) != 0 || value == 100 || value == 125 || value == 150;
}

}  // namespace

int read(const Prefs& prefs, const IntSetting& s) {
    const int value = prefs.getInt(s.key, s.def);
    return allowed(s, value) ? value : s.def;
}

// Clamping comes first: a volume of 120 is stored as 100. A UI scale of 110 is in range but not a
// step, so the default, 100, is stored.
void write(Prefs& prefs, const IntSetting& s, int value) {
    value = std::clamp(value, s.min, s.max);
    prefs.setInt(s.key, allowed(s, value) ? value : s.def);
}

std::string language(const Prefs& prefs) {
    const std::string code = prefs.getString("settings.language", "");
    return std::find(kLanguages.begin(), kLanguages.end(), code) != kLanguages.end() ? code : std::string();
}

void setLanguage(Prefs& prefs, std::string_view code) {
    const bool known = std::find(kLanguages.begin(), kLanguages.end(), code) != kLanguages.end();
    prefs.setString("settings.language", known ? std::string(code) : std::string());
}

}  // namespace ts::game::settings
