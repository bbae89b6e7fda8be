/*
 * Turns a loadout into a JSON object and back, one 32-bit member at a time; since reading fills
 * the target in place, a throw midway leaves the earlier members already overwritten.
 */
#include "game/data/player_pack_data.h"

#include "game/data/json_helper.h"

namespace ts::game {

void to_json(Json& json, const PlayerPackData& pack) {
    json = Json::object();
    json["packId"] = pack.packId;
    json["dollId"] = pack.dollId;
    json["vehicleId"] = pack.vehicleId;
    json["kitId"] = pack.kitId;
}

void from_json(const Json& json, PlayerPackData& pack) {
    pack.packId = JsonHelper::int32Member(json, "packId");
    pack.dollId = JsonHelper::int32Member(json, "dollId");
    pack.vehicleId = JsonHelper::int32Member(json, "vehicleId");
    pack.kitId = JsonHelper::int32Member(json, "kitId");
}

}  // namespace ts::game
