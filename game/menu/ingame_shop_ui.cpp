#include "game/menu/ingame_shop_ui.h"

#include "engine/core/world.h"

namespace ts::game {

void IngameShopUI::showList(SHOP_TYPE, PropPlacer*) {}
void IngameShopUI::hide() {}

IngameShopUI* buildIngameShop(World& world, GameObject* canvasRoot) {
    GameObject* go = world.createObject("ingameShopUI", canvasRoot);
    return go->addComponent<IngameShopUI>();
}

}  // namespace ts::game
