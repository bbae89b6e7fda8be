/*
 * Converts shop types to and from their saved names through one table, so both directions agree,
 * and builds item strings on those same names.
 */
#include "game/data/shop_type.h"

#include <array>

namespace ts::game {

namespace {

// In value order: index = enumeration value.
constexpr std::array<std::string_view, 7> kNames = {"DOLL", "VEHICLE", "KIT", "PROP",
                                                    "COIN", "LEVEL",   "NONE"};

}  // namespace

std::string_view toString(SHOP_TYPE type) {
    const auto index = static_cast<size_t>(type);
    // A negative value becomes a huge size_t, so this one comparison rejects both ends.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<SHOP_TYPE> shopTypeFromString(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return static_cast<SHOP_TYPE>(i);
    }
    return std::nullopt;
}

std::string itemString(SHOP_TYPE type, int32_t id) {
    return std::string(toString(type)) + std::to_string(id);
}

}  // namespace ts::game
