/*
 * Checks that AppInfo::systemLanguage takes the language part of LC_ALL, else of LANG, and falls
 * back to "en" for the C locale or none.
 */
#include "engine/platform/app_info.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ts {
namespace {

TEST(AppInfo, SystemLanguageComesFromTheLocale) {
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"", "ru_RU.UTF-8", "ru"},
        {"de_DE", "ru_RU.UTF-8", "de"},
        {"", "zh_CN.UTF-8", "zh"},
        {"", "C.UTF-8", "en"},
        {"", "", "en"},
    };
    for (const Case& c : cases) {
        setenv("LC_ALL", c.lcAll, 1);
        // Values inherited from the machine running the tests could otherwise sway the result.
        unsetenv("LC_MESSAGES");
        unsetenv("LANGUAGE");
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(AppInfo::systemLanguage(), c.expected) << c.lcAll << " / " << c.lang;
    }
    unsetenv("LC_ALL");
}

}  // namespace
}  // namespace ts
