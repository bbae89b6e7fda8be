/*
 * Checks one JSON value at a time and throws BadField at the first that does not fit. The caller
 * builds the path text and passes it in `where`; the checks put it into the exception, adding the
 * member's name where a member is at fault.
 */
#include "game/content/table_fields.h"

#include <cmath>

namespace ts::game::table {
namespace {

// Whole bounds print without decimals, so 0 and 0.5 give "(0 to 0.500000)".
std::string rangeOf(double lo, double hi) {
    const auto text = [](double v) {
        return v == std::floor(v) ? std::to_string(static_cast<long long>(v)) : std::to_string(v);
    };
    return "is out of range (" + text(lo) + " to " + text(hi) + ")";
}

}  // namespace

void onlyKeys(const Json& j, const std::string& where, std::initializer_list<const char*> keys) {
    if (!j.is_object())
        throw BadField(where, "is not an object");
    // Extra members are refused but absent ones pass; need() is what insists on presence.
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* k : keys)
            known = known || key == k;
        if (!known)
            throw BadField(where + "." + key, "is not a field of it");
    }
}

const Json& need(const Json& j, const std::string& where, const char* key) {
    if (!j.contains(key))
        throw BadField(where + "." + key, "is missing");
    // The reference points into `j`, so `j` must outlive it.
    return j.at(key);
}

float number(const Json& j, const std::string& where, float lo, float hi) {
    if (!j.is_number())
        throw BadField(where, "is not a number");
    const double v = j.get<double>();
    if (!std::isfinite(v) || v < lo || v > hi)
        throw BadField(where, rangeOf(lo, hi));
    return static_cast<float>(v);
}

std::int32_t integer(const Json& j, const std::string& where, std::int32_t lo, std::int32_t hi) {
    if (!j.is_number_integer())
        throw BadField(where, "is not a whole number");
    // Read wide, so that 3000000000 fails the range check instead of wrapping in the cast.
    const auto v = j.get<long long>();
    if (v < lo || v > hi)
        throw BadField(where, rangeOf(lo, hi));
    return static_cast<std::int32_t>(v);
}

}  // namespace ts::game::table
