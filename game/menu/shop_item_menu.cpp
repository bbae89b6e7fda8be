/*
 * Runs a menu shop card: it shows an item, tracks whether the balance covers it and passes taps on
 * to the shop. Templates holds buildCard, which makes the widgets and leaves the card locked;
 * setItem then fills in the item, sets the lock from the player's data and subscribes to balance
 * changes. A tap reaches clickItem, which hands a card not yet owned to MenuShopUI. onDestroy ends
 * the subscription.
 */
#include "game/menu/shop_item_menu.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/item_pictures.h"
#include "game/menu/menu_shop_ui.h"
#include "game/menu/shop_art.h"
#include "game/run/game_flow_data.h"
#include "game/ui/price_button.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {

void ShopItemMenu::setItem(int itemId, const std::string& name, int itemPrice, SHOP_TYPE type,
                           MenuShopUI* shop) {
    // These are stored before anything else because later calls read them: OnCoinAmountChange
    // compares with price, and clickItem uses id, itemString and shopUI.
    id = itemId;
    price = itemPrice;
    t = type;
    shopUI = shop;
    if (Label* l = labelName.get())
        l->setText(name);
    if (Label* l = labelPrice.get())
        l->setText(std::to_string(itemPrice));
    if (UISprite* s = sprItem.get())
        showItemPicture(*s, type, itemId, pictureBox);
    // The game:: prefix is needed, as the member itemString hides the free function of the same
    // name.
    itemString = game::itemString(type, itemId);
    // Id -1 is the list's empty choice. It has no price to follow, so it is shown unlocked and
    // returns before the balance is read or a subscription is made.
    if (itemId == -1) {
        showLocker(false);
        return;
    }
    PlayerPersistentData* player = PlayerPersistentData::instance();
    // Without player data the item counts as not owned, and the card stays locked.
    showLocker(!(player && player->hasShopItem(itemString, itemId)));
    if (!player)
        return;
    OnCoinAmountChange(player->Coin());
    // A card given another item keeps its first subscription; subscribing again would lose the old
    // handle, and onDestroy could then no longer remove it. The handler reads price at call time,
    // so it follows the new item.
    if (coinChange_ == 0) {
        Ref<ShopItemMenu> self = this;
        coinChange_ = player->OnCoinChange.subscribe([self](std::int32_t coin) {
            if (ShopItemMenu* card = self.get())
                card->OnCoinAmountChange(coin);
        });
    }
}

void ShopItemMenu::clickItem() {
    MenuShopUI* shop = shopUI.get();
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    // Ownership is asked of the player data at the moment of the tap and not read from the lock,
    // so an item bought since setItem is not offered again.
    if (!shop || !player || player->hasShopItem(itemString, id))
        return;
    // The card passes itself along so that the shop can reach the card the request came from.
    shop->showUnlockDiaglog(itemString, price, this);
}

// The lock and the price tag go together and the caption is their opposite, so the foot shows
// either the price or "owned". Widgets not set are skipped.
void ShopItemMenu::showLocker(bool locked) {
    if (GameObject* g = locker.get())
        g->setActive(locked);
    if (GameObject* g = priceTag.get())
        g->setActive(locked);
    if (GameObject* g = owned.get())
        g->setActive(!locked);
}

void ShopItemMenu::OnCoinAmountChange(std::int32_t coin) {
    // The comparison is strict: for a price of 100, a balance of 101 gives btn_xanh and 100 gives
    // btn_xam. This affects the look alone; clickItem does not consult it.
    if (UISprite* s = sprPrice.get())
        s->setPictureName(price < coin ? "btn_xanh" : "btn_xam");
}

void ShopItemMenu::onDestroy() {
    // Handle 0 marks a card that never subscribed, such as an unused one or the empty choice.
    if (PlayerPersistentData* player = PlayerPersistentData::instance(); player && coinChange_ != 0) {
        player->OnCoinChange.unsubscribe(coinChange_);
    }
    coinChange_ = 0;
}

// --- the card template ----------------------------------------------------------------------

namespace {

constexpr float kCardPadding = 12;
constexpr float kNameHeight = 62;  // two lines for a long name
// The price tag is built for the widest price the catalogue holds, so every price fits it.
constexpr int kWidestPrice = 99999;

void buildCard(GameObject& root) {
    namespace theme = ui::theme;
    World& world = root.world();
    ShopItemMenu* card = root.addComponent<ShopItemMenu>();
    const Vec2 size = kShopItemMenuCard;
    const float inner = size.x - 2 * kCardPadding;
    // The stage takes the height the other parts leave: 310 - 24 - 62 - 64 = 160, less two row
    // gaps. Name, tag, gaps and padding then fill the card exactly, so making one of them taller
    // shrinks the picture. The width is 230 - 24 = 206.
    const Vec2 stageSize{inner,
                         size.y - 2 * kCardPadding - kNameHeight - kShopItemMenuPrice.y - 2 * theme::kRowGap};
    // Leaves one row gap free on each side of the picture. setItem fits the item picture into this
    // box, so it must be set before the card is filled.
    card->pictureBox = stageSize - Vec2{2 * theme::kRowGap, 2 * theme::kRowGap};

    UISprite* shadow = ui::widget<UISprite>(world, &root, "shadow", {0, theme::kShadowDrop / 2},
                                            size + Vec2{theme::kGap, theme::kGap}, theme::kShadowPicture,
                                            UISprite::Type::Sliced);
    shadow->setColor(Color(0, 0, 0, 0.4f));
    UISprite* face = ui::widget<UISprite>(world, &root, "card", {0, 0}, size, theme::kPanelPicture,
                                          UISprite::Type::Sliced);
    face->setColor(Color::white());
    Button* tap = face->gameObject().addComponent<Button>();
    tap->setTarget(face);
    const Ref<ShopItemMenu> self(card);
    // The card's face and the price tag are separate buttons, and both get this handler so that a
    // tap on either one buys. It holds a Ref and tests it before use, not a bare pointer.
    const auto click = [self] {
        if (ShopItemMenu* c = self.get())
            c->clickItem();
    };
    tap->onClick.subscribe(click);

    // Picture, name and price from top to bottom.
    BoxLayout* body = ui::widget<ColumnBox>(world, &face->gameObject(), "body", {0, 0}, size);
    body->setPadding(kCardPadding);
    body->setGap(theme::kRowGap);
    GameObject* b = &body->gameObject();

    UISprite* stage = ui::widget<UISprite>(world, b, "stage", {0, 0}, stageSize, theme::kPanelPicture,
                                           UISprite::Type::Sliced);
    stage->setColor(ui::kStage);
    GameObject* st = &stage->gameObject();
    card->sprItem = ui::widget<UISprite>(world, st, "sprItem", {0, 0}, card->pictureBox);
    // The lock: the picture dimmed, a padlock in its top-left corner.
    GameObject* locker = world.createObject("locker", st);
    ui::widget<UISprite>(world, locker, "lockerDim", {0, 0}, stageSize, theme::kPanelPicture,
                         UISprite::Type::Sliced)
        ->setColor(ui::kPill.withAlpha(0.3f));
    const Vec2 lockSize{48, 56};
    // Positions count from the stage's centre. Half the stage back and half the lock forward puts
    // the lock in the corner, and the gap moves it inward: x is -103 + 24 plus one row gap.
    ui::widget<UISprite>(world, locker, "lockerIcon",
                         -stageSize * 0.5f + lockSize * 0.5f + Vec2{theme::kRowGap, theme::kRowGap}, lockSize,
                         "shop/lock");
    card->locker = locker;

    Label* name =
        ui::widget<Label>(world, b, "labelName", {0, 0}, {inner, kNameHeight}, "", theme::kBodyText * 0.85f);
    name->setColor(ui::kInk);
    name->setBold(true);
    name->setFitToBox(true);
    name->setMaxLines(2);
    name->setMinFontSize(theme::kMinText);
    card->labelName = name;

    // The price tag, or "owned" in its place.
    RowBox* foot = ui::widget<RowBox>(world, b, "foot", {0, 0}, {inner, kShopItemMenuPrice.y});
    foot->setJustify(BoxLayout::Align::Center);
    GameObject* f = &foot->gameObject();
    // The widest price serves for building the tag alone; setItem writes the real one into the
    // label.
    const ui::PriceButton tag = ui::priceButton(world, f, "sprPrice", kWidestPrice, true, kShopItemMenuPrice);
    UISprite* tagFace = tag.button->target();
    tagFace->setColor(Color::white());  // the tag's own picture carries its colour
    tag.coin->setColor(Color::white());
    tag.button->setStatePicture(Button::State::Pressed, "");  // and keeps it while pressed
    tag.button->onClick.subscribe(click);
    card->sprPrice = tagFace;
    card->labelPrice = tag.price;
    card->priceTag = &tag.button->gameObject();
    const GameFlowData* flow = GameFlowData::instance();
    // The caption is read once, when the card is built, and is empty if there is no GameFlowData.
    Label* owned =
        ui::label(world, f, "owned", {0, 0}, flow ? flow->text("owned") : "", theme::kBodyText, ui::kGreen);
    owned->setBold(true);
    card->owned = &owned->gameObject();
    // Has to follow the assignments of locker, priceTag and owned, because showLocker skips Refs
    // that are still empty. It hides the caption until setItem knows who owns the item.
    card->showLocker(true);
    body->layout();
}

}  // namespace

void registerShopItemMenuTemplate() {
    static bool done = false;
    if (done)
        return;
    done = true;
    // The pictures are registered along with the template, so a card can name shop/lock and the
    // tag pictures as soon as it is built.
    registerShopArt();
    Templates::add("ShopItemMenu", buildCard);
}

}  // namespace ts::game
