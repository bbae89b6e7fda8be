#include "game/data/json_helper.h"

#include <limits>
#include <stdexcept>

namespace ts::game {
namespace {

// Member `key` of `object`; throws std::invalid_argument naming what is missing.
const Json* memberOf(const Json& object, const char* key) {
    if (!object.is_object())
        throw std::invalid_argument("not an object");
    const auto it = object.find(key);
    if (it == object.end())
        throw std::invalid_argument(std::string("no member \"") + key + "\"");
    return &*it;
}

}  // namespace

int32_t JsonHelper::int32Member(const Json& object, const char* key) {
    const Json* it = memberOf(object, key);
    // Integers only: a fraction or a number beyond 32 bits is not something the game wrote, and
    // nlohmann would otherwise truncate it silently.
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    const bool fits = it->is_number_unsigned()  ? it->get<uint64_t>() <= uint64_t{kMax}
                      : it->is_number_integer() ? it->get<int64_t>() >= kMin && it->get<int64_t>() <= kMax
                                                : false;
    if (!fits)
        throw std::invalid_argument(std::string("\"") + key + "\" is not a 32-bit integer");
    return static_cast<int32_t>(it->get<int64_t>());
}

int64_t JsonHelper::int64Member(const Json& object, const char* key) {
    const Json* it = memberOf(object, key);
    // Integers only, as for 32 bits: a float beyond the range would not even convert.
    const bool fits = it->is_number_unsigned()
                          ? it->get<uint64_t>() <= uint64_t{std::numeric_limits<int64_t>::max()}
                          : it->is_number_integer();
    if (!fits)
        throw std::invalid_argument(std::string("\"") + key + "\" is not a 64-bit integer");
    return it->get<int64_t>();
}

const Json* JsonHelper::itemsOf(const Json& root, std::string_view what) {
    if (root.is_object()) {
        const auto it = root.find("Items");
        if (it != root.end() && it->is_array())
            return &*it;
    }
    log::warn(what, ": not a list (expected an object whose member \"Items\" is an array)");
    return nullptr;
}

}  // namespace ts::game
