#pragma once
// IngameShopUI: the in-run item lists (dolls, vehicles, kits, props). The run
// controller opens one from its choice buttons, a prop placer from a tap.
#include "engine/core/component.h"
#include "game/data/shop_type.h"

namespace ts::game {

class PropPlacer;

class IngameShopUI : public Component {
public:
    void showList(SHOP_TYPE t, PropPlacer* placerProccessing);
    void hide();
};

// Builds the list dialog under `canvasRoot` (an object below the HUD's Canvas) and
// returns its controller.
IngameShopUI* buildIngameShop(World& world, GameObject* canvasRoot);

}  // namespace ts::game
