/*
 * Shows the coin balance and keeps it current by listening to the player data's coin event. awake
 * claims the shared instance, start shows the balance and subscribes, and onDestroy undoes both.
 * Each shown amount goes through showCoin, which also restarts the two tweens that buildShopCoin
 * put on the label.
 */
#include "game/menu/shop_coin_ui.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/shop_art.h"
#include "game/ui/ui_kit.h"

namespace ts::game {

void ShopCoinUI::awake() {
    instance_.claim(this);
}

void ShopCoinUI::start() {
    // A copy that did not get the instance stops here, so it never subscribes.
    if (instance_.get() != this)
        return;
    PlayerPersistentData* player = PlayerPersistentData::instance(world());
    if (!player)
        return;
    // Shows the present balance first; the subscription below takes care of later changes.
    showCoin(player->Coin());
    Ref<ShopCoinUI> self = this;
    coinChange_ = player->OnCoinChange.subscribe([self](std::int32_t amount) {
        if (ShopCoinUI* c = self.get())
            c->showCoin(amount);
    });
}

void ShopCoinUI::onDestroy() {
    // A handle of 0 means start never subscribed, for example because there was no player data.
    if (PlayerPersistentData* player = PlayerPersistentData::instance(); player && coinChange_ != 0) {
        player->OnCoinChange.unsubscribe(coinChange_);
    }
    coinChange_ = 0;
    instance_.release(this);
}

bool ShopCoinUI::CheckEnoughCoin(std::int32_t price) {
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    // An exact balance is enough: 100 coins cover a price of 100, 99 do not. Without player data
    // the answer is false.
    return player && player->Coin() >= price;
}

void ShopCoinUI::showCoin(std::int32_t amount) {
    Label* label = lbCoin.get();
    if (!label)
        return;
    label->setText(std::to_string(amount));
    GameObject& go = label->gameObject();
    for (Tweener* jump : {static_cast<Tweener*>(go.getComponent<TweenPosition>()),
                          static_cast<Tweener*>(go.getComponent<TweenRotation>())}) {
        if (!jump)
            continue;
        // Rewinding first makes a second change during a jump start the jump again from its top. A
        // label without one of the tweens still shows the amount.
        jump->resetToBeginning();
        jump->playForward();
    }
}

void ShopCoinUI::SetCoin(bool active) {
    if (GameObject* c = coin.get())
        c->setActive(active);
}

ShopCoinUI* buildShopCoin(World& world) {
    if (ShopCoinUI* existing = world.findObjectOfType<ShopCoinUI>(true))
        return existing;
    registerShopArt();
    GameObject* root = world.createObject("ShopCoinUI");
    Canvas* canvas = root->addComponent<Canvas>();
    canvas->setSortingOrder(50);  // above every scene's screens, below the purchase confirmation
    ShopCoinUI* counter = root->addComponent<ShopCoinUI>();

    UISprite* pill =
        ui::widget<UISprite>(world, root, "coin", {1728, 64}, {300, 84}, "ui/pill", UISprite::Type::Sliced);
    pill->setColor(ui::kPill);
    // The icon's centre lies 12 inside the pill's left edge at -150, so the 100-wide coin sticks
    // out by 38.
    ui::widget<UISprite>(world, &pill->gameObject(), "coinIcon", {-138, 0}, {100, 100}, "shop/coin");
    constexpr Vec3 kRest{22, -2, 0};
    Label* lb = ui::caption(world, &pill->gameObject(), "lbCoin", {kRest.x, kRest.y}, {}, 48, "0");
    // The jump: up a little and tilted, back down to rest.
    for (Tweener* jump : std::initializer_list<Tweener*>{
             lb->gameObject().addComponent<TweenPosition>(kRest + Vec3{0, -22, 0}, kRest),
             lb->gameObject().addComponent<TweenRotation>(12.0f, 0.0f)}) {
        jump->setDuration(0.35f);
        jump->setCurve(TweenCurve::EaseOut);
    }
    counter->lbCoin = lb;
    counter->coin = &pill->gameObject();
    world.dontDestroyOnLoad(root);
    return counter;
}

}  // namespace ts::game
