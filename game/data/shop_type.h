#pragma once
// SHOP_TYPE: the kinds of things the shop sells, and the item strings that name them.
//
// An item string is the upper-case member name followed by the item's id in decimal, with no
// separator: "DOLL0", "VEHICLE6", "LEVEL40". Dolls, vehicles, kits and props use their catalogue id,
// levels their level id. The owned-items list is these strings joined by "-", so the text of a
// member name is part of the saved data and must never change.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ts::game {

enum class SHOP_TYPE : int32_t { DOLL = 0, VEHICLE = 1, KIT = 2, PROP = 3, COIN = 4, LEVEL = 5, NONE = 6 };

// The member name ("DOLL" …); empty for a value outside the enumeration.
std::string_view toString(SHOP_TYPE type);
// The member of that exact (case-sensitive) name.
std::optional<SHOP_TYPE> shopTypeFromString(std::string_view name);

// "DOLL" + "3" → "DOLL3". Id -1 means "no item" (no vehicle, no kit): such an item always counts as
// owned and is never stored.
std::string itemString(SHOP_TYPE type, int32_t id);

}  // namespace ts::game
