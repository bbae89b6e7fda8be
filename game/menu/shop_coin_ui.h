#pragma once
// ShopCoinUI: the coin counter shown on every screen, and the enough-coin check every
// buying screen asks first. One lives for the whole app on its own canvas, above the
// screens of every scene: the first one awake registers as instance() and is kept across
// scene loads; a later copy destroys itself as it wakes.
//
// Every change of the balance replays a small jump of the figure (its position and
// rotation tweens, from the start).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts {
class Label;
}

namespace ts::game {

class ShopCoinUI : public Component {
public:
    static ShopCoinUI* instance() { return instance_.get(); }

    Ref<Label> lbCoin;     // the balance; carries the jump's position and rotation tweens
    Ref<GameObject> coin;  // the counter, shown or hidden as a whole

    // The balance covers `price`. When it does not, the purchase is simply not made.
    static bool CheckEnoughCoin(std::int32_t price);
    // Shows `amount` and replays the jump.
    void showCoin(std::int32_t amount);
    // Shows or hides the counter.
    void SetCoin(bool active);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    Event<std::int32_t>::Handle coinChange_ = 0;
    inline static AppSingleton<ShopCoinUI> instance_;
};

// Builds the counter at the top-right corner on its own canvas, kept across scene loads
// (a no-op returning the existing one when the world has one already).
ShopCoinUI* buildShopCoin(World& world);

}  // namespace ts::game
