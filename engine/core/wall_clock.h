#pragma once
// WallClock: the date and time of day the game's daily things go by (the login calendar, the
// day's missions, the free spin, the online gift, the bank). It reads the system clock, moved by
// an offset that tests, scripted sessions ("clock SECONDS") and the random-input run set, so a
// day can pass in a second; nothing else in the game reads the system's date.
//
// Reached as world.system<WallClock>(). Times are whole seconds since the Unix epoch; `local()`
// breaks one down in the machine's time zone.
#include <cstdint>

#include "engine/core/world.h"

namespace ts {

class WallClock : public System {
public:
    struct Date {
        int year = 1970, month = 1, day = 1;  // month 1–12, day 1–31
        int hour = 0, minute = 0, second = 0;
        int weekday = 4;  // 0 Sunday … 6 Saturday
        int yearDay = 0;  // 0–365
    };

    explicit WallClock(World&) {}

    // Now, seconds since the epoch: the system clock plus the offset, or the frozen moment.
    std::int64_t now() const;
    Date local() const { return localOf(now()); }
    static Date localOf(std::int64_t unixSeconds);

    // The clock runs on from `unixSeconds`.
    void set(std::int64_t unixSeconds);
    // The clock jumps ahead (or, negative, back) by `seconds` and runs on.
    void advance(std::int64_t seconds);
    // The clock stands still at `unixSeconds` until advanced, set or released (for tests).
    void freeze(std::int64_t unixSeconds);
    // Back to the system's time.
    void reset();

private:
    static std::int64_t systemNow();
    std::int64_t offset_ = 0;
    bool frozen_ = false;
    std::int64_t frozenAt_ = 0;
};

}  // namespace ts
