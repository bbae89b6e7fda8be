/*
 * Gives the time in whole seconds, either the system clock plus an offset or a fixed moment while
 * frozen, and splits a moment into local date parts.
 */
#include "engine/core/wall_clock.h"

#include <chrono>
#include <ctime>

namespace ts {

std::int64_t WallClock::systemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t WallClock::now() const {
    return frozen_ ? frozenAt_ : systemNow() + offset_;
}

WallClock::Date WallClock::localOf(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // A time that cannot be converted gives the default Date, 1 January 1970.
    if (!localtime_r(&t, &tm))
        return {};
    Date d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.weekday = tm.tm_wday;
    d.yearDay = tm.tm_yday;
    return d;
}

void WallClock::set(std::int64_t unixSeconds) {
    frozen_ = false;
    // With the system at 1000, set(1500) stores 500, so ten seconds later now() gives 1510.
    offset_ = unixSeconds - systemNow();
}

void WallClock::advance(std::int64_t seconds) {
    if (frozen_)
        frozenAt_ += seconds;
    else
        offset_ += seconds;
}

void WallClock::freeze(std::int64_t unixSeconds) {
    frozen_ = true;
    frozenAt_ = unixSeconds;
}

void WallClock::reset() {
    frozen_ = false;
    offset_ = 0;
}

}  // namespace ts
