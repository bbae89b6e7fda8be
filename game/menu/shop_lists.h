#pragma once
// What the shop's lists share: the catalogue pool of a kind of item, and clearing a list's rows.
#include "game/data/shop_type.h"
#include "game/run/game_flow_data.h"

namespace ts {
class GameObject;
class World;
}  // namespace ts

namespace ts::game {

// The doll, vehicle, kit or prop pool; nullptr for the other types.
const CataloguePool* poolOf(const GameFlowData& flow, SHOP_TYPE t);

// Destroys every row below `list`, last first. Destruction waits for the end of the frame, so
// the rows also leave the layout now: a list filled again in this frame lays out only its own.
void destroyRows(World& world, GameObject& list);

}  // namespace ts::game
