#pragma once
// ShopCoinUI: the coin counter shown on every screen, and the enough-coin check every
// buying screen asks first. One lives for the whole app.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts::game {

class ShopCoinUI : public Component {
public:
    static ShopCoinUI* instance() { return instance_.get(); }

    // The balance covers `price`.
    bool CheckEnoughCoin(std::int32_t price) const;
    void showCoin(std::int32_t amount);
    // Shows or hides the counter.
    void SetCoin(bool active);

    void awake() override;

private:
    inline static Ref<ShopCoinUI> instance_;
};

}  // namespace ts::game
