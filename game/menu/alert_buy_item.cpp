/*
 * Runs one yes/no purchase dialog for two kinds of goods. Each entry method remembers the row that
 * asked, then goes through open(), which stores the pending item and price, writes the texts and
 * shows the panel. A yes hands those stored values to menuConfirmUnlock for a level or to the shop
 * list for an item, with alertLevelItem choosing between them; a no only closes. The build
 * function wires the buttons to the component and leaves the panel hidden until the first request.
 */
#include "game/menu/alert_buy_item.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/back_button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_sprite.h"
#include "game/menu/ingame_shop_ui.h"
#include "game/menu/panel_animations.h"
#include "game/menu/shop_art.h"
#include "game/menu/shop_item_ui.h"
#include "game/run/game_flow_data.h"
#include "game/ui/ui_kit.h"

namespace ts::game {

// Achievement 11 counts levels bought.
constexpr int kLevelBoughtAchievement = 11;

void AlertBuyItem::AlertBuyLevelItem(const std::string& mapString, int levelPrice, Component* row) {
    // Only one asking row is kept: a level request drops the shop row left by an earlier item
    // request.
    levelItemUI = row;
    shopItemUI.reset();
    // The question names the level as the list shows it ("LEVEL3" only for a level not listed).
    std::string name = mapString;
    const GameFlowData* flow = GameFlowData::instance();
    if (flow && mapString.rfind("LEVEL", 0) == 0) {
        // "LEVEL12" gives the digits "12" and so looks up level 12; a string that fails any test
        // below keeps its raw form as the name.
        const std::string digits = mapString.substr(5);
        // These tests shield std::stoi, which throws on text without digits and on overflow: at
        // most 8 digits pass, and 99999999 fits an int.
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos &&
            digits.size() < 9) {
            if (const CatalogueEntry* level = getPrefab(flow->levelList, std::stoi(digits)))
                name = itemText(SHOP_TYPE::LEVEL, *level);
        }
    }
    open(mapString, levelPrice, name, true);
}

void AlertBuyItem::AlertBuyShopItem(const std::string& itemString, int itemPrice, ShopItemUI* row) {
    shopItemUI = row;
    // The row's own list completes the purchase; the world is searched only when there is no row
    // or the row has no list.
    ingameShopUI = row ? row->ingameShopUI.get() : nullptr;
    if (!ingameShopUI)
        ingameShopUI = world().findObjectOfType<IngameShopUI>();
    open(itemString, itemPrice, row ? row->name : itemString, false);
}

void AlertBuyItem::open(const std::string& itemString, int itemPrice, const std::string& name, bool level) {
    item = itemString;
    price = itemPrice;
    alertLevelItem = level;
    // The texts are read as the dialog opens: it is built before the language packs are loaded.
    const GameFlowData* flow = GameFlowData::instance();
    // Without game data the texts come out empty, and the dialog still opens.
    auto text = [flow](const char* key) { return flow ? flow->text(key) : std::string(); };
    // Something that costs nothing is offered, not sold: the same yes or no, without a price.
    if (Label* l = lbMessage.get())
        l->setText(itemPrice == 0 ? formatText(text("getitemforfree"), {name})
                                  : formatText(text("buyitemforcoins"), {name, std::to_string(itemPrice)}));
    if (Label* l = lbYes.get())
        l->setText(text("yes"));
    if (Label* l = lbNo.get())
        l->setText(text("no"));
    if (GameObject* p = panel.get())
        p->setActive(true);
    if (TweenScale* tween = ts.get()) {
        tween->playForward();
        tween->resetToBeginning();  // opens from small every time, also after a quick close
    }
}

// Hides the panel at once, without waiting for the reversed tween. The pending item, price and
// rows are left in place, because OnYesButton reads them after this call.
void AlertBuyItem::close() {
    if (TweenScale* tween = ts.get())
        tween->playReverse();
    if (GameObject* p = panel.get())
        p->setActive(false);
}

void AlertBuyItem::OnYesButton() {
    // Closing comes first, so a dialog opened again by the purchase code below stays open.
    close();
    if (alertLevelItem) {
        // With no handler set, a yes to a level just closes the dialog and counts nothing towards
        // the achievement.
        if (menuConfirmUnlock) {
            menuConfirmUnlock(item, price, levelItemUI.get());
            if (GameFlowData* flow = GameFlowData::instance())
                flow->UpdateAchievement(kLevelBoughtAchievement, 1);
        }
    } else if (IngameShopUI* shop = ingameShopUI.get()) {
        shop->UnlockDialog(item, price, shopItemUI.get());
    }
}

void AlertBuyItem::OnNoButton() {
    close();
}

AlertBuyItem* buildAlertBuyItem(World& world) {
    registerShopArt();
    GameObject* root = world.createObject("AlertBuyItem");
    Canvas* canvas = root->addComponent<Canvas>();
    canvas->setSortingOrder(100);  // above the HUD, the lists and the coin counter
    AlertBuyItem* alert = root->addComponent<AlertBuyItem>();

    UISprite* veil = ui::widget<UISprite>(world, root, "panel", {960, 540}, {1920, 1080});
    veil->setColor(ui::kVeil);
    veil->setRaycastTarget(true);
    // The veil's object serves as the panel. The box is its child, so switching this one object
    // shows or hides the whole dialog.
    GameObject* p = &veil->gameObject();
    constexpr Vec2 kBox{860, 500};
    GameObject* box = world.createObject("alertBox", p);
    ui::widget<UISprite>(world, box, "alertShadow", {0, 12}, kBox + Vec2{40, 40}, "ui/shadow",
                         UISprite::Type::Sliced);
    UISprite* face =
        ui::widget<UISprite>(world, box, "alertPanel", {0, 0}, kBox, "ui/panel", UISprite::Type::Sliced);
    face->setColor(ui::kCream);
    // Y grows downwards, so the coin's centre lies 8 below the box's top edge (-250 + 8 = -242)
    // and its upper 57 units stick out above it.
    ui::widget<UISprite>(world, box, "alertCoin", {0, -kBox.y / 2 + 8}, {130, 130}, "shop/coin");
    Label* message = ui::label(world, box, "lbMessage", {0, -40}, "", 44);
    message->setBold(true);
    message->setWrapWidth(740);
    alert->lbMessage = message;

    // The click handlers hold a Ref and test it, so a click that comes after the component is gone
    // does nothing.
    Ref<AlertBuyItem> self = alert;
    Button* yes = ui::button(world, box, "OnYesButton", {-190, 150}, {320, 120}, "");
    alert->lbYes = yes->gameObject().getComponentInChildren<Label>();
    yes->onClick.subscribe([self] {
        if (AlertBuyItem* a = self.get())
            a->OnYesButton();
    });
    Button* no = ui::button(world, box, "OnNoButton", {190, 150}, {320, 120}, "", skin::kButton, ui::kGrey);
    alert->lbNo = no->gameObject().getComponentInChildren<Label>();
    no->gameObject().addComponent<BackButton>();
    no->onClick.subscribe([self] {
        if (AlertBuyItem* a = self.get())
            a->OnNoButton();
    });

    TweenScale* open = box->addComponent<TweenScale>(Vec3{0.7f, 0.7f, 1}, Vec3{1, 1, 1});
    open->setDuration(0.22f);
    // BackOut runs a little past full size before settling, which gives the box a small bounce.
    open->setCurve(TweenCurve::BackOut);
    box->addComponent<ScaleAnimation>()->Button = open;
    alert->ts = open;
    alert->panel = p;
    p->setActive(false);
    world.dontDestroyOnLoad(root);
    return alert;
}

}  // namespace ts::game
