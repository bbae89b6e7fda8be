// The daily missions: the table and its checks, the daily draw, the rows' collect buttons, the
// chest and its prize, and the once-per-install reset for an advert.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/daily_mission_art.h"
#include "game/menu/daily_mission_controller.h"
#include "game/menu/daily_mission_item.h"
#include "game/menu/daily_mission_ui.h"
#include "game/menu/menu_ui_controller.h"
#include "game/run/game_flow_data.h"
#include "game/services/applovin_bridge.h"
#include "tests/game/gameplay_world.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// Checks the missions from their data up to the panel. The table's parser, the reader of stored
// draws and the prize amounts are tested as plain functions; the other tests open the menu through
// a shared fixture and act on its panel, controller and player data. A new day draws an order of
// missions and a tier for each slot, and stores both with the player. A mission goes from in
// progress to claimable to claimed; collecting it pays coins and adds one to the chest's count,
// which opens the chest at thirty. Certain counts on the way also offer a fresh draw for an
// advert, until that offer has been used.
TEST(DailyMissionTable, TheGameTableHasFiveMissionsOfDistinctTypesWithThreeRisingTiers) {
    const std::vector<DailyMission>& table = dailyMissionTable();
    ASSERT_EQ(table.size(), 5u);
    std::set<DailyMissionType> types;
    for (const DailyMission& m : table) {
        types.insert(m.dmType);
        ASSERT_EQ(m.rewardTypes.size(), 3u);
        // Each tier is held against the one before it, so a higher tier must both ask more and pay
        // more.
        for (int t = 1; t < 3; ++t) {
            EXPECT_GT(m.rewardTypes[t].require, m.rewardTypes[t - 1].require);
            EXPECT_GT(m.rewardTypes[t].reward, m.rewardTypes[t - 1].reward);
        }
    }
    EXPECT_EQ(types.size(), 5u);
    EXPECT_TRUE(types.count(DailyMissionType::Online));
}

// Every case but the first changes a well-formed file in one place or replaces it with a small
// faulty one, and names the field the warning must point to.
TEST(DailyMissionTable, AFaultyTableIsRefusedWithItsFileAndField) {
    // The same tier serves three times over, and the file is still accepted below: the parser does
    // not ask for rising tiers, so the game's own table is checked for that separately.
    const std::string tier = R"({"require": 5, "reward": 100})";
    const std::string tiers = "[" + tier + "," + tier + "," + tier + "]";
    // Without a second argument a mission gets the three good tiers; a case passes its own list to
    // break just that part.
    const auto mission = [&](const std::string& type, const std::string& t = "") {
        return R"({"type": ")" + type + R"(", "tiers": )" + (t.empty() ? tiers : t) + "}";
    };
    const auto file = [&](std::vector<std::string> ms) {
        std::string list;
        for (const std::string& m : ms)
            list += (list.empty() ? "" : ",") + m;
        return R"({"missions": [)" + list + "]}";
    };
    // Five different types make a valid file. UseKit is left out so that cases can put it in the
    // last place without repeating a type.
    const std::vector<std::string> five = {mission("EarnCoin"), mission("Online"), mission("Dismount"),
                                           mission("DoFlip"), mission("BreakBone")};
    // Shows that the unchanged file is accepted, so a refusal below comes from what the case
    // changed.
    ASSERT_EQ(parseDailyMissions(file(five), "t.json").size(), 5u);
    struct Case {
        std::string text, field;
    };
    // Indices in the field names count from 0. A repeated type is reported where it comes the
    // second time: EarnCoin at 0 and again at 4 gives missions[4].type. In the Online case the
    // first tier passes and the 5000 in the second is refused. The last case has both an empty
    // list and an unknown key, and it is the key that gets reported.
    std::vector<Case> cases = {
        {"{", "t.json"},
        {R"({"missions": []})", "missions"},
        {file({five[0], five[1], five[2], five[3]}), "missions"},
        {file({five[0], five[1], five[2], five[3], mission("Jump")}), "missions[4].type"},
        {file({five[0], five[1], five[2], five[3], mission("EarnCoin")}), "missions[4].type"},
        {file({five[0], five[1], five[2], five[3], mission("UseKit", "[" + tier + "]")}),
         "missions[4].tiers"},
        {file({five[0],
               mission("Online",
                       R"([{"require": 5, "reward": 1}, {"require": 5000, "reward": 1}, )" + tier + "]"),
               five[2], five[3], five[4]}),
         "missions[1].tiers[1].require"},
        {file({five[0], five[1], five[2], five[3],
               mission("UseKit", R"([{"require": 5}, )" + tier + "," + tier + "]")}),
         "missions[4].tiers[0].reward"},
        {file({five[0], five[1], five[2], five[3],
               mission("UseKit", R"([{"require": 5, "reward": 0}, )" + tier + "," + tier + "]")}),
         "missions[4].tiers[0].reward"},
        {file({five[0], five[1], five[2], five[3],
               mission("UseKit", R"([{"require": 2.5, "reward": 9}, )" + tier + "," + tier + "]")}),
         "missions[4].tiers[0].require"},
        {R"({"missions": [], "extra": 1})", "file.extra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ts::test::LogCapture log(LogLevel::Warning);
        // One fault refuses the whole file: the result is empty, not the missions that could be
        // read.
        EXPECT_TRUE(parseDailyMissions(c.text, "t.json").empty());
        // Exactly one line is logged for a file, and it holds both the file's name and the faulty
        // field.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("t.json"), std::string::npos);
        EXPECT_NE(log.lines[0].find(c.field), std::string::npos) << log.lines[0];
    }
}

TEST(DailyMissionTable, AStoredDrawReadsFiveEntriesTakingDefaultsForWhatIsMissingOrBad) {
    // Two fallbacks for an entry that cannot be used: its own slot number, which keeps an order of
    // missions in range, or zero, as for tiers.
    const auto slot = [](int s) { return s; };
    const auto zero = [](int) { return 0; };
    struct Case {
        const char* text;
        int limit;
        int (*fallback)(int);
        std::vector<int> want;
        bool logged;
    };
    // In "9-x--1-+2-" the 9 is past the limit of 5, x is no number, the third piece is empty and
    // "+2" is refused for its sign, so slots 0, 1, 2 and 4 take their own number and only the 1 is
    // read. A sixth entry is ignored without a warning, even a 7 that is past the limit.
    const Case cases[] = {
        {"3-1-4-0-2", 5, +slot, {3, 1, 4, 0, 2}, false},
        {"0-0-0", 3, +zero, {0, 0, 0, 0, 0}, false},  // the key's own default, quietly
        {"2-1-0-2-1-7", 3, +zero, {2, 1, 0, 2, 1}, false},
        {"9-x--1-+2-", 5, +slot, {0, 1, 2, 1, 4}, true},
        {"", 5, +slot, {0, 1, 2, 3, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ts::test::LogCapture log(LogLevel::Warning);
        EXPECT_EQ(readDraw(c.text, 5, c.limit, c.fallback, "K", "0-0-0"), c.want);
        // However many entries are bad, the draw logs one line: four bad ones in "9-x--1-+2-"
        // still make a single warning.
        EXPECT_EQ(log.lines.size(), c.logged ? 1u : 0u);
    }
}

TEST(DailyMissionUI, ThePrizeIsOneOfFourAmountsAtTheDrawnChances) {
    // Each amount includes its upper bound: 0.1 still gives 50000 and 0.1001 already gives 30000.
    // The three larger prizes each cover a tenth of the range and 15000 covers the rest.
    const std::pair<float, int32_t> cases[] = {{0, 50000},       {0.1f, 50000},    {0.1001f, 30000},
                                               {0.2f, 30000},    {0.2001f, 20000}, {0.3f, 20000},
                                               {0.3001f, 15000}, {1, 15000}};
    for (const auto& [r, want] : cases)
        EXPECT_EQ(DailyMissionUI::rewardForDraw(r), want) << r;
}

// The menu with its missions panel, the drawn missions laid out as the test chooses.
struct Missions {
    World world;
    MenuUIController* menu = nullptr;
    DailyMissionUI* ui = nullptr;
    DailyMissionController* controller = nullptr;
    PlayerPersistentData* player = nullptr;

    // If the menu or its panel is missing, the constructor stops early and `ui` stays null, which
    // is why the tests assert on it before anything else.
    explicit Missions(const char* adMode = "nofill") {
        // Set before the menu opens, since the tests compare the panel's English texts.
        world.system<AppInfo>().language = "en";
        menu = test::openMenu(world, adMode);
        if (!menu || !menu->panelDailyMission)
            return;
        ui = menu->panelDailyMission->getComponent<DailyMissionUI>();
        controller = DailyMissionController::find(world);
        player = PlayerPersistentData::instance();
        // Adverts have no running time unless a test sets one, as the reset test does for the
        // advert that fails.
        ApplovinBridge::get(world).network()->advertSeconds = 0;
    }
    void open() {
        menu->ShowDailyMission();
        world.runFrames(1);
    }
    void close() {
        menu->HideDailyMission();
        world.runFrames(1);
    }
    // The row showing mission type `type`.
    DailyMissionItem* row(DailyMissionType type) const {
        // The slot a mission lands in is drawn, so a row has to be found by its type and not by
        // its place.
        for (const Ref<DailyMissionItem>& r : ui->dmItems) {
            if (r && r->dmType == type)
                return r.get();
        }
        return nullptr;
    }
    // Behaves like a finger: nothing happens on a missing or disabled button. Tests that want to
    // get past a disabled button call the handler itself.
    static void tap(Button* b) {
        if (b && b->isEnabled())
            b->onClick.raise();
    }
    // Looks at the whole chain of parents, so an active object inside a closed panel does not
    // count as shown.
    static bool shown(GameObject* g) { return g && g->activeInHierarchy(); }
    // Frames while an advert shows; a filled one is closed once its countdown allows.
    void sitThroughAdvert() {
        const bool fill = ApplovinBridge::get(world).adMode() == "fill";
        // Gives up after 120 frames, two seconds at this step. At least four frames run before the
        // loop may end, so an advert that is not yet up on the first frames is not taken for one
        // already over.
        for (int i = 0; i < 120; ++i) {
            world.frame(1.0 / 60);
            if (GameObject* close = world.find("closeAdvert"); fill && close && close->activeInHierarchy())
                close->getComponent<Button>()->onClick.raise();
            if (!ApplovinBridge::get(world).showing() && i > 2)
                break;
        }
        test::waitForAdverts(world);  // the next one loads
    }
};

TEST(DailyMissionController, EachNewDayUsesEveryMissionOnceAndStartsThemOver) {
    Missions m;
    ASSERT_TRUE(m.ui && m.controller && m.player);
    std::set<std::vector<int>> orders;
    for (int day = 0; day < 12; ++day) {
        SCOPED_TRACE(day);
        // Every mission is given progress and a finished state first, claimed on even days and
        // claimable on odd ones, so the draw has something to clear each time.
        for (const DailyMission& d : m.controller->dailyMissions) {
            m.player->ZEB_SetMissionProgressCount(d.dmType, 7);
            m.player->ZEB_SetMissionDone(d.dmType, day % 2 == 0 ? kMissionClaimed : kMissionClaimable);
        }
        m.controller->SetUpOnNewDay();
        std::vector<int> ids = m.controller->dailyMissionId;
        // The drawn order is recorded before the copy is sorted; afterwards all days would look
        // alike.
        orders.insert(ids);
        std::sort(ids.begin(), ids.end());
        // Sorted, the five ids must be exactly 0 to 4, which rules out both a repeated mission and
        // a missing one.
        EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4}));
        // What the player has stored must match what the controller holds, or a later start would
        // read back a different draw.
        EXPECT_EQ(m.player->DailyMissionID(), joinDraw(m.controller->dailyMissionId));
        EXPECT_EQ(m.player->DailyMissionRewardID(), joinDraw(m.controller->dailyMissionRewardId));
        for (int slot = 0; slot < 5; ++slot) {
            // The two lists run in step: the tier at a slot belongs to the mission at that same
            // slot, not to the mission with that number.
            const int tier = m.controller->dailyMissionRewardId[slot];
            EXPECT_TRUE(tier >= 0 && tier < 3);
            const DailyMission& d = m.controller->dailyMissions[m.controller->dailyMissionId[slot]];
            EXPECT_EQ(m.player->ZEB_GetMissionProgressCount(d.dmType), 0);
            EXPECT_EQ(m.player->ZEB_GetMissionDone(d.dmType), kMissionInProgress);
            if (d.dmType == DailyMissionType::Online) {
                // The online time to play is the requirement of the tier drawn for that mission,
                // counted in minutes.
                EXPECT_EQ(m.player->ZEB_OnlinePlayTime(), d.rewardTypes[tier].require);
            }
        }
    }
    EXPECT_GT(orders.size(), 1u);  // the slot order is drawn, not fixed
}

TEST(DailyMissionUI, RowsFollowTheirStateAndCollectingPaysAndFillsTheChestAtOnce) {
    Missions m;
    ASSERT_TRUE(m.ui);
    // Draws afresh so that all progress is zero and the captions below can be known.
    m.controller->SetUpOnNewDay();
    m.open();
    ASSERT_TRUE(Missions::shown(m.menu->panelDailyMission.get()));
    DailyMissionItem* flips = m.row(DailyMissionType::DoFlip);
    DailyMissionItem* coins = m.row(DailyMissionType::EarnCoin);
    DailyMissionItem* online = m.row(DailyMissionType::Online);
    ASSERT_TRUE(flips && coins && online);
    EXPECT_EQ(flips->desc->text(), "Do " + std::to_string(flips->require) + " flips");
    EXPECT_EQ(flips->collectCaption->text(), "0/" + std::to_string(flips->require));
    EXPECT_FALSE(flips->collectButton->isEnabled());
    EXPECT_EQ(flips->collectButton->target()->pictureName(), kNutGrey);
    EXPECT_EQ(flips->icon->pictureName(), "daily" + std::to_string(flips->id));
    // The Online countdown, minutes and seconds of two digits.
    GameFlowData::instance()->onlineTimePlay = 299;
    // 299 seconds are 4 × 60 + 59, so the caption is 04:59. The frame lets the row write it.
    m.world.runFrames(1);
    EXPECT_EQ(online->collectCaption->text(), "04:59");

    // Flips done while the panel was closed: collectable once it opens again.
    m.close();
    // Three past the requirement, to show that overshooting still counts as done.
    m.player->ZEB_SetMissionProgressCount(DailyMissionType::DoFlip, flips->require + 3);
    m.open();
    m.world.runFrames(1);
    EXPECT_EQ(m.player->ZEB_GetMissionDone(DailyMissionType::DoFlip), kMissionClaimable);
    EXPECT_EQ(flips->collectCaption->text(), "Collect");
    EXPECT_TRUE(flips->collectButton->isEnabled());
    EXPECT_EQ(flips->collectButton->target()->pictureName(), kNutGreen);

    // The balance and the coin mission's progress are noted first because the checks are on the
    // difference. The payment is itself earned coins, so collecting one mission also moves the
    // EarnCoin mission on by the same amount.
    const int32_t before = m.player->Coin();
    const int32_t earned = m.player->ZEB_GetMissionProgressCount(DailyMissionType::EarnCoin);
    Missions::tap(flips->collectButton.get());
    EXPECT_EQ(m.player->Coin(), before + flips->rewardCount);
    EXPECT_EQ(m.player->ZEB_GetMissionProgressCount(DailyMissionType::EarnCoin), earned + flips->rewardCount);
    EXPECT_EQ(m.player->ZEB_GetMissionDone(DailyMissionType::DoFlip), kMissionClaimed);
    EXPECT_EQ(m.ui->progressText->text(), "1/30");  // through the change event, before any frame
    m.world.runFrames(1);
    EXPECT_EQ(flips->collectCaption->text(), "Completed");
    EXPECT_FALSE(flips->collectButton->isEnabled());
    // A collected mission pays once.
    flips->OnCollectButton();
    // The handler ran without its button, so the claimed state alone has to stop a second payment.
    // The chest's count stays at 1 for the same reason.
    EXPECT_EQ(m.player->Coin(), before + flips->rewardCount);
    EXPECT_EQ(m.player->ZEB_DailyMissionChestProgressCount(), 1);
}

TEST(DailyMissionUI, TheChestOpensOnceAtThirtyWithItsPrizeClaimedOnceOrDoubledByAnAdvert) {
    for (const char* adMode : {"fill", "nofill", "fail"}) {
        SCOPED_TRACE(adMode);
        Missions m(adMode);
        ASSERT_TRUE(m.ui);
        m.controller->SetUpOnNewDay();
        // Thirty is a multiple of five, so without this the reset offer would come up over the
        // chest.
        m.player->setZEB_DailyMissionCanReset(false);
        m.player->setZEB_DailyMissionChestProgressCount(29);
        m.open();
        EXPECT_FALSE(m.ui->claimChestButton->isEnabled());
        EXPECT_EQ(m.ui->claimChestButton->target()->pictureName(), kChestButtonShut);
        // No frame runs between this and the checks: the new count alone must turn the button, its
        // picture and the bar.
        m.player->setZEB_DailyMissionChestProgressCount(30);
        EXPECT_TRUE(m.player->ZEB_DailyMissionChestActive());
        EXPECT_EQ(m.ui->claimChestButton->target()->pictureName(), kChestButtonOpen);
        EXPECT_FLOAT_EQ(m.ui->progressBar->fillAmount(), 1);

        Missions::tap(m.ui->claimChestButton.get());
        EXPECT_TRUE(Missions::shown(&m.ui->boxOpenAnim->gameObject()));
        // The count is spent as soon as the chest starts to open, before the prize is shown.
        EXPECT_EQ(m.player->ZEB_DailyMissionChestProgressCount(), 0);
        EXPECT_FALSE(m.player->ZEB_DailyMissionChestActive());
        m.ui->OnOpenDailyMissionChestButton();  // a second tap opens nothing more
        m.world.runFrames(30);
        EXPECT_FALSE(Missions::shown(m.ui->reward.get()));  // still opening
        // The opening lasts longer than 30 frames and is over by 60; only then does the prize
        // replace the animation.
        m.world.runFrames(30);
        EXPECT_FALSE(Missions::shown(&m.ui->boxOpenAnim->gameObject()));
        ASSERT_TRUE(Missions::shown(m.ui->reward.get()));
        // The amount is drawn at random, so the test takes it from the panel and measures the
        // payment against it.
        const int32_t prize = m.ui->rewardAmount;
        EXPECT_TRUE(prize == 15000 || prize == 20000 || prize == 30000 || prize == 50000) << prize;
        EXPECT_EQ(m.ui->lbAmount->text(), "You got " + std::to_string(prize));
        EXPECT_EQ(m.ui->progressText->text(), "0/30");
        EXPECT_FALSE(m.ui->claimChestButton->isEnabled());

        // Read once the prize is on show, so what follows measures the claim alone.
        const int32_t before = m.player->Coin();
        m.ui->OnClaimX2Button();
        m.sitThroughAdvert();
        if (std::string(adMode) == "fill") {
            // A completed advert pays the prize twice over and closes it, with no further claim
            // needed.
            EXPECT_EQ(m.player->Coin(), before + 2 * prize);
            EXPECT_FALSE(Missions::shown(m.ui->reward.get()));
        } else {
            // No advert, or one cut short: the prize waits to be claimed as it is.
            EXPECT_EQ(m.player->Coin(), before);
            ASSERT_TRUE(Missions::shown(m.ui->reward.get()));
            Missions::tap(m.world.find("OnClaimButton")->getComponent<Button>());
            EXPECT_EQ(m.player->Coin(), before + prize);
            EXPECT_FALSE(Missions::shown(m.ui->reward.get()));
        }
    }
}

TEST(DailyMissionUI, ClosingThePanelWhileTheChestOpensKeepsThePrize) {
    Missions m;
    ASSERT_TRUE(m.ui);
    m.player->setZEB_DailyMissionCanReset(false);
    m.player->setZEB_DailyMissionChestProgressCount(30);
    m.open();
    m.ui->OnOpenDailyMissionChestButton();
    // Ten frames are fewer than the opening takes, so the panel closes in the middle of it.
    m.world.runFrames(10);
    m.close();
    m.world.runFrames(120);
    m.open();
    // The prize has to be waiting on the next visit, because the chest's count was already spent
    // when it began to open.
    ASSERT_TRUE(Missions::shown(m.ui->reward.get()));
    EXPECT_GE(m.ui->rewardAmount, 15000);
}

TEST(DailyMissionUI, TheResetIsOfferedAtMultiplesOfFiveUntilItIsUsedOnce) {
    Missions m("fill");
    ASSERT_TRUE(m.ui);
    m.controller->SetUpOnNewDay();
    GameObject* offer = m.ui->resetDailyNow.get();
    // Zero is in the list because it divides by five and still must not bring the offer; 4, 9 and
    // 31 lie just beside counts that do.
    for (int progress : {0, 1, 4, 5, 9, 10, 15, 20, 25, 30, 31}) {
        SCOPED_TRACE(progress);
        m.player->setZEB_DailyMissionChestProgressCount(progress);
        m.open();
        const bool offered = progress > 0 && progress % 5 == 0;
        EXPECT_EQ(Missions::shown(offer), offered);
        // The panel is dimmed to a tenth while the offer stands over it.
        EXPECT_FLOAT_EQ(m.ui->panel->alpha(), offered ? 0.1f : 1.0f);
        // The offer is put away before the panel closes, so the next count is judged from an
        // undimmed panel.
        m.ui->HideResetOffer();
        m.close();
    }
    // An advert that does not complete changes nothing.
    m.player->setZEB_DailyMissionChestProgressCount(10);
    // Serves as a marker: a fresh draw would set this progress back to 0, so a 3 afterwards proves
    // that none took place.
    m.player->ZEB_SetMissionProgressCount(DailyMissionType::Dismount, 3);
    m.open();
    ApplovinBridge::get(m.world).network()->advertSeconds = 5;
    m.world.system<Storage>().prefs().setString("dev.adMode", "fail");
    Missions::tap(m.world.find("OnWatchToResetDailyMissionButton")->getComponent<Button>());
    m.sitThroughAdvert();
    // The failed advert does not use up the one reset, and the offer stays up for another try.
    EXPECT_TRUE(m.player->ZEB_DailyMissionCanReset());
    EXPECT_TRUE(Missions::shown(offer));
    EXPECT_EQ(m.player->ZEB_GetMissionProgressCount(DailyMissionType::Dismount), 3);

    // A completed one draws a fresh set, once.
    ApplovinBridge::get(m.world).network()->advertSeconds = 0;
    m.world.system<Storage>().prefs().setString("dev.adMode", "fill");
    Missions::tap(m.world.find("OnWatchToResetDailyMissionButton")->getComponent<Button>());
    m.sitThroughAdvert();
    EXPECT_FALSE(m.player->ZEB_DailyMissionCanReset());
    EXPECT_FALSE(Missions::shown(offer));
    EXPECT_FLOAT_EQ(m.ui->panel->alpha(), 1.0f);
    EXPECT_EQ(m.player->ZEB_GetMissionProgressCount(DailyMissionType::Dismount), 0);
    // One value is in minutes and the other in seconds, hence the 60: the new draw starts the
    // online countdown over in full.
    EXPECT_EQ(GameFlowData::instance()->onlineTimePlay, m.player->ZEB_OnlinePlayTime() * 60);
    // These counts all brought the offer earlier in the test; once the reset is used they no
    // longer do.
    for (int progress : {5, 10, 30}) {
        m.player->setZEB_DailyMissionChestProgressCount(progress);
        m.close();
        m.open();
        EXPECT_FALSE(Missions::shown(offer)) << progress;
    }
}

}  // namespace
}  // namespace ts::game
