#pragma once
// ShopItemUI: one entry of an in-run item list — the item's picture, its name, its price
// tag and, while the item is not owned, the lock over it. A tap buys a locked item (after
// the confirmation) or hands an owned one to the run; dolls other than the plain stickman
// carry an information button.
//
// The price tag follows the balance while the row lives: red when the balance is short of
// the price, green when it covers it.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/data/shop_type.h"

namespace ts {
class Label;
class UISprite;
}  // namespace ts

namespace ts::game {

class IngameShopUI;

class ShopItemUI : public Component {
public:
    int id = 0;  // catalogue id; -1 is the empty choice (no vehicle, no kit, no prop)
    int price = 0;
    SHOP_TYPE t = SHOP_TYPE::DOLL;
    std::string itemString;  // "DOLL3", "VEHICLE-1" …
    std::string name;
    Ref<IngameShopUI> ingameShopUI;

    // --- the row's widgets ----------------------------------------------------------------------
    Ref<Label> labelName, labelPrice;
    Ref<UISprite> sprItem;   // the item picture, fitted into its box
    Ref<UISprite> sprPrice;  // the price tag
    Ref<GameObject> locker;  // shown while the item is not owned
    Ref<GameObject> infoButton;

    // The picture box sprItem fits into, canvas units.
    Vec2 pictureBox{240, 206};

    void setItem(int id, const std::string& name, int price, SHOP_TYPE t, IngameShopUI* ingameShopUI);
    // A locked item asks the list to buy it; an owned one is used.
    void clickItem();
    void OnDollInfoButton();
    // The price tag's colour for a balance.
    void OnCoinAmountChange(std::int32_t coin);

    void onDestroy() override;

private:
    Event<std::int32_t>::Handle coinChange_ = 0;
};

// Registers the row template "ShopItemUI" (and the pictures it uses); repeated calls do nothing.
void registerShopItemTemplate();

}  // namespace ts::game
