/*
 * Pins what a setting reads as when the store holds a value it does not accept. Bad values are
 * planted by key straight into Prefs, past the settings' own write functions, then read back;
 * further checks go through those functions.
 */
#include "game/settings/settings.h"

#include <gtest/gtest.h>

#include "engine/store/prefs.h"
#include "tests/engine/store/test_support.h"

namespace ts::game::settings {
namespace {

TEST(Settings, StoredValuesOutOfRangeReadAsTheDefault) {
    store_test::TempFolder folder;
    Prefs prefs(folder / "prefs.sqlite");
    // Falling back is not clamping: a sound volume of -1 reads as 100, not 0. The UI scale is no
    // plain range either: 120 lies between 100 and 125, yet reads as 100.
    struct Case {
        const IntSetting& s;
        int stored;
        int read;
    } cases[] = {
        {kSfxVolume, 40, 40}, {kSfxVolume, -1, 100},  {kSfxVolume, 101, 100}, {kMusicVolume, 0, 0},
        {kUiScale, 125, 125}, {kUiScale, 120, 100},   {kUiScale, 200, 100},   {kGore, 0, 0},
        {kGore, 2, 1},        {kHazardPattern, 1, 1}, {kHazardPattern, 7, 0}, {kCameraShake, -4, 1},
    };
    for (const Case& c : cases) {
        prefs.setInt(c.s.key, c.stored);
        EXPECT_EQ(read(prefs, c.s), c.read) << c.s.key << " = " << c.stored;
    }
    write(prefs, kSfxVolume, 250);
    EXPECT_EQ(read(prefs, kSfxVolume), 100);
    write(prefs, kUiScale, 130);
    EXPECT_EQ(read(prefs, kUiScale), 100);
    EXPECT_FLOAT_EQ(uiScale(prefs), 1.0f);
}

TEST(Settings, LanguageIsOneOfTheSixOrTheSystems) {
    store_test::TempFolder folder;
    Prefs prefs(folder / "prefs.sqlite");
    EXPECT_EQ(language(prefs), "");
    setLanguage(prefs, "de");
    EXPECT_EQ(language(prefs), "de");
    setLanguage(prefs, "xx");
    EXPECT_EQ(language(prefs), "");
    prefs.setString("settings.language", "../../etc");
    EXPECT_EQ(language(prefs), "");
}

}  // namespace
}  // namespace ts::game::settings
