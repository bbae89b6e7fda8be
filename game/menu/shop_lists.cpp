/*
 * Empties a list by hiding each row before queuing its destruction, passing over rows already
 * being destroyed when it is cleared again.
 */
#include "game/menu/shop_lists.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace ts::game {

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
