#pragma once
// The player's settings beyond the sound and slow-motion switches: each one a preference under
// "settings." + its name, read where it takes effect, so a change applies at once and survives a
// restart. A stored value outside its range (a tampered or older store) reads as its default.
#include <string>
#include <string_view>

#include "engine/store/prefs.h"

namespace ts::game::settings {

struct IntSetting {
    const char* key;
    int def;
    int min;
    int max;
};

inline constexpr IntSetting kSfxVolume{"settings.sfxVolume", 100, 0, 100};      // per cent
inline constexpr IntSetting kMusicVolume{"settings.musicVolume", 100, 0, 100};  // per cent
inline constexpr IntSetting kUiScale{"settings.uiScale", 100, 100, 150};        // 100, 125 or 150 per cent
inline constexpr IntSetting kGore{"settings.gore", 1, 0, 1};                    // 1: blood and bones shown
inline constexpr IntSetting kCameraShake{"settings.cameraShake", 1, 0, 1};      // 1: the camera shakes
inline constexpr IntSetting kHazardPattern{"settings.hazardPattern", 0, 0, 1};  // 1: hazards striped too

// The value stored for `s`, or its default when none is stored or the stored one is out of range
// (or, for the UI scale, not one of its three steps).
int read(const Prefs& prefs, const IntSetting& s);
// Stores `value` held to the setting's range.
void write(Prefs& prefs, const IntSetting& s, int value);

inline bool goreShown(const Prefs& prefs) {
    return read(prefs, kGore) == 1;
}
inline bool cameraShakes(const Prefs& prefs) {
    return read(prefs, kCameraShake) == 1;
}
inline bool hazardPatterns(const Prefs& prefs) {
    return read(prefs, kHazardPattern) == 1;
}
// The UI scale as a factor: 1, 1.25 or 1.5.
inline float uiScale(const Prefs& prefs) {
    return static_cast<float>(read(prefs, kUiScale)) / 100.0f;
}

// The language chosen in the settings ("settings.language": en, ru, de, es, it, zh), or "" for
// the system's. An unknown code reads as "".
std::string language(const Prefs& prefs);
void setLanguage(Prefs& prefs, std::string_view code);

}  // namespace ts::game::settings
