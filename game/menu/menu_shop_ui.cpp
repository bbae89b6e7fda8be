#include "game/menu/menu_shop_ui.h"

#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/item_pictures.h"
#include "game/menu/shop_coin_ui.h"
#include "game/menu/shop_item_menu.h"
#include "game/menu/shop_lists.h"
#include "game/run/game_flow_data.h"
#include "game/ui/panel.h"
#include "game/ui/tab_bar.h"
#include "game/ui/theme.h"
#include "game/ui/toast.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

// The tabs in SHOP_TYPE order: the tab's object (named after the operation it calls), its
// caption's object and the pack key of its caption. The menu's texts name the kit and prop
// captions the other way round, so each tab still reads its own kind.
struct TabDef {
    const char* button;
    const char* label;
    const char* key;
};
constexpr std::array<TabDef, 4> kTabs{{
    {"ShowShopChar", "lbchar", "doll"},
    {"ShowShopVehicle", "lbveh", "vehicle"},
    {"ShowShopItem", "lbprop", "kit"},
    {"ShowShopProp", "lbkit", "prop"},
}};

constexpr int kColumns = 4;
constexpr int kVisibleLines = 2;

}  // namespace

void MenuShopUI::ShowShopChar() {
    show(SHOP_TYPE::DOLL);
}

void MenuShopUI::ShowShopVehicle() {
    show(SHOP_TYPE::VEHICLE);
}

void MenuShopUI::ShowShopItem() {
    show(SHOP_TYPE::KIT);
}

void MenuShopUI::ShowShopProp() {
    show(SHOP_TYPE::PROP);
}

bool MenuShopUI::showing() const {
    const GameObject* d = shopdialog.get();
    return d && d->activeSelf();
}

void MenuShopUI::show(SHOP_TYPE type) {
    destroyRows();
    if (GameObject* m = menuPanel.get())
        m->setActive(false);
    if (GameObject* d = shopdialog.get())
        d->setActive(true);
    t = type;
    Grid* g = grid.get();
    GameFlowData* flow = GameFlowData::instance();
    const CataloguePool* pool = flow ? flow->pool(type) : nullptr;
    if (g && pool) {
        for (const CatalogueEntry& entry : *pool) {
            if (entry.price == 0)  // free items are not for sale
                continue;
            ensureItemPicture(world(), type, entry);
            GameObject* go = world().spawn(itemTemplate, &g->gameObject());
            ShopItemMenu* card = go ? go->getComponent<ShopItemMenu>() : nullptr;
            if (!card)
                continue;
            go->transform().setLocalScale({1, 1, 1});
            card->setItem(entry.id, itemText(type, entry), entry.price, type, this);
            go->setName(card->itemString);  // scripts tap a card by its item: "DOLL3/card"
        }
    }
    if (g)
        g->reposition();
    if (ScrollView* s = scrollView.get())
        s->resetPosition();
    if (ui::TabBar* tabs = buttonsCategory.get())
        tabs->select(static_cast<int>(type));
}

void MenuShopUI::destroyRows() {
    if (Grid* g = grid.get())
        game::destroyRows(world(), g->gameObject());
}

void MenuShopUI::hide() {
    if (GameObject* m = menuPanel.get())
        m->setActive(true);
    if (GameObject* d = shopdialog.get())
        d->setActive(false);
    destroyRows();
}

void MenuShopUI::showUnlockDiaglog(const std::string& itemString, int price, ShopItemMenu* row) {
    if (!ShopCoinUI::CheckEnoughCoin(price)) {
        if (ui::Toast* note = toast.get())
            note->show(selectedText("notenoughcoins"));
        return;
    }
    iString = itemString;
    iPrice = price;
    iProccessing = row;
    unlock();
}

void MenuShopUI::unlock() {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    if (!player || !player->checkBuy(iPrice))
        return;
    player->unlockItem(iString);
    if (ShopItemMenu* row = iProccessing.get())
        row->showLocker(false);
}

// --- the panel ------------------------------------------------------------------------------------

MenuShopUI* buildMenuShop(World& world, GameObject* canvasRoot) {
    namespace theme = ui::theme;
    registerShopItemMenuTemplate();
    GameObject* go = world.createObject("menuShopUI", canvasRoot);
    MenuShopUI* shop = go->addComponent<MenuShopUI>();

    // The panel is as big as its content: the tabs over kVisibleLines lines of kColumns cards,
    // with room round the cards for their shadows.
    constexpr float kCardGap = 2 * theme::kRowGap;
    const Vec2 cell = kShopItemMenuCard + Vec2{kCardGap, kCardGap};
    const Vec2 view{kColumns * cell.x, kVisibleLines * cell.y};
    const float tabsHeight = theme::kTab.y + theme::kTabGap;  // the selected tab stands taller
    const Vec2 panelSize{
        view.x + 2 * theme::kPanelPadding,
        theme::kRibbonHeight / 2 + theme::kGap + tabsHeight + theme::kGap + view.y + theme::kPanelPadding};
    const ui::TitledPanel panel =
        ui::titledPanel(world, go, "shopdialog", selectedText("shop"), panelSize, "hide");
    const Ref<MenuShopUI> self(shop);
    panel.close->onClick.subscribe([self] {
        if (MenuShopUI* s = self.get())
            s->hide();
    });
    GameObject* content = &panel.content->gameObject();

    std::vector<ui::Tab> tabs;
    for (const TabDef& tab : kTabs)
        tabs.push_back({tab.button, selectedText(tab.key)});
    ui::TabBar* bar = ui::tabBar(world, content, "buttonsCategory", tabs);
    for (size_t i = 0; i < kTabs.size(); ++i) {
        if (GameObject* l = bar->tabs[i]->transform().find(std::string(kTabs[i].button) + "Label"))
            l->setName(kTabs[i].label);
    }
    bar->onSelect.subscribe([self](int index) {
        MenuShopUI* s = self.get();
        const auto type = static_cast<SHOP_TYPE>(index);
        // The shop marks its own tab as it opens one; only a tap on another tab opens it.
        if (s && (!s->showing() || s->t != type))
            s->show(type);
    });
    shop->buttonsCategory = bar;

    ScrollView* scroll = ui::widget<ScrollView>(world, content, "scrollView", {0, 0}, view);
    scroll->setMovement(ScrollView::Movement::Vertical);
    // The grid's origin is the first card's centre; the columns sit in the middle of the view.
    Grid* grid = ui::cardGrid(world, &scroll->gameObject(), "grid",
                              {-(kColumns - 1) * cell.x / 2, (cell.y - view.y) / 2}, kColumns,
                              kShopItemMenuCard, kCardGap);
    shop->grid = grid;
    shop->scrollView = scroll;
    panel.content->layout();

    // Last, so that it shows over the panel, astride its lower edge as the ribbon is astride the top.
    shop->toast = ui::toast(world, panel.veil, "notEnoughCoins", {0, panelSize.y / 2});
    shop->shopdialog = panel.veil;
    return shop;
}

}  // namespace ts::game
