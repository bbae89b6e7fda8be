#include "game/menu/shop_lists.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace ts::game {

const CataloguePool* poolOf(const GameFlowData& flow, SHOP_TYPE t) {
    switch (t) {
        case SHOP_TYPE::DOLL:
            return &flow.dollPoolPrefab;
        case SHOP_TYPE::VEHICLE:
            return &flow.vehiclePoolPrefab;
        case SHOP_TYPE::KIT:
            return &flow.kitPoolPrefab;
        case SHOP_TYPE::PROP:
            return &flow.propPoolPrefab;
        default:
            return nullptr;
    }
}

void destroyRows(World& world, GameObject& list) {
    const auto& rows = list.transform().children();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        GameObject* row = *it;
        if (row->destroying())
            continue;
        row->setActive(false);
        world.destroy(row);
    }
}

}  // namespace ts::game
