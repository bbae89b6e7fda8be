// The menu's level list: the rows' price rule and labels, the hidden level 40, the free-trial
// advert and its daily limit, buying a level, and the rows built once a visit.
#include "game/menu/level_panel.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/content/catalogue.h"
#include "game/data/player_persistent_data.h"
#include "game/game.h"
#include "game/menu/alert_buy_item.h"
#include "game/menu/level_item_ui.h"
#include "game/menu/map_quest_item.h"
#include "game/menu/panel_mission.h"
#include "game/run/game_flow_data.h"
#include "game/services/applovin_bridge.h"
#include "game/services/corvel_bridge.h"
#include "game/ui/strike_through.h"
#include "game/ui/toast.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// Builds the level panel on a canvas of its own, with just the levels a test names, and records
// what would be played instead of starting a level. The helpers look rows up by level id and press
// buttons through their events.
struct Menu {
    World world{5};
    LevelPanel* panel = nullptr;
    PlayerPersistentData* player = nullptr;
    GameFlowData* flow = nullptr;
    // Pairs of level id and trial flag in the order of the calls: {1, false} for an owned level,
    // {1, true} for one tried after an advert.
    std::vector<std::pair<int, bool>> played;

    // `levels`: (id, price) of the list; the ids name real levels of the catalogue.
    // `buyMap`: what "buy_map" holds; kAbsent leaves it unset.
    static constexpr int kAbsent = -1;
    explicit Menu(std::vector<std::pair<int, int>> levels, int coins = 0, int buyMap = kAbsent,
                  std::string adMode = "nofill") {
        registerAll();
        // The preferences are written before the app objects and the rows exist, so whatever reads
        // "buy_map" or the advert mode while being built finds the test's values.
        Prefs& prefs = world.system<Storage>().prefs();
        prefs.setString("dev.adMode", adMode);
        if (buyMap != kAbsent)
            prefs.setInt("buy_map", buyMap);
        ensureAppObjects(world);
        flow = GameFlowData::instance(world);
        player = PlayerPersistentData::instance(world);
        // The list is replaced before ShowLevels, which builds the rows. An id of 3 becomes the
        // entry "level3" with the display name "Level 3".
        flow->levelList.clear();
        for (auto [id, price] : levels)
            flow->levelList.push_back(
                {"level" + std::to_string(id), id, price, "Level " + std::to_string(id)});
        player->setCoin(coins);
        GameObject* canvas = world.createObject("menuCanvas");
        canvas->addComponent<Canvas>();
        panel = buildLevelPanel(world, canvas);
        // The callback keeps `this`, so a Menu must stay where it was built for as long as its
        // panel can call back.
        panel->onPlay = [this](int id, bool trial) { played.push_back({id, trial}); };
        world.runFrames(1);
        panel->ShowLevels();
        world.runFrames(1);
        test::waitForAdverts(world);
    }

    // Null when the id has no row, which is how the tests see that a level was left out of the
    // list.
    LevelItemUI* row(int id) const {
        for (const Ref<LevelItemUI>& r : panel->lstLevelItem)
            if (r && r->id == id)
                return r.get();
        return nullptr;
    }
    // An unset reference counts as not shown. Only the object's own flag is read, so a button can
    // count as shown while a parent is hidden.
    static bool shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
    // Raises the event directly, with no pointer involved, so visibility plays no part here. Where
    // it matters, check shown() first.
    static void tap(const Ref<GameObject>& go) { go->getComponent<Button>()->onClick.raise(); }
    // Counts the grid's children rather than lstLevelItem, so rows built twice would show up even
    // if the list of references stayed right.
    int rows() const { return static_cast<int>(panel->levelGrid->transform().children().size()); }
};

// A level costs half its configured price unless "buy_map" is 1; absent, 0 and 2 all give the
// half. The half is rounded down, so 301 is charged as 150. A price of 0 reads "Free" either way
// and has no full price beside it.
TEST(LevelItemUI, PriceRuleAndLabels) {
    struct Case {
        int buyMap;
        int configured;
        int charged;
        const char* button;   // what the price button reads
        bool fullPriceShown;  // struck through beside it
    };
    for (const Case c : {Case{Menu::kAbsent, 1000, 500, "500", true}, Case{0, 1000, 500, "500", true},
                         Case{2, 1000, 500, "500", true}, Case{1, 1000, 1000, "1000", false},
                         Case{Menu::kAbsent, 301, 150, "150", true}, Case{Menu::kAbsent, 0, 0, "Free", false},
                         Case{1, 0, 0, "Free", false}}) {
        SCOPED_TRACE(testing::Message() << "buy_map " << c.buyMap << ", price " << c.configured);
        Menu m({{0, 0}, {3, c.configured}}, 0, c.buyMap);
        LevelItemUI* r = m.row(3);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->price, c.charged);
        // The label holds the configured figure even where it is hidden, so for a free level it
        // reads "0" behind an inactive object.
        EXPECT_EQ(r->labelPrice->text(), std::to_string(c.configured));
        EXPECT_EQ(r->labelCharged->text(), c.button);
        EXPECT_EQ(r->coin->gameObject().activeSelf(), c.configured != 0);
        EXPECT_EQ(r->labelPrice->gameObject().activeSelf(), c.fullPriceShown);
        // The full price reads as the old one: a line runs through it, as wide as its figure.
        ASSERT_TRUE(r->strike);
        // The line's own flag is on in every case, also where the full price is hidden, so it does
        // not tell whether the line can be seen. That follows from the price label, checked above.
        EXPECT_TRUE(r->strike->activeSelf());
        if (c.fullPriceShown) {
            EXPECT_NEAR(r->strike->getComponent<ui::StrikeThrough>()->lineWidth(),
                        r->labelPrice->printedSize().x, 1);
        }
        EXPECT_EQ(r->labelName->text(), "Level 3");
        EXPECT_TRUE(Menu::shown(r->locker));
    }
}

// Price 0 skips neither the confirmation nor the record of ownership; only the wording differs and
// the balance stays at 0. The lack of coins must not raise the "too few" path, since 0 covers 0.
TEST(LevelItemUI, AFreeLevelIsTakenThroughTheSameConfirmation) {
    Menu m({{0, 0}, {999, 0}}, 0);
    LevelItemUI* r = m.row(999);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sprItem->pictureName(), "startlevel");
    EXPECT_TRUE(Menu::shown(r->priceButton));
    EXPECT_FALSE(Menu::shown(r->videoButton));  // nothing to try for an advert
    Menu::tap(r->priceButton);
    AlertBuyItem* alert = m.flow->alertBuyItem.get();
    ASSERT_TRUE(alert->panel->activeSelf());
    EXPECT_EQ(alert->lbMessage->text(), "Get Level 999 for free?");
    alert->OnYesButton();
    EXPECT_TRUE(m.player->hasShopItem("LEVEL999", 999));
    EXPECT_EQ(m.player->Coin(), 0);
    EXPECT_TRUE(Menu::shown(r->playButton));
    EXPECT_EQ(r->sprItem->pictureName(), "startlevel");  // owned, still its own picture
}

// A price of -1 keeps a level off the list, so three entries give two rows. Hiding and showing the
// panel again must reuse those rows: a second build would leave four children in the grid.
TEST(LevelPanel, NegativePricesAreNotListedAndRowsAreBuiltOnceAVisit) {
    Menu m({{0, 0}, {1, 300}, {2, -1}});
    EXPECT_EQ(m.panel->lstLevelItem.size(), 2u);
    EXPECT_EQ(m.row(2), nullptr);
    m.panel->HideLevels();
    EXPECT_FALSE(m.panel->levelPanel->activeSelf());
    m.panel->ShowLevels();
    m.world.runFrames(1);
    EXPECT_TRUE(m.panel->levelPanel->activeSelf());
    EXPECT_EQ(m.rows(), 2);
    EXPECT_EQ(m.panel->lstLevelItem.size(), 2u);
}

// The configured 600 is halved to 300. With 300 coins the purchase goes through and leaves 0; with
// 299 the tap shows the toast, opens no confirmation and leaves the balance alone. Each block has
// its own Menu, so the first purchase cannot reach the second.
TEST(LevelPanel, BuyingALevelWithJustEnoughAndOneCoinTooFew) {
    {
        Menu m({{0, 0}, {1, 600}}, 300);  // costs 300 while "buy_map" is absent
        LevelItemUI* r = m.row(1);
        r->clickItem();
        AlertBuyItem* alert = m.flow->alertBuyItem.get();
        ASSERT_TRUE(alert->panel->activeSelf());
        EXPECT_EQ(alert->lbMessage->text(), "Buy Level 1 for 300 coins?");  // by its name
        alert->OnYesButton();
        EXPECT_EQ(m.player->Coin(), 0);
        EXPECT_TRUE(m.player->hasShopItem("LEVEL1", 1));
        EXPECT_FALSE(Menu::shown(r->locker));
        EXPECT_TRUE(Menu::shown(r->playButton));
        r->clickItem();  // owned now: it plays
        EXPECT_EQ(m.played, (std::vector<std::pair<int, bool>>{{1, false}}));
    }
    {
        Menu m({{0, 0}, {1, 600}}, 299);
        m.row(1)->clickItem();
        EXPECT_FALSE(m.flow->alertBuyItem->panel->activeSelf());
        EXPECT_TRUE(m.panel->toast->showing());
        EXPECT_EQ(m.panel->toast->text->text(), "Not enough coins");
        EXPECT_EQ(m.player->Coin(), 299);
        EXPECT_FALSE(m.player->hasShopItem("LEVEL1", 1));
    }
}

TEST(LevelPanel, HiddenLevelOpensPastThirtySevenOwnedLevelEntries) {
    Menu m({{0, 0}, {1, 200}, {40, 50000}}, 100000);
    LevelItemUI* hidden = m.row(40);
    EXPECT_EQ(hidden->labelName->text(), "??????");
    // The hidden level has no price to show, so its price label carries the hint instead.
    EXPECT_EQ(hidden->labelPrice->text(), "You will unlock this when owned all of maps!");
    EXPECT_FALSE(Menu::shown(hidden->videoButton));
    EXPECT_FALSE(Menu::shown(hidden->priceButton));
    // Level 0 and 36 more make 37 owned level entries: the next purchase makes 38, past the mark.
    for (int i = 0; i < 36; ++i)
        m.player->unlockItem("LEVEL" + std::to_string(100 + i));
    ASSERT_EQ(m.player->getCountShopItemOfType("LEVEL"), 37);
    EXPECT_FALSE(m.player->hasShopItem("LEVEL40", 40));
    // Called directly, past the confirmation, with 100 as the charged half of the configured 200.
    // The check for the hidden level comes with this purchase, and its row changes at once, with
    // no frame run in between.
    m.panel->ConfirmUnlock("LEVEL1", 100, m.row(1));
    EXPECT_TRUE(m.player->hasShopItem("LEVEL40", 40));
    EXPECT_EQ(hidden->labelName->text(), "Level 40");
    EXPECT_FALSE(Menu::shown(hidden->locker));
    EXPECT_EQ(m.player->ZEB_GetAMissionProgressCount(AvatarMissionType::OwnedAllMap, 20), 1);
}

// The hidden level's row: the hint centred beside the picture, within the row, and (as on every
// locked row) the lock small in a corner of the picture, clear of its question mark.
TEST(LevelItemUI, TheHiddenLevelsHintIsCentredAndItsLockClearsTheQuestionMark) {
    Menu m({{0, 0}, {1, 200}, {40, 50000}});
    m.world.runFrames(2);
    LevelItemUI* hidden = m.row(40);
    const UiRect row = hidden->gameObject().getComponent<UISprite>()->canvasRect();
    const UiRect frame =
        hidden->sprItem->gameObject().transform().parent()->getComponent<UISprite>()->canvasRect();
    const UiRect hint = hidden->labelPrice->canvasRect(), name = hidden->labelName->canvasRect();
    // The room runs from the frame's right edge to the row's right edge. With a frame ending at
    // 100 and a row ending at 300, the middle lies at 200.
    const float beside = (frame.right() + row.right()) / 2;  // the middle of the room beside the picture
    EXPECT_EQ(hidden->labelPrice->alignment(), TextAlign::Center);
    EXPECT_NEAR(hint.center().x, beside, 1);
    EXPECT_EQ(hidden->labelName->alignment(), TextAlign::Center) << "\"??????\" above it, centred alike";
    EXPECT_NEAR(name.center().x, beside, 1);
    EXPECT_GT(hint.left(), frame.right());
    EXPECT_LT(hint.right(), row.right());
    EXPECT_GE(name.top(), row.top()) << "name and hint keep inside the row";
    EXPECT_LE(hint.bottom(), row.bottom());
    // The question mark stands in the middle third of the picture, an ordinary level's pieces along
    // its bottom: the lock keeps to the upper left corner, inside the frame.
    for (const LevelItemUI* r : {hidden, m.row(1)}) {
        const UiRect picture = r->sprItem->canvasRect(), lock = r->lockIcon->canvasRect();
        // The picture's parent is the frame around it. The lock may reach past the picture's own
        // edge, so its left and top are held against the frame instead.
        const UiRect box =
            r->sprItem->gameObject().transform().parent()->getComponent<UISprite>()->canvasRect();
        EXPECT_TRUE(r->locker->activeSelf());
        // For a picture 90 wide that starts at 10, the lock has to end before 40. Vertical
        // positions grow downwards, so the next check keeps the lock within the upper half.
        EXPECT_LT(lock.right(), picture.left() + picture.w / 3);
        EXPECT_LT(lock.bottom(), picture.top() + picture.h / 2);
        EXPECT_GT(lock.left(), box.left());
        EXPECT_GT(lock.top(), box.top());
    }
    EXPECT_EQ(m.row(1)->labelName->alignment(), TextAlign::Left) << "an ordinary name keeps to the left";
}

// The other side of the mark: level 0 and 35 more make 36, the purchase makes 37, and 37 is not
// yet enough. Together with the test of 38 entries this pins the comparison to "more than 37".
TEST(LevelPanel, HiddenLevelStaysLockedAtThirtySevenOwnedLevelEntries) {
    Menu m({{0, 0}, {1, 200}, {40, 50000}}, 100000);
    for (int i = 0; i < 35; ++i)
        m.player->unlockItem("LEVEL" + std::to_string(100 + i));
    m.panel->ConfirmUnlock("LEVEL1", 100, m.row(1));
    EXPECT_EQ(m.player->getCountShopItemOfType("LEVEL"), 37);
    EXPECT_FALSE(m.player->hasShopItem("LEVEL40", 40));
    EXPECT_TRUE(Menu::shown(m.row(40)->locker));
}

// Fifteen trials a day are allowed: with 14 used the button still shows, with 15 it is gone.
TEST(LevelItemUI, FreeTrialButtonHidesAtTheDailyLimit) {
    for (const auto& [used, shown] : {std::pair{0, true}, std::pair{14, true}, std::pair{15, false}}) {
        SCOPED_TRACE(used);
        Menu m({{0, 0}, {1, 1000}}, 0);
        // The count changes after the rows were built, so the row is made to look again through
        // its coin handler; the balance of 0 passed to it is the one it already had.
        CorvelBridge::get(m.world).setRewardedLevelPlayToday(used);
        LevelItemUI* r = m.row(1);
        r->OnCoinAmountChange(0);
        EXPECT_EQ(Menu::shown(r->videoButton), shown);
    }
}

TEST(LevelItemUI, ACompletedAdvertStartsAFreeTrialAndCountsIt) {
    Menu m({{0, 0}, {1, 1000}}, 0, Menu::kAbsent, "fill");
    // Set to 0 so that the test need not sit through an advert's running time.
    ApplovinBridge::get(m.world).network()->advertSeconds = 0;
    LevelItemUI* r = m.row(1);
    ASSERT_TRUE(Menu::shown(r->videoButton));
    Menu::tap(r->videoButton);
    // At most 120 frames of a sixtieth, two seconds in all, so an advert that never finishes fails
    // the checks below instead of hanging the test. The close button is looked for in every frame
    // because it may turn up late, and it is pressed only while it can be seen.
    for (int i = 0; i < 120 && m.played.empty(); ++i) {
        m.world.frame(1.0 / 60);
        if (GameObject* close = m.world.find("closeAdvert"); close && close->activeInHierarchy())
            close->getComponent<Button>()->onClick.raise();
    }
    EXPECT_EQ(m.played, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_EQ(CorvelBridge::get(m.world).RewardedLevelPlayToday(), 1);
    // A trial plays the level without granting it, so the player still does not own it.
    EXPECT_FALSE(m.player->hasShopItem("LEVEL1", 1));
}

TEST(LevelItemUI, MissionPopupListsEachRewardOnce) {
    Menu m({{0, 0}, {5, 600}});
    LevelItemUI* r = m.row(5);
    r->um.missionType = MissionType::Play;
    r->um.unlockTypeFirst = SHOP_TYPE::COIN;
    // What this number means depends on the type beside it: an amount for coins, so 250 of them,
    // but an id for a level, so 0 further down is level 0 and not an empty reward.
    r->um.unlockSIDFirst = 250;
    r->um.unlockTypeSecond = SHOP_TYPE::NONE;
    r->OnMissionAlertButton();
    LevelController* popup = m.panel->levelController.get();
    EXPECT_TRUE(popup->mapQuest->activeSelf());
    EXPECT_EQ(popup->mapQuestItemList.size(), 1u);
    EXPECT_EQ(popup->panelMission->lbReward->text(), "Reward : 250 Coins");
    r->um.unlockTypeSecond = SHOP_TYPE::LEVEL;
    r->um.unlockSIDSecond = 0;
    r->OnMissionAlertButton();  // shown again: the old rows go
    // Two, not three: the single tile of the first showing has to be cleared before the new ones
    // are added.
    EXPECT_EQ(popup->mapQuestItemList.size(), 2u);
    EXPECT_EQ(popup->panelMission->lbReward->text(), "Reward : 250 Coins + Level 0");
    popup->OnCloseButton();
    EXPECT_FALSE(popup->mapQuest->activeSelf());
}

// Every kind of reward shows its picture in its tile, even one no list has photographed yet.
TEST(LevelItemUI, EveryRewardTileShowsItsPicture) {
    struct Case {
        SHOP_TYPE type;
        int id;
        // Which of the two reward slots the case fills. It matters for levels: level 2 shows
        // picture "2" from the first slot but "level2" from the second.
        bool first;
        const char* picture;
    };
    for (const Case c :
         {Case{SHOP_TYPE::PROP, 0, false, "prop0"}, Case{SHOP_TYPE::DOLL, 3, true, "doll3"},
          Case{SHOP_TYPE::VEHICLE, 1, false, "vehicle1"}, Case{SHOP_TYPE::KIT, 2, true, "kit2"},
          Case{SHOP_TYPE::LEVEL, 2, true, "2"}, Case{SHOP_TYPE::LEVEL, 2, false, "level2"},
          Case{SHOP_TYPE::COIN, 300, true, "gold"}}) {
        SCOPED_TRACE(c.picture);
        Menu m({{0, 0}, {1, 300}, {2, 600}});
        LevelItemUI* r = m.row(1);
        r->um.missionType = MissionType::Play;
        // A case for the second slot needs something in the first, so 300 coins go there. A case
        // for the first slot leaves the second at NONE.
        r->um.unlockTypeFirst = c.first ? c.type : SHOP_TYPE::COIN;
        r->um.unlockSIDFirst = c.first ? c.id : 300;
        r->um.unlockTypeSecond = c.first ? SHOP_TYPE::NONE : c.type;
        r->um.unlockSIDSecond = c.first ? 0 : c.id;
        r->OnMissionAlertButton();
        LevelController* popup = m.panel->levelController.get();
        ASSERT_FALSE(popup->mapQuestItemList.empty());
        // The last tile is the one under test either way: the second of two, or the only one.
        const MapQuestItem* tile = popup->mapQuestItemList.back().get();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->itemSprite->pictureName(), c.picture);
        EXPECT_TRUE(tile->itemSprite->gameObject().activeSelf()) << "the picture shows";
        EXPECT_TRUE(Pictures::contains(c.picture));
        EXPECT_GT(tile->itemSprite->size().y, 0);
    }
}

TEST(PanelMission, TheCardSlidesInWithThePopupAndBackWhenItCloses) {
    Menu m({{0, 0}, {1, 600}});
    LevelController* popup = m.panel->levelController.get();
    PanelMission* card = popup->panelMission.get();
    // The card rests at x 0 while it shows and lies to the left, below -1, once it has slid out.
    const auto x = [card] { return card->transform().localPosition().x; };
    m.row(1)->OnMissionAlertButton();
    m.world.runFrames(30);  // the slide takes a quarter of a second
    EXPECT_FLOAT_EQ(x(), 0);
    // A slide-back asked for while the card shows waits five seconds; a new show cancels it.
    card->SlideBack();
    m.world.runFrames(60 * 4);
    EXPECT_FLOAT_EQ(x(), 0);
    // Shown again four seconds into the wait. The two seconds that follow run past the old
    // five-second mark, so the card would be gone by the check if the earlier slide-back were
    // still pending.
    m.row(1)->OnMissionAlertButton();
    m.world.runFrames(60 * 2);
    EXPECT_FLOAT_EQ(x(), 0);
    card->SlideBack();
    // Five seconds of waiting and half a second more, enough for the quarter-second slide itself.
    m.world.runFrames(60 * 5 + 30);
    EXPECT_LT(x(), -1);
    // Closing the popup slides the card back, so the next show slides it in afresh.
    m.row(1)->OnMissionAlertButton();
    m.world.runFrames(30);
    EXPECT_FLOAT_EQ(x(), 0);
    popup->OnCloseButton();
    // Checked without running a frame: closing the popup puts the card out at once, with neither
    // the wait nor the slide.
    EXPECT_LT(x(), -1);
    // Six seconds outlast the five-second wait, so a slide-back still pending would come due
    // within them.
    m.world.runFrames(60 * 6);  // nothing left waiting on the hidden card
    EXPECT_FALSE(popup->mapQuest->activeSelf());
}

}  // namespace
}  // namespace ts::game
