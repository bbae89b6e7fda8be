// The menu shop: its tabs, its cards and buying at a tap, on a canvas of its own with the
// game's catalogue.
#include "game/menu/menu_shop_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/content/catalogue.h"
#include "game/data/player_persistent_data.h"
#include "game/game.h"
#include "game/menu/ingame_shop_ui.h"
#include "game/menu/shop_coin_ui.h"
#include "game/menu/shop_item_menu.h"
#include "game/menu/shop_item_ui.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/ui/palette.h"
#include "game/ui/tab_bar.h"
#include "game/ui/toast.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// Tests the menu shop without loading a menu scene: the fixture fills a fresh world with the app
// objects, sets the balance and builds the shop on a test canvas beside a plain object that plays
// the menu panel. Registration comes before the app objects, and those before the instances are
// fetched. Tests open a tab, read the active cards back from the grid as item strings and compare
// them with the priced catalogue entries. Purchases go through a card's clickItem and are judged
// by the player's data, the card's parts, the coin counter and the toast. The last test sets up
// its own world and carries a purchase on into a run.
struct MenuShop {
    World world{7};
    MenuShopUI* shop = nullptr;
    PlayerPersistentData* player = nullptr;
    GameFlowData* flow = nullptr;
    GameObject* menu = nullptr;

    explicit MenuShop(int coins = 0) {
        registerAll();
        ensureAppObjects(world);
        flow = GameFlowData::instance(world);
        player = PlayerPersistentData::instance(world);
        // Set before the shop is built and opened, so the tags and the counter start from this
        // balance.
        player->setCoin(coins);
        GameObject* canvas = world.createObject("testMenuCanvas");
        canvas->addComponent<Canvas>();
        menu = world.createObject("menuPanel", canvas);
        shop = buildMenuShop(world, canvas);
        // The shop switches this object off while it shows and on again when it hides, so it has
        // to be assigned before a tab is opened.
        shop->menuPanel = menu;
        world.runFrames(1);
    }

    // Only active children count as cards. The tests read the rows straight after a tab change,
    // with no frame run in between, so cards switched off but still attached to the grid must not
    // be listed.
    std::vector<ShopItemMenu*> rows() const {
        std::vector<ShopItemMenu*> out;
        for (GameObject* go : shop->grid->transform().children()) {
            if (go->activeSelf())
                out.push_back(go->getComponent<ShopItemMenu>());
        }
        return out;
    }
    std::vector<std::string> itemStrings() const {
        std::vector<std::string> out;
        for (const ShopItemMenu* r : rows())
            out.push_back(r->itemString);
        return out;
    }
    // Returns null when the open tab has no such card, which is how the tests check that a free
    // item is not on offer.
    ShopItemMenu* row(const std::string& itemString) const {
        for (ShopItemMenu* r : rows()) {
            if (r->itemString == itemString)
                return r;
        }
        return nullptr;
    }
    // The item strings of the priced entries of a pool, in pool order.
    static std::vector<std::string> priced(const CataloguePool& pool, SHOP_TYPE t) {
        std::vector<std::string> out;
        for (const CatalogueEntry& e : pool) {
            // Only a price of exactly 0 leaves an entry out; a negative price would keep it in the
            // expected list.
            if (e.price != 0)
                out.push_back(itemString(t, e.id));
        }
        return out;
    }
    void tapTab(int index) const { shop->buttonsCategory->tabs[static_cast<size_t>(index)]->onClick.raise(); }
    bool toastShowing() const { return shop->toast->showing(); }
    // Not the opposite of shownOwned: a card with only one of its lock and price tag showing is
    // neither, so the purchase test checks both.
    static bool locked(const ShopItemMenu& r) { return r.locker->activeSelf() && r.priceTag->activeSelf(); }
    static bool shownOwned(const ShopItemMenu& r) {
        return !r.locker->activeSelf() && !r.priceTag->activeSelf() && r.owned->activeSelf();
    }
};

TEST(MenuShopUI, OpeningATabHidesTheMenuAndOffersOnlyPricedItemsInCatalogueOrder) {
    MenuShop s;
    // Changed before the tab opens, and in the same pool that priced() reads, so the shop and the
    // expected list work from the same prices.
    s.flow->dollPoolPrefab[3].price = 0;  // a second free doll, besides the stickman
    s.shop->ShowShopChar();
    EXPECT_TRUE(s.shop->showing());
    EXPECT_FALSE(s.menu->activeSelf());
    EXPECT_EQ(s.shop->t, SHOP_TYPE::DOLL);
    const std::vector<std::string> items = s.itemStrings();
    EXPECT_EQ(items, MenuShop::priced(s.flow->dollPoolPrefab, SHOP_TYPE::DOLL));
    // Comparing with priced() alone would not show how many dolls are free; this pins it to two,
    // DOLL0 and the DOLL3 made free above.
    ASSERT_EQ(items.size(), s.flow->dollPoolPrefab.size() - 2);
    EXPECT_EQ(s.row("DOLL0"), nullptr);
    EXPECT_EQ(s.row("DOLL3"), nullptr);
    const ShopItemMenu* buckle = s.row("DOLL1");
    ASSERT_NE(buckle, nullptr);
    EXPECT_EQ(buckle->labelName->text(), "Buckle");
    EXPECT_EQ(buckle->labelPrice->text(), "1500");
    EXPECT_EQ(buckle->sprItem->pictureName(), "doll1");
    EXPECT_TRUE(MenuShop::locked(*buckle));

    // Closing brings the menu back and the cards go.
    s.shop->hide();
    EXPECT_FALSE(s.shop->showing());
    EXPECT_TRUE(s.menu->activeSelf());
    // The cards are only expected to be gone from the grid after a frame, not at the moment of
    // hiding.
    s.world.runFrames(1);
    EXPECT_TRUE(s.shop->grid->transform().children().empty());
}

TEST(MenuShopUI, EachTabShowsItsOwnKindAndOnlyItLooksSelected) {
    MenuShop s;
    s.shop->ShowShopChar();
    struct Case {
        int tab;
        SHOP_TYPE type;
        const CataloguePool* pool;
        const char* label;  // the caption's object
        const char* key;    // and its text
    };
    // The doll tab is already open, so it comes last and each tap really changes the tab. The
    // caption objects of tabs 2 and 3 are named crosswise: the kit tab holds "lbprop" and the prop
    // tab "lbkit", while their texts follow the tab's kind.
    const Case cases[] = {
        {1, SHOP_TYPE::VEHICLE, &s.flow->vehiclePoolPrefab, "lbveh", "vehicle"},
        {2, SHOP_TYPE::KIT, &s.flow->kitPoolPrefab, "lbprop", "kit"},
        {3, SHOP_TYPE::PROP, &s.flow->propPoolPrefab, "lbkit", "prop"},
        {0, SHOP_TYPE::DOLL, &s.flow->dollPoolPrefab, "lbchar", "doll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        s.tapTab(c.tab);
        EXPECT_EQ(s.shop->t, c.type);
        EXPECT_EQ(s.itemStrings(), MenuShop::priced(*c.pool, c.type));
        // Without this, an empty pool and an empty grid would count as a match.
        EXPECT_FALSE(s.itemStrings().empty());
        const ui::TabBar& bar = *s.shop->buttonsCategory;
        EXPECT_EQ(bar.selected(), c.tab);
        for (int i = 0; i < 4; ++i) {
            const Button& b = *bar.tabs[static_cast<size_t>(i)];
            // Comparing the two conditions checks both sides at once: the chosen tab must be
            // orange and the other three must not be.
            EXPECT_EQ(b.target()->color() == ui::kOrange, i == c.tab) << "tab " << i;
        }
        const GameObject* caption = bar.tabs[static_cast<size_t>(c.tab)]->transform().find(c.label);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getComponent<Label>()->text(), s.flow->text(c.key));
    }
    // Opened from the menu on another tab, the tab bar follows.
    s.shop->ShowShopProp();
    // The loop ended on tab 0, so the bar has to move to 3 without a tap on it.
    EXPECT_EQ(s.shop->buttonsCategory->selected(), 3);
    EXPECT_EQ(s.itemStrings(), MenuShop::priced(s.flow->propPoolPrefab, SHOP_TYPE::PROP));
}

TEST(MenuShopUI, ATapBuysAtOnceWhenTheBalanceCoversThePrice) {
    struct Case {
        int coins;
        const char* tagBefore;
        bool bought;
        int coinsAfter;
    };
    // Orbit costs 2000 coins; Buckle, 1500, shows the tags of the balance after the tap.
    const Case cases[] = {
        {2001, "btn_xanh", true, 1},
        {2000, "btn_xam", true, 0},  // an exact balance buys, though its tag is grey
        {1999, "btn_xam", false, 1999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // A new world for each case, so neither coins nor a bought doll carry over to the next.
        MenuShop s(c.coins);
        s.shop->ShowShopChar();
        ShopItemMenu* orbit = s.row("DOLL2");
        ASSERT_NE(orbit, nullptr);
        EXPECT_EQ(orbit->sprPrice->pictureName(), c.tagBefore);
        // All three balances are above 1500, so Buckle starts with the "btn_xanh" tag in each
        // case.
        EXPECT_EQ(s.row("DOLL1")->sprPrice->pictureName(), "btn_xanh");
        // No frame runs between the tap and the checks, so the purchase, the card, the toast, the
        // counter and the other tags must all be up to date when clickItem returns.
        orbit->clickItem();
        EXPECT_EQ(s.player->hasShopItem("DOLL2", 2), c.bought);
        EXPECT_EQ(s.player->Coin(), c.coinsAfter);
        EXPECT_EQ(MenuShop::shownOwned(*orbit), c.bought);
        EXPECT_EQ(MenuShop::locked(*orbit), !c.bought);
        EXPECT_EQ(s.toastShowing(), !c.bought);
        if (!c.bought) {
            EXPECT_EQ(s.shop->toast->text->text(), s.flow->text("notenoughcoins"));
        }
        // The counter and the other cards' tags follow the new balance.
        EXPECT_EQ(ShopCoinUI::instance()->lbCoin->text(), std::to_string(c.coinsAfter));
        // The tag needs more coins than the price, while buying needs only as many. With 2001
        // coins, Orbit leaves 1 and Buckle turns to "btn_xam"; with 1999 nothing is spent, 1999 is
        // above 1500 and the tag stays "btn_xanh".
        EXPECT_EQ(s.row("DOLL1")->sprPrice->pictureName(), c.coinsAfter > 1500 ? "btn_xanh" : "btn_xam");
        EXPECT_TRUE(s.shop->showing());  // buying never closes the shop
    }
}

TEST(MenuShopUI, AnOwnedItemShowsNoPriceNorLockAndATapOnItDoesNothing) {
    MenuShop s(50000);
    // Unlocked before the tab opens, so the card has to show as owned from the start and not
    // through a purchase.
    s.player->unlockItem("DOLL4");
    s.shop->ShowShopChar();
    ShopItemMenu* dusty = s.row("DOLL4");
    ASSERT_NE(dusty, nullptr);
    EXPECT_TRUE(MenuShop::shownOwned(*dusty));
    EXPECT_EQ(dusty->owned->getComponent<Label>()->text(), "Owned");
    dusty->clickItem();
    EXPECT_EQ(s.player->Coin(), 50000);
    // No toast and an unchanged balance together show that the tap was ignored, not refused for
    // lack of coins.
    EXPECT_FALSE(s.toastShowing());
}

TEST(MenuShopUI, AVehicleBoughtInTheMenuIsUnlockedInTheRunsList) {
    World world{9};
    // Points into the flow's vehicle pool and is read again after the run has opened, so the pool
    // must stay in place across the scene change. The other menu pointers end with the block
    // below.
    const CatalogueEntry* bought = nullptr;
    {
        registerAll();
        ensureAppObjects(world);
        GameFlowData* flow = GameFlowData::instance(world);
        PlayerPersistentData::instance(world)->setCoin(100000);
        GameObject* canvas = world.createObject("testMenuCanvas");
        canvas->addComponent<Canvas>();
        MenuShopUI* shop = buildMenuShop(world, canvas);
        shop->ShowShopVehicle();
        for (const CatalogueEntry& e : flow->vehiclePoolPrefab) {
            // Takes the first vehicle that costs something, since a free one has no card in the
            // menu shop.
            if (e.price > 0) {
                bought = &e;
                break;
            }
        }
        ASSERT_NE(bought, nullptr);
        // Cards are named after their item string, so a card can be found by name under the grid.
        GameObject* card = shop->grid->transform().find(itemString(SHOP_TYPE::VEHICLE, bought->id));
        ASSERT_NE(card, nullptr);
        card->getComponent<ShopItemMenu>()->clickItem();
    }
    GameController* gc = test::openGameplay(world);
    ASSERT_NE(gc, nullptr);
    // The run's vehicle list is opened before its rows are looked up. The purchase itself is not
    // checked earlier; the hidden lock on this row is the proof of it.
    gc->selectVehicles();
    const std::string item = itemString(SHOP_TYPE::VEHICLE, bought->id);
    GameObject* row = gc->ingameShopUI->grid->transform().find(item);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->getComponent<ShopItemUI>()->locker->activeSelf());
}

}  // namespace
}  // namespace ts::game
