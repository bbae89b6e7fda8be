#pragma once
// MenuShopUI: the shop of the main menu — four tabs (dolls, vehicles, kits, props) over a grid
// of cards (ShopItemMenu), one for each item of that kind that has a price. A tap on a locked
// card buys it at once, with no confirmation, when the balance covers the price; when it does
// not, a toast says "not enough coins" (the pack's "notenoughcoins") and nothing is bought.
//
// The shop takes the main menu's place while it shows: opening a tab hides menuPanel (set by
// the menu), closing the shop shows it again.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/data/shop_type.h"

namespace ts {
class Grid;
class ScrollView;
}  // namespace ts

namespace ts::game {

class ShopItemMenu;
namespace ui {
class TabBar;
class Toast;
}  // namespace ui

class MenuShopUI : public Component {
public:
    SHOP_TYPE t = SHOP_TYPE::DOLL;  // the tab showing
    Ref<Grid> grid;                 // the cards, inside scrollView
    Ref<ScrollView> scrollView;
    std::string itemTemplate = "ShopItemMenu";  // the card template
    Ref<GameObject> shopdialog;                 // the shop panel, with its veil
    Ref<GameObject> menuPanel;                  // the main menu's panel; set by the menu
    // The four tabs in SHOP_TYPE order; the selected one has the selected look.
    Ref<ui::TabBar> buttonsCategory;
    Ref<ui::Toast> toast;  // "not enough coins"
    // The purchase in progress.
    std::string iString;
    int iPrice = 0;
    Ref<ShopItemMenu> iProccessing;

    // Open the shop on the tab of dolls, vehicles, kits or props.
    void ShowShopChar();
    void ShowShopVehicle();
    void ShowShopItem();
    void ShowShopProp();
    // Closes the shop: the menu shows again and the cards go.
    void hide();
    // Buys at once when the balance covers the price; otherwise only the toast shows.
    void showUnlockDiaglog(const std::string& itemString, int price, ShopItemMenu* row);
    // Makes the remembered purchase: the coins are taken, the item owned and the card unlocked,
    // unless the balance no longer covers the price.
    void unlock();

    // Opens the shop on the tab of `t`: the cards of its priced items, in catalogue order.
    void show(SHOP_TYPE t);
    // The shop open (its panel showing).
    bool showing() const;

private:
    void destroyRows();
};

// Builds the shop under `canvasRoot` (an object below a Canvas), hidden, and returns its
// controller. The panel is the object "shopdialog"; its close button "hide" calls hide(), its
// tabs "ShowShopChar", "ShowShopVehicle", "ShowShopItem" and "ShowShopProp" open their tabs.
MenuShopUI* buildMenuShop(World& world, GameObject* canvasRoot);

}  // namespace ts::game
