#include "game/menu/shop_coin_ui.h"

#include "engine/core/game_object.h"
#include "game/data/player_persistent_data.h"

namespace ts::game {

void ShopCoinUI::awake() {
    if (!instance_) instance_ = this;
}

bool ShopCoinUI::CheckEnoughCoin(std::int32_t price) const {
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    return player && player->Coin() >= price;
}

void ShopCoinUI::showCoin(std::int32_t) {}

void ShopCoinUI::SetCoin(bool active) { gameObject().setActive(active); }

}  // namespace ts::game
