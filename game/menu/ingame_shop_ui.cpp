/*
 * Fills one shared dialog with rows for the asked item type and carries the player's choice into
 * the run or through a purchase. showList rebuilds the rows and remembers the placer that useItem
 * later passes on with a prop. A purchase goes from showUnlockDiaglog to the confirmation, and
 * UnlockDialog then stores its details for unlock to complete. The builder makes the widgets once
 * and leaves the frame unsized, so fitPanel has to run for each list.
 */
#include "game/menu/ingame_shop_ui.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/alert_buy_item.h"
#include "game/menu/item_pictures.h"
#include "game/menu/shop_coin_ui.h"
#include "game/menu/shop_item_ui.h"
#include "game/menu/shop_lists.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/run/level.h"
#include "game/ui/toast.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

const char* bannerKey(SHOP_TYPE t) {
    switch (t) {
        case SHOP_TYPE::DOLL:
            return "selectdoll";
        case SHOP_TYPE::VEHICLE:
            return "selectvehicle";
        case SHOP_TYPE::KIT:
            return "selectkit";
        default:
            return "selectprop";
    }
}

// A full line must fit the view: 3 cells of 356 take 1068 of its 1110.
constexpr float kPanelW = 1140, kViewW = 1110;
constexpr float kCellW = 356, kCellH = 392;
constexpr int kPerLine = 3;
constexpr float kHeader = 130, kFooter = 30;  // panel above and below the rows

}  // namespace

// Counts the active rows, so it must run after they are added. Four rows make (4 + 2) / 3 = 2
// lines, a view 794 high and a panel 954 high, with `top` at -477 from the panel's centre. Seven
// rows make 3 lines, cut to 2, and the rest scrolls; an empty list still gets one line.
void IngameShopUI::fitPanel() {
    // Rows of this list only: those of the last one are on their way out.
    int live = 0;
    if (Grid* g = grid.get()) {
        for (GameObject* row : g->transform().children())
            live += row->activeSelf();
    }
    const int lines = std::clamp((live + kPerLine - 1) / kPerLine, 1, 2);
    const float viewH = static_cast<float>(lines) * kCellH + 10;
    const float panelH = viewH + kHeader + kFooter;
    const float top = -panelH / 2;
    if (Widget* w = panel.get())
        w->setSize({kPanelW, panelH});
    if (Widget* w = panelShadow.get())
        w->setSize({kPanelW + 44, panelH + 44});
    if (Widget* w = bannerRibbon.get())
        w->setLocalPosition({0, top + 4});
    if (Widget* w = closeButton.get())
        w->setLocalPosition({kPanelW / 2 - 62, top + 58});
    if (ScrollView* view = scrollView.get()) {
        view->setSize({kViewW, viewH});
        view->setLocalPosition({0, top + kHeader + viewH / 2});
    }
    if (Grid* g = grid.get()) {
        // Centres a first line that is not full: two rows start at x = -178, so their centres lie
        // at -178 and 178, while three or more start at -356.
        const int firstLine = std::min(std::max(live, 1), kPerLine);
        g->setLocalPosition({-kCellW * static_cast<float>(firstLine - 1) / 2, -viewH / 2 + kCellH / 2 + 4});
    }
}

// The order matters: old rows go before new ones are added, fitPanel needs the new rows to count,
// and the scroll position is reset once the grid is laid out. Without flow data or a pool, at most
// the "none" row shows.
void IngameShopUI::showList(SHOP_TYPE type, PropPlacer* placer) {
    if (GameObject* d = dialog.get())
        d->setActive(true);
    placerProccessing = placer;
    t = type;
    GameFlowData* flow = GameFlowData::instance();
    if (Label* title = lbBanner.get())
        title->setText(flow ? flow->text(bannerKey(type)) : "");
    destroyRows();
    if (type != SHOP_TYPE::DOLL)
        addRow(-1, flow ? flow->text("none") : "", 0, type);
    if (const CataloguePool* pool = flow ? flow->pool(type) : nullptr) {
        for (const CatalogueEntry& entry : *pool) {
            // Made before the row that stands for it. The first visit builds and photographs each
            // template; later ones find the picture and return at once.
            ensureItemPicture(world(), type, entry);
            addRow(entry.id, itemText(type, entry), entry.price, type);
        }
    }
    fitPanel();
    if (Grid* g = grid.get())
        g->reposition();
    if (ScrollView* s = scrollView.get())
        s->resetPosition();
}

void IngameShopUI::addRow(int id, const std::string& name, int price, SHOP_TYPE type) {
    Grid* g = grid.get();
    GameObject* go = g ? world().spawn(itemTemplate, &g->gameObject()) : nullptr;
    ShopItemUI* row = go ? go->getComponent<ShopItemUI>() : nullptr;
    if (!row)
        return;
    row->setItem(id, name, price, type, this);
    go->setName(row->itemString);  // scripts tap a row by its item: "DOLL3", "VEHICLE-1"
}

void IngameShopUI::destroyRows() {
    // The game:: is needed: inside the class the plain name finds this member, which hides the
    // function of the same name.
    if (Grid* g = grid.get())
        game::destroyRows(world(), g->gameObject());
}

void IngameShopUI::hide() {
    if (GameObject* d = dialog.get())
        d->setActive(false);
    destroyRows();
}

// Takes no coins itself. The balance is checked here to decide between toast and confirmation, and
// unlock checks the price again when the player agrees.
void IngameShopUI::showUnlockDiaglog(const std::string& itemString, int price, ShopItemUI* row) {
    GameFlowData* flow = GameFlowData::instance();
    if (!ShopCoinUI::CheckEnoughCoin(price)) {
        if (ui::Toast* shown = toast.get())
            shown->show(flow ? flow->text("notenoughcoins") : std::string());
        return;
    }
    if (AlertBuyItem* alert = flow ? flow->alertBuyItem.get() : nullptr)
        alert->AlertBuyShopItem(itemString, price, row);
}

void IngameShopUI::UnlockDialog(const std::string& itemString, int price, ShopItemUI* row) {
    iString = itemString;
    iPrice = price;
    iProccessing = row;
    unlock();
}

void IngameShopUI::unlock() {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    // The item is granted only after checkBuy accepts the price, as the balance may have changed
    // while the confirmation was open.
    if (!player || !player->checkBuy(iPrice))
        return;
    player->unlockItem(iString);
    // The row may be gone if the list was closed or rebuilt meanwhile; the item is owned all the
    // same, and there is just no lock to hide.
    if (ShopItemUI* row = iProccessing.get()) {
        if (GameObject* lock = row->locker.get())
            lock->setActive(false);
    }
}

void IngameShopUI::useItem(int id, SHOP_TYPE type) {
    GameController* gc = GameController::instance();
    if (gc) {
        switch (type) {
            case SHOP_TYPE::DOLL: {
                gc->createDoll(id, false);
                // The kit goes onto the new doll.
                const PlayerPersistentData* player = PlayerPersistentData::instance();
                gc->createKit(player ? player->ZEB_LastKit() : gc->lastKitID);
                break;
            }
            case SHOP_TYPE::VEHICLE:
                gc->createVehicle(id);
                break;
            case SHOP_TYPE::KIT:
                gc->createKit(id);
                break;
            case SHOP_TYPE::PROP:
                gc->placeProp(id, placerProccessing.get());
                break;
            default:
                break;
        }
    }
    hide();
    // The flag is cleared on use, so setPropCount rises by one at most each time it is set. The
    // type is not looked at, and the empty choice counts too.
    if (gc && gc->allowSetPropCount) {
        gc->allowSetPropCount = false;
        gc->setPropCount += 1;
    }
}

// --- the dialog -----------------------------------------------------------------------------------

IngameShopUI* buildIngameShop(World& world, GameObject* canvasRoot) {
    // Must come before the first showList, since addRow spawns the rows by template name.
    registerShopItemTemplate();
    GameObject* go = world.createObject("ingameShopUI", canvasRoot);
    IngameShopUI* shop = go->addComponent<IngameShopUI>();

    // A veil over the run that keeps taps off the HUD below, and the panel on it; fitPanel
    // sizes and places the frame for each list.
    UISprite* veil = ui::widget<UISprite>(world, go, "dialog", {960, 540}, {1920, 1080});
    veil->setColor(ui::kVeil);
    veil->setRaycastTarget(true);
    GameObject* d = &veil->gameObject();
    // Created before the panel so that it lies beneath it. As the panel's sibling it has to be
    // resized separately, while the ribbon and close button are the panel's children and move with
    // it.
    shop->panelShadow =
        ui::widget<UISprite>(world, d, "shopShadow", {0, 14}, {}, "ui/shadow", UISprite::Type::Sliced);
    UISprite* panel =
        ui::widget<UISprite>(world, d, "shopPanel", {0, 0}, {}, "ui/panel", UISprite::Type::Sliced);
    panel->setColor(ui::kCream);
    shop->panel = panel;
    GameObject* p = &panel->gameObject();

    // Title ribbon.
    UISprite* ribbon =
        ui::widget<UISprite>(world, p, "bannerRibbon", {}, {620, 104}, "ui/button", UISprite::Type::Sliced);
    ribbon->setColor(ui::kOrange);
    shop->bannerRibbon = ribbon;
    Label* banner = ui::caption(world, &ribbon->gameObject(), "lbBanner", {0, -6}, {580, 80}, 52);
    shop->lbBanner = banner;

    UISprite* close = ui::widget<UISprite>(world, p, "hide", {}, {84, 84}, "shop/close");
    Button* closeTap = close->gameObject().addComponent<Button>();
    closeTap->setPadding({10, 10, 10, 10});
    // The handler holds a Ref rather than the raw pointer, so a tap after the shop is destroyed
    // does nothing.
    Ref<IngameShopUI> self = shop;
    closeTap->onClick.subscribe([self] {
        if (IngameShopUI* s = self.get())
            s->hide();
    });
    shop->closeButton = close;

    ScrollView* view = ui::widget<ScrollView>(world, p, "scrollView", {}, {});
    Grid* grid = ui::widget<Grid>(world, &view->gameObject(), "grid", {}, {0, 0});
    grid->setCellSize(kCellW, kCellH);
    grid->setMaxPerLine(kPerLine);
    shop->grid = grid;
    shop->scrollView = view;
    // Last, so that it shows over the rows; at the foot of the screen, clear of the rows.
    shop->toast = ui::toast(world, d, "notEnoughCoins", {0, 475});
    // The dialog is the veil's object, so one setActive shows or hides the veil, shadow, panel and
    // toast together.
    shop->dialog = d;
    d->setActive(false);
    return shop;
}

}  // namespace ts::game
