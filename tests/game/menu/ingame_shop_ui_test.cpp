// The in-run item lists, their rows, the purchase confirmation and the coin counter, in the
// real gameplay scene with small test pools of a fake vehicle and kit.
#include "game/menu/ingame_shop_ui.h"

#include <gtest/gtest.h>

#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/store/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_sprite.h"
#include "game/content/catalogue.h"
#include "game/data/player_persistent_data.h"
#include "game/game.h"
#include "game/menu/alert_buy_item.h"
#include "game/menu/item_pictures.h"
#include "game/menu/shop_coin_ui.h"
#include "game/menu/shop_item_ui.h"
#include "game/props/kit.h"
#include "game/props/vehicle.h"
#include "game/ragdoll/doll.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/run/level.h"
#include "game/ui/toast.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// The three templates are registered once per process, however many fixtures the tests build:
// `done` is static, and Templates::add takes no World, so the registrations are not tied to one
// fixture's world. Each root carries a component with id 0, matching the id that ShopRun gives the
// pool entries.
void registerTestItems() {
    static bool done = false;
    if (done)
        return;
    done = true;
    Templates::add("test/prop", [](GameObject& root) { root.addComponent<InstantiateObject>()->id = 0; });
    Templates::add("test/vehicle", [](GameObject& root) {
        Vehicle* v = root.addComponent<Vehicle>();
        v->id = 0;
        v->prefix = "SportBike";
    });
    Templates::add("test/kit", [](GameObject& root) { root.addComponent<Kit>()->id = 0; });
}

// Opens the gameplay scene in a world of its own and keeps raw pointers to the objects the tests
// drive. The pointers own nothing and are of use only while `world` lives. Vehicles, kits and
// props come from one-entry test pools, but the doll pool is left as the game fills it, so the
// doll tests rely on real prices such as 2000 for DOLL2 and 2500 for DOLL3.
struct ShopRun {
    World world{5};
    GameController* gc = nullptr;
    IngameShopUI* shop = nullptr;
    PlayerPersistentData* player = nullptr;
    GameFlowData* flow = nullptr;

    // `coins` is the opening balance. Registration comes first because the pool entries name their
    // templates by string. `flow` and `player` are set inside the callback, so nothing may use
    // them before openGameplay has called it.
    explicit ShopRun(int coins = 0) {
        registerTestItems();
        gc = test::openGameplay(world, [&](World& w) {
            flow = GameFlowData::instance(w);
            // An entry holds template, id, price and name, so the cart is item 0 at 300 coins and
            // its row answers to "VEHICLE0". The assignments replace the whole pool, which is why
            // the tests can count on exact row numbers.
            flow->vehiclePoolPrefab = {{"test/vehicle", 0, 300, "Test Cart"}};
            flow->kitPoolPrefab = {{"test/kit", 0, 200, "Test Pack"}};
            flow->propPoolPrefab = {{"test/prop", 0, 100, "Test Spikes"}};
            player = PlayerPersistentData::instance(w);
            player->setCoin(coins);
        });
        // A list of our own, whatever the HUD builds.
        GameObject* canvas = world.createObject("testShopCanvas");
        canvas->addComponent<Canvas>();
        shop = buildIngameShop(world, canvas);
        // The controller's selectDolls, selectVehicles and selectKits then open this list, the one
        // the helpers below look at.
        gc->ingameShopUI = shop;
        world.runFrames(1);
    }

    // Returns the rows in grid order, leaving out inactive children, so the result is empty once a
    // closed list has dropped its rows. Every active child of the grid must carry a ShopItemUI,
    // since row() dereferences each entry.
    std::vector<ShopItemUI*> rows() const {
        std::vector<ShopItemUI*> out;
        for (GameObject* go : shop->grid->transform().children()) {
            if (go->activeSelf())
                out.push_back(go->getComponent<ShopItemUI>());
        }
        return out;
    }
    // The key is the item type followed by the id, as in "DOLL2", and "VEHICLE-1" or "PROP-1" for
    // the empty choice. The result is null when no active row matches, so look a row up after its
    // list has opened.
    ShopItemUI* row(const std::string& itemString) const {
        for (ShopItemUI* r : rows()) {
            if (r->itemString == itemString)
                return r;
        }
        return nullptr;
    }
    bool listOpen() const { return shop->dialog->activeInHierarchy(); }
    // The confirmation is reached through the flow data, not through the shop, so `flow` must be
    // set and its reference filled before this is called.
    AlertBuyItem& alert() const { return *flow->alertBuyItem; }
    bool alertOpen() const { return alert().panel->activeInHierarchy(); }
    static bool locked(const ShopItemUI& r) { return r.locker->activeSelf(); }
};

TEST(IngameShopUI, TheDollListShowsEveryDollAndColoursPriceTagsByTheBalance) {
    ShopRun run(2000);
    // Changed before the list opens, because the row is expected to carry the price 0 as soon as
    // it is there.
    run.flow->dollPoolPrefab[1].price = 0;  // a free doll is listed too
    run.gc->selectDolls();
    ASSERT_TRUE(run.listOpen());
    EXPECT_EQ(run.shop->lbBanner->text(), run.flow->text("selectdoll"));
    const auto rows = run.rows();
    ASSERT_EQ(rows.size(), run.flow->dollPoolPrefab.size());  // no empty choice for dolls
    EXPECT_EQ(rows[0]->itemString, "DOLL0");
    EXPECT_EQ(rows[1]->price, 0);
    EXPECT_EQ(rows[0]->sprItem->pictureName(), "doll0");
    EXPECT_FALSE(rows[0]->infoButton->activeSelf());
    EXPECT_TRUE(rows[1]->infoButton->activeSelf());
    EXPECT_FALSE(ShopRun::locked(*rows[0]));
    EXPECT_TRUE(ShopRun::locked(*rows[2]));

    struct Case {
        int price;
        const char* tag;
    };
    // The tag is green while the price is at most the balance: with 2000 coins, 1999 and 2000 are
    // green and 2001 is red. Only the row's price changes here, not the balance, so the handler is
    // called by hand.
    for (const Case& c : {Case{1999, "shop_green"}, Case{2000, "shop_green"}, Case{2001, "shop_red"}}) {
        ShopItemUI* r = run.row("DOLL2");
        r->price = c.price;
        r->OnCoinAmountChange(run.player->Coin());
        EXPECT_EQ(r->sprPrice->pictureName(), c.tag) << "price " << c.price;
    }
    // The tags follow the balance while the list is open.
    ShopItemUI* trueno = run.row("DOLL3");  // 2500
    EXPECT_EQ(trueno->sprPrice->pictureName(), "shop_red");
    // No frame runs between the new balance and the check, so the row has to be told within
    // setCoin itself.
    run.player->setCoin(2500);
    EXPECT_EQ(trueno->sprPrice->pictureName(), "shop_green");
}

TEST(IngameShopUI, DollPicturesAreTheDollsThemselvesPhotographedOutOfPlay) {
    // The entry pairs the template "doll4" with id 44. The picture is named after the type and the
    // id, hence "doll44", while the model in the scene would be found under "doll4".
    ShopRun run;
    // An id of its own, so that no other test has photographed it already.
    const CatalogueEntry hero{"doll4", 44, 0, "Dusty again"};
    ASSERT_FALSE(Pictures::contains("doll44"));
    const size_t cameras = run.world.findObjectsOfType<Camera>(true).size();  // the run's own
    const std::string name = ensureItemPicture(run.world, SHOP_TYPE::DOLL, hero);
    EXPECT_EQ(name, "doll44");
    const Picture* picture = Pictures::find(name);
    ASSERT_NE(picture, nullptr);
    // Pixels are four bytes, red, green, blue and alpha, so starting at 3 and stepping by 4 reads
    // the alpha alone. Each comparison adds 1 for a nearly opaque pixel.
    int opaque = 0;
    for (size_t i = 3; i < picture->image.rgba.size(); i += 4)
        opaque += picture->image.rgba[i] > 200;
    EXPECT_GT(opaque, 500);  // a doll, not an empty frame
    run.world.runFrames(1);
    // The model and its camera are gone again; the run's own doll is untouched.
    EXPECT_EQ(run.world.find("doll4"), nullptr);
    EXPECT_EQ(run.world.findObjectsOfType<Camera>(true).size(), cameras);
    EXPECT_EQ(run.world.findObjectsOfType<Doll>().size(), 1u);
}

// A pool of one vehicle gives two rows: the empty choice with id -1, never locked here, and then
// the vehicle. Choosing either one closes the list or changes the run without any purchase, as the
// vehicle was unlocked beforehand.
TEST(IngameShopUI, TheVehicleListStartsWithTheEmptyChoiceWhichRemovesTheVehicle) {
    ShopRun run;
    run.player->unlockItem("VEHICLE0");
    ASSERT_TRUE(run.player->NewVehicleActive());
    run.gc->selectVehicles();
    EXPECT_FALSE(run.player->NewVehicleActive());  // the new-item badge goes as the list opens
    auto rows = run.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->id, -1);
    EXPECT_EQ(rows[0]->name, run.flow->text("none"));
    EXPECT_FALSE(ShopRun::locked(*rows[0]));
    rows[1]->clickItem();
    EXPECT_FALSE(run.listOpen());
    ASSERT_TRUE(run.gc->currentVehicle);
    run.world.runFrames(1);

    run.gc->selectVehicles();
    run.row("VEHICLE-1")->clickItem();
    run.world.runFrames(1);
    EXPECT_FALSE(run.gc->currentVehicle);
    // The empty choice is remembered like a real one: -1 is kept both in the controller and in the
    // player's data.
    EXPECT_EQ(run.gc->lastVehicleID, -1);
    EXPECT_EQ(run.player->ZEB_LastVehicle(), -1);
}

// The kit choice raises setPropCount to 1 and clears allowSetPropCount. The doll chosen afterwards
// finds the flag cleared, so the count stays at 1, and the doll swap must leave the kit in place.
TEST(IngameShopUI, ChoosingADollKeepsTheKitAndCountsTheFirstChoiceOnce) {
    ShopRun run;
    run.player->unlockItem("KIT0");
    run.player->unlockItem("DOLL1");
    run.gc->selectKits();
    run.row("KIT0")->clickItem();
    ASSERT_TRUE(run.gc->currentKit);
    EXPECT_EQ(run.gc->setPropCount, 1);
    EXPECT_FALSE(run.gc->allowSetPropCount);
    run.world.runFrames(1);

    run.gc->selectDolls();
    run.row("DOLL1")->clickItem();
    run.world.runFrames(1);
    ASSERT_TRUE(run.gc->currentDoll);
    EXPECT_EQ(run.gc->currentDoll->id, 1);
    EXPECT_TRUE(run.gc->currentKit);
    EXPECT_EQ(run.player->ZEB_LastKit(), 0);
    EXPECT_EQ(run.gc->setPropCount, 1);  // counted once per run
}

TEST(IngameShopUI, ALockedItemIsBoughtOnlyThroughTheConfirmationAndOnlyWhileTheBalanceCoversIt) {
    enum class Answer { Yes, No };
    struct Case {
        const char* what;
        int coins;
        // Tested with >= 0, so a drop to 0 coins could be written as a case as well.
        int coinsWhileOpen;  // -1: unchanged
        Answer answer;
        bool opens, bought;
        int coinsAfter;
        // Read straight after the tap, before the answer is given. In the last case it therefore
        // says that the tap raised no toast, not what happens after Yes.
        bool toast;  // "not enough coins"
    };
    const Case cases[] = {
        {"exactly enough, yes", 2000, -1, Answer::Yes, true, true, 0, false},
        {"enough, no", 2500, -1, Answer::No, true, false, 2500, false},
        {"too few", 1999, -1, Answer::Yes, false, false, 1999, true},
        {"balance drops while the confirmation is open", 2000, 1500, Answer::Yes, true, false, 1500, false},
    };
    // A new ShopRun for each case keeps a purchase or a spent balance out of the next one. In the
    // last case the tap passes at 2000 coins, the balance falls to 1500, and Yes then closes the
    // confirmation without buying: the price is checked a second time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopRun run(c.coins);
        run.gc->selectDolls();
        ShopItemUI* orbit = run.row("DOLL2");  // 2000 coins
        ASSERT_NE(orbit, nullptr);
        orbit->clickItem();
        EXPECT_EQ(run.alertOpen(), c.opens);
        ASSERT_TRUE(run.shop->toast);
        EXPECT_EQ(run.shop->toast->showing(), c.toast);
        if (c.toast) {
            EXPECT_EQ(run.shop->toast->text->text(), run.flow->text("notenoughcoins"));
            EXPECT_EQ(run.shop->toast->text->text(), "Not enough coins");
        }
        if (c.opens) {
            EXPECT_EQ(run.alert().lbMessage->text(), "Buy Orbit for 2000 coins?");
            if (c.coinsWhileOpen >= 0)
                run.player->setCoin(c.coinsWhileOpen);
            if (c.answer == Answer::Yes)
                run.alert().OnYesButton();
            else
                run.alert().OnNoButton();
            EXPECT_FALSE(run.alertOpen());
        }
        EXPECT_EQ(run.player->hasShopItem("DOLL2", 2), c.bought);
        EXPECT_EQ(ShopRun::locked(*orbit), !c.bought);
        EXPECT_EQ(run.player->Coin(), c.coinsAfter);
        EXPECT_TRUE(run.listOpen());            // buying never closes the list
        EXPECT_EQ(run.gc->currentDoll->id, 0);  // nor uses the item
    }
}

// The first tap and Yes spend all 2000 coins. The second tap finds the doll owned, so it skips the
// confirmation, closes the list and swaps the doll, even with an empty purse.
TEST(IngameShopUI, ABoughtItemIsUsedWithASecondTap) {
    ShopRun run(2000);
    run.gc->selectDolls();
    run.row("DOLL2")->clickItem();
    run.alert().OnYesButton();
    run.row("DOLL2")->clickItem();
    EXPECT_FALSE(run.alertOpen());
    EXPECT_FALSE(run.listOpen());
    run.world.runFrames(1);
    EXPECT_EQ(run.gc->currentDoll->id, 2);
    EXPECT_TRUE(run.rows().empty());
}

TEST(IngameShopUI, APropPlacerOpensThePropListForItselfAndTheEmptyChoiceClearsIt) {
    ShopRun run;
    run.player->unlockItem("PROP0");
    PropPlacer* placer = run.world.createObject("placer")->addComponent<PropPlacer>();
    placer->Choose();
    ASSERT_TRUE(run.listOpen());
    EXPECT_EQ(run.shop->t, SHOP_TYPE::PROP);
    // The list remembers which placer asked, and the chosen prop goes to that placer's
    // currentProp.
    EXPECT_EQ(run.shop->placerProccessing.get(), placer);
    EXPECT_EQ(run.shop->lbBanner->text(), run.flow->text("selectprop"));
    run.row("PROP0")->clickItem();
    ASSERT_TRUE(placer->currentProp);
    EXPECT_EQ(placer->currentProp->id, 0);
    run.world.runFrames(1);

    placer->Choose();
    run.row("PROP-1")->clickItem();
    EXPECT_FALSE(run.listOpen());
    EXPECT_FALSE(placer->currentProp);
}

TEST(ShopCoinUI, EveryCoinChangeReplaysTheJump) {
    ShopRun run(100);
    ShopCoinUI* counter = ShopCoinUI::instance();
    ASSERT_NE(counter, nullptr);
    TweenPosition* jump = counter->lbCoin->gameObject().getComponent<TweenPosition>();
    TweenRotation* tilt = counter->lbCoin->gameObject().getComponent<TweenRotation>();
    ASSERT_TRUE(jump && tilt);
    // The balance goes from 100 to 150, stays at 150, then falls to 40, so a rise, a repeat and a
    // drop are all covered.
    for (int coins : {150, 150, 40}) {  // the same figure again still jumps
        run.world.runFrames(60);        // the last jump has landed
        ASSERT_FALSE(jump->enabled());
        run.player->setCoin(coins);
        EXPECT_EQ(counter->lbCoin->text(), std::to_string(coins));
        EXPECT_TRUE(jump->enabled() && tilt->enabled());
        // Read before any frame runs, so a replay from the start shows as exactly 0; a tween
        // merely left running would not.
        EXPECT_EQ(jump->factor(), 0.0f);
        EXPECT_EQ(tilt->factor(), 0.0f);
    }
}

TEST(ShopCoinUI, OneCounterOutlivesSceneLoadsAndHidesWithTheHud) {
    ShopRun run(10);
    ShopCoinUI* counter = ShopCoinUI::instance();
    ASSERT_NE(counter, nullptr);
    run.world.loadScene("gameplay", true);
    run.world.runFrames(2);
    ensureAppObjects(run.world);  // asked again: no second counter, no second confirmation
    run.world.runFrames(1);
    EXPECT_EQ(ShopCoinUI::instance(), counter);
    EXPECT_EQ(run.world.findObjectsOfType<ShopCoinUI>(true).size(), 1u);
    EXPECT_EQ(run.world.findObjectsOfType<AlertBuyItem>(true).size(), 1u);
    // Fetched anew, because run.gc was taken from the scene that stood before the load. The
    // counter and the player's data are used on across it.
    GameController::instance()->showUIs(false);
    EXPECT_FALSE(counter->coin->activeInHierarchy());
    GameController::instance()->showUIs(true);
    EXPECT_TRUE(counter->coin->activeInHierarchy());
    run.player->setCoin(77);
    EXPECT_EQ(counter->lbCoin->text(), "77");
}

}  // namespace
}  // namespace ts::game
