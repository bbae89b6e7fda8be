// The calendar clock: frozen for tests, moved by offsets, broken down in the local time zone.
#include "engine/core/wall_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace ts {
namespace {

TEST(WallClock, FrozenMovedAndReleased) {
    World world;
    WallClock& clock = world.system<WallClock>();
    clock.freeze(1'000'000);
    EXPECT_EQ(clock.now(), 1'000'000);
    clock.advance(86'400);
    EXPECT_EQ(clock.now(), 1'086'400);
    clock.set(2'000'000);  // runs on from there
    EXPECT_GE(clock.now(), 2'000'000);
    EXPECT_LE(clock.now(), 2'000'005);
    clock.advance(-100);
    EXPECT_LE(clock.now(), 1'999'905);
    clock.reset();
    EXPECT_GT(clock.now(), 1'700'000'000);  // the system's time again
}

TEST(WallClock, BreaksAMomentDownInTheLocalZone) {
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    setenv("TZ", "UTC", 1);
    tzset();
    const WallClock::Date d = WallClock::localOf(1'766'620'800);  // 2025-12-25 00:00:00 UTC
    EXPECT_EQ(d.year, 2025);
    EXPECT_EQ(d.month, 12);
    EXPECT_EQ(d.day, 25);
    EXPECT_EQ(d.hour, 0);
    EXPECT_EQ(d.weekday, 4);  // a Thursday
    EXPECT_EQ(d.yearDay, 358);
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace ts
