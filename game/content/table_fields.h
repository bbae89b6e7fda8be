#pragma once
// The strict reading of a content table's JSON: each helper checks one field and throws BadField,
// naming where it is ("missions[2].tiers[1].reward") and what is wrong, so a loader reports a
// designer's typo as one line and never turns it into a default.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/store/json.h"

namespace ts::game::table {

struct BadField : std::runtime_error {
    BadField(const std::string& field, const std::string& problem)
        : std::runtime_error(field + ": " + problem) {}
};

// `j` is an object holding no member but `keys`.
void onlyKeys(const Json& j, const std::string& where, std::initializer_list<const char*> keys);
// Member `key` of `j`, which must be there.
const Json& need(const Json& j, const std::string& where, const char* key);
// A finite number from lo to hi.
float number(const Json& j, const std::string& where, float lo, float hi);
// A whole number from lo to hi.
std::int32_t integer(const Json& j, const std::string& where, std::int32_t lo, std::int32_t hi);

}  // namespace ts::game::table
