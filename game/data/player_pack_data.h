#pragma once
// PlayerPackData: one saved quick-equip loadout — which doll, vehicle and kit a slot brings back.
// Saved as a list in "/PlayerPack.json" through JsonHelper, members in this order:
//   {"packId":0,"dollId":3,"vehicleId":-1,"kitId":2}
#include <cstdint>

#include "engine/store/json.h"

namespace ts::game {

struct PlayerPackData {
    int32_t packId = 0;      // the quick-equip slot; at most one loadout per slot is saved
    int32_t dollId = 0;      // catalogue id of the doll
    int32_t vehicleId = -1;  // catalogue id of the vehicle, -1 none
    int32_t kitId = -1;      // catalogue id of the kit, -1 none

    bool operator==(const PlayerPackData&) const = default;
};

void to_json(Json& json, const PlayerPackData& pack);
// Throws std::invalid_argument when a member is missing or not a 32-bit integer.
void from_json(const Json& json, PlayerPackData& pack);

}  // namespace ts::game
