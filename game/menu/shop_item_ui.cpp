/*
 * Runs an item card of the in-run shop, where a tap buys an item or puts an owned one to use.
 * buildRow, registered as a template, makes the widgets; setItem fills them, sets the lock from
 * the player's data and starts following the balance. Taps go to clickItem, which picks between
 * the shop's unlock request and useItem, while the info button leads to the GameController's doll
 * panel.
 */
#include "game/menu/shop_item_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/ingame_shop_ui.h"
#include "game/menu/item_pictures.h"
#include "game/menu/shop_art.h"
#include "game/run/game_controller.h"
#include "game/ui/price_button.h"
#include "game/ui/ui_kit.h"

namespace ts::game {

void ShopItemUI::setItem(int itemId, const std::string& itemName, int itemPrice, SHOP_TYPE type,
                         IngameShopUI* shop) {
    // Stored first because the handlers work from these fields later: clickItem uses id, price and
    // t, and OnDollInfoButton passes id and name on.
    id = itemId;
    price = itemPrice;
    t = type;
    name = itemName;
    ingameShopUI = shop;
    if (Label* l = labelName.get())
        l->setText(itemName);
    if (Label* l = labelPrice.get())
        l->setText(std::to_string(itemPrice));
    if (UISprite* s = sprItem.get())
        showItemPicture(*s, type, itemId, pictureBox);
    itemString = game::itemString(type, itemId);
    if (GameObject* info = infoButton.get())
        info->setActive(type == SHOP_TYPE::DOLL && itemId != 0);
    PlayerPersistentData* player = PlayerPersistentData::instance();
    // The empty choice is never locked. Hiding the locker hides the price tag as well, so the
    // balance need not be followed and no subscription is made here.
    if (itemId == -1) {
        if (GameObject* lock = locker.get())
            lock->setActive(false);
        return;
    }
    if (GameObject* lock = locker.get())
        lock->setActive(!(player && player->hasShopItem(itemString, itemId)));
    if (!player)
        return;
    // Colours the tag for the present balance; later changes come through the subscription. That
    // is made once per row, and since it reads price when called, it stays right after setItem
    // gives the row another item.
    OnCoinAmountChange(player->Coin());
    if (coinChange_ == 0) {
        Ref<ShopItemUI> self = this;
        coinChange_ = player->OnCoinChange.subscribe([self](std::int32_t coin) {
            if (ShopItemUI* row = self.get())
                row->OnCoinAmountChange(coin);
        });
    }
}

void ShopItemUI::OnCoinAmountChange(std::int32_t coin) {
    // An exact balance counts as enough here: at a price of 100, 99 coins give shop_red and 100
    // give shop_green. ShopItemMenu treats the equal case the other way.
    if (UISprite* s = sprPrice.get())
        s->setPictureName(coin < price ? "shop_red" : "shop_green");
}

void ShopItemUI::clickItem() {
    IngameShopUI* shop = ingameShopUI.get();
    if (!shop)
        return;
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    // Ownership is looked up on each tap, so the first tap after a purchase uses the item without
    // a new setItem call.
    if (player && !player->hasShopItem(itemString, id)) {
        shop->showUnlockDiaglog(itemString, price, this);
    } else {
        shop->useItem(id, t);
    }
}

void ShopItemUI::OnDollInfoButton() {
    GameController* gc = GameController::instance();
    if (!gc)
        return;
    // The text is set before the panel is switched on, so the panel does not appear with the
    // previous doll's details.
    gc->SetDollInfo(id, name);
    if (GameObject* panel = gc->infoPanel.get())
        panel->setActive(true);
}

void ShopItemUI::onDestroy() {
    // A handle of 0 means there is nothing to remove. Clearing it afterwards keeps a second call
    // from unsubscribing twice.
    if (PlayerPersistentData* player = PlayerPersistentData::instance(); player && coinChange_ != 0) {
        player->OnCoinChange.unsubscribe(coinChange_);
    }
    coinChange_ = 0;
}

// --- the row template ---------------------------------------------------------------------------

namespace {

// Card 320 × 360: the picture in the upper part, the name under it, the price tag at the foot.
constexpr Vec2 kCard{320, 370};
constexpr Vec2 kStage{284, 220};
// Offsets count from the card's centre, y downward. The stage covers y -172 to 48, the name 60 to
// 104 and the price tag 107 to 173, all within the card's -185 to 185. Moving or resizing one part
// means checking its neighbours, as no layout box arranges them.
constexpr float kStageY = -62;

void buildRow(GameObject& root) {
    World& world = root.world();
    ShopItemUI* row = root.addComponent<ShopItemUI>();

    ui::widget<UISprite>(world, &root, "shadow", {0, 8}, kCard + Vec2{28, 28}, "ui/shadow",
                         UISprite::Type::Sliced);
    UISprite* card =
        ui::widget<UISprite>(world, &root, "card", {0, 0}, kCard, "ui/panel", UISprite::Type::Sliced);
    card->setColor(Color::white());
    Button* tap = card->gameObject().addComponent<Button>();
    tap->setTarget(card);
    // Both buttons capture this Ref and test it before calling the row.
    Ref<ShopItemUI> self = row;
    tap->onClick.subscribe([self] {
        if (ShopItemUI* r = self.get())
            r->clickItem();
    });
    // A soft stage behind the picture.
    UISprite* stage =
        ui::widget<UISprite>(world, &root, "stage", {0, kStageY}, kStage, "ui/panel", UISprite::Type::Sliced);
    stage->setColor(ui::kStage);
    // Built at the default pictureBox size and centred on the stage; setItem fits the actual
    // picture into that box.
    row->sprItem = ui::widget<UISprite>(world, &root, "sprItem", {0, kStageY}, row->pictureBox);

    Label* labelName = ui::label(world, &root, "labelName", {0, 82}, "", 34);
    labelName->setBold(true);
    labelName->setSize({290, 44});
    // A long name has to fit 290 × 44, which keeps it clear of the card's edges and of the price
    // tag below.
    labelName->setFitToBox(true);
    row->labelName = labelName;

    // The dimming, the padlock and the price tag all hang under this object, so setItem shows or
    // hides them with a single setActive.
    GameObject* locker = world.createObject("locker", &root);
    UISprite* dim = ui::widget<UISprite>(world, locker, "lockerDim", {0, kStageY}, kStage, "ui/panel",
                                         UISprite::Type::Sliced);
    dim->setColor(ui::kPill.withAlpha(0.3f));
    // The padlock's left edge is at -134 and its top at -169, just inside the stage's corner at
    // (-142, -172).
    ui::widget<UISprite>(world, locker, "lockerIcon", {-104, kStageY - 72}, {60, 70}, "shop/lock");
    UISprite* tagSprite = ui::widget<UISprite>(world, locker, "sprPrice", {0, 140}, {236, 66}, "shop_green",
                                               UISprite::Type::Sliced);
    row->sprPrice = tagSprite;
    UISprite* coin =
        ui::widget<UISprite>(world, &tagSprite->gameObject(), "priceCoin", {0, -3}, {50, 50}, "shop/coin");
    Label* labelPrice = ui::caption(world, &tagSprite->gameObject(), "labelPrice", {0, -5}, {}, 36);
    ui::keepPriceBeside(tagSprite->gameObject(), *coin, *labelPrice, tagSprite->size());
    row->labelPrice = labelPrice;
    row->locker = locker;

    // Placed in the corner opposite the padlock, and under the root instead of the locker, so it
    // stays available once the doll is owned.
    UISprite* info =
        ui::widget<UISprite>(world, &root, "infoButton", {118, kStageY - 78}, {60, 60}, "shop/info");
    Button* infoTap = info->gameObject().addComponent<Button>();
    infoTap->setPadding({12, 12, 12, 12});
    infoTap->onClick.subscribe([self] {
        if (ShopItemUI* r = self.get())
            r->OnDollInfoButton();
    });
    row->infoButton = &info->gameObject();
}

}  // namespace

void registerShopItemTemplate() {
    // The flag covers the whole process, so the template is added once however many shops ask for
    // it.
    static bool done = false;
    if (done)
        return;
    done = true;
    registerShopArt();
    Templates::add("ShopItemUI", buildRow);
}

}  // namespace ts::game
