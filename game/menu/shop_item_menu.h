#pragma once
// ShopItemMenu: one card of the menu shop — the item's picture, its name and, while the item
// is not owned, a lock over the picture and its price tag. A tap on a locked card buys it at
// once when the balance covers the price; a tap on an owned card does nothing, and an owned
// card says so where the price was.
//
// The price tag follows the balance while the card lives: "btn_xanh" when the price is below
// the balance, "btn_xam" otherwise (an exact balance still buys, but the tag stays grey).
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

class MenuShopUI;

// A card's size in canvas units, and the price tag on it, for the grid that holds them.
inline constexpr Vec2 kShopItemMenuCard{230, 310};
inline constexpr Vec2 kShopItemMenuPrice{200, 64};

class ShopItemMenu : public Component {
public:
    int id = 0;
    int price = 0;
    SHOP_TYPE t = SHOP_TYPE::DOLL;
    std::string itemString;  // "DOLL3", "VEHICLE6" …
    Ref<MenuShopUI> shopUI;

    // --- the card's widgets ---------------------------------------------------------------------
    Ref<Label> labelName, labelPrice;
    Ref<UISprite> sprItem;     // the item picture, fitted into pictureBox
    Ref<UISprite> sprPrice;    // the price tag's face
    Ref<GameObject> locker;    // the lock over the picture, shown while the item is not owned
    Ref<GameObject> priceTag;  // the whole price tag; shown with the lock
    Ref<GameObject> owned;     // the "owned" caption in the tag's place

    Vec2 pictureBox{240, 120};

    void setItem(int id, const std::string& name, int price, SHOP_TYPE t, MenuShopUI* shopUI);
    // A locked card asks its shop to buy it; an owned one does nothing.
    void clickItem();
    // Shows the lock and the price (not owned) or the "owned" caption.
    void showLocker(bool locked);
    // The price tag's look for a balance.
    void OnCoinAmountChange(std::int32_t coin);

    void onDestroy() override;

private:
    Event<std::int32_t>::Handle coinChange_ = 0;
};

// Registers the card template "ShopItemMenu" (and the pictures it uses); repeated calls do nothing.
void registerShopItemMenuTemplate();

}  // namespace ts::game
