#pragma once
// AlertBuyItem: the yes/no confirmation before a purchase — of a level from the menu's level
// list, or of an item from the in-run lists. One dialog for the whole app, on its own canvas
// above every screen, reached as GameFlowData::alertBuyItem. It holds one pending purchase; a
// second request replaces the first.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class Label;
class TweenScale;
}  // namespace ts

namespace ts::game {

class IngameShopUI;
class ShopItemUI;

class AlertBuyItem : public Component {
public:
    Ref<GameObject> panel;   // the dialog, with its veil
    Ref<TweenScale> ts;      // its opening tween
    Ref<Label> lbMessage;    // "buyitemforcoins": "Buy {0} for {1} coins?" with the name and the price
    Ref<Label> lbYes, lbNo;  // the buttons' captions ("yes", "no"), set as the dialog opens

    bool alertLevelItem = false;  // a level from the menu (true) or an item from a run's list
    std::string item;             // the item string being bought
    int price = 0;
    Ref<ShopItemUI> shopItemUI;      // the row that asked (items)
    Ref<IngameShopUI> ingameShopUI;  // the list that completes an item purchase
    Ref<Component> levelItemUI;      // the row that asked (levels)
    // Completes a level purchase (the menu's ConfirmUnlock); set by the menu while it is loaded.
    std::function<void(const std::string& mapString, int price, Component* levelItemUI)> menuConfirmUnlock;

    void AlertBuyLevelItem(const std::string& mapString, int price, Component* levelItemUI);
    void AlertBuyShopItem(const std::string& itemString, int price, ShopItemUI* shopItemUI);
    void OnYesButton();
    void OnNoButton();

private:
    void open(const std::string& itemString, int price, const std::string& name, bool level);
    void close();
};

// Builds the dialog, hidden, on its own canvas kept across scene loads.
AlertBuyItem* buildAlertBuyItem(World& world);

}  // namespace ts::game
