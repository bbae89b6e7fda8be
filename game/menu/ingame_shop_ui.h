#pragma once
// IngameShopUI: the in-run item lists (dolls, vehicles, kits, props). The run controller
// opens one from its choice buttons, a prop placer from a tap. An owned entry is used at
// once and the list closes; a locked one is bought after the yes/no confirmation
// (AlertBuyItem), and the list stays open so the player can then pick it. A locked one the
// balance does not cover opens nothing: a toast says "not enough coins" (the pack's
// "notenoughcoins").
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/data/shop_type.h"

namespace ts {
class Grid;
class Label;
class ScrollView;
class Widget;
}  // namespace ts

namespace ts::game {

class PropPlacer;
class ShopItemUI;
namespace ui {
class Toast;
}

class IngameShopUI : public Component {
public:
    SHOP_TYPE t = SHOP_TYPE::DOLL;  // the list showing
    Ref<Grid> grid;                 // the rows, inside scrollView
    Ref<ScrollView> scrollView;
    Ref<Label> lbBanner;
    Ref<GameObject> dialog;                   // the list panel
    Ref<PropPlacer> placerProccessing;        // the placer being filled (prop lists)
    std::string itemTemplate = "ShopItemUI";  // the row template
    // The purchase in progress.
    std::string iString;
    int iPrice = 0;
    Ref<ShopItemUI> iProccessing;

    // Opens the list of `t`; for props, `placer` is the placer the choice goes to.
    void showList(SHOP_TYPE t, PropPlacer* placerProccessing);
    // Opens the confirmation when the balance covers the price; otherwise only the toast shows.
    void showUnlockDiaglog(const std::string& itemString, int price, ShopItemUI* row);
    // The confirmation's yes: remember the purchase and make it.
    void UnlockDialog(const std::string& itemString, int price, ShopItemUI* row);
    // Makes the remembered purchase: the coins are taken, the item owned and the row unlocked,
    // unless the balance no longer covers the price.
    void unlock();
    // Hands the chosen item to the run, then closes the list. Id -1 is the empty choice.
    void useItem(int id, SHOP_TYPE t);
    void hide();

    // The panel's frame, which fitPanel sizes to the rows (set by the builder).
    Ref<Widget> panel, panelShadow, bannerRibbon, closeButton;
    Ref<ui::Toast> toast;  // "not enough coins"

private:
    // One line of rows gets a short panel, centred; more get two lines' height and scroll.
    void fitPanel();
    void addRow(int id, const std::string& name, int price, SHOP_TYPE t);
    void destroyRows();
};

// Builds the list dialog under `canvasRoot` (an object below the HUD's Canvas whose origin is the
// canvas's top-left), hidden, and returns its controller.
IngameShopUI* buildIngameShop(World& world, GameObject* canvasRoot);

}  // namespace ts::game
