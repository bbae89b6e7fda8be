// The coin bank: choosing an amount in steps of 1000, depositing it (keeping at least one coin
// back), the daily and weekly payouts and the slots' limits, on the menu's bank panel.
#include "game/rewards/bank_deposit_slot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/store/json.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/menu_ui_controller.h"
#include "game/rewards/bank_controller.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {
namespace {

// The menu with its bank panel open.
struct BankMenu {
    // Comes before the pointers because the constructor fills them from objects found through it.
    World world;
    MenuUIController* menu = nullptr;
    PlayerPersistentData* player = nullptr;
    BankController* bank = nullptr;

    // Leaves the panel closed. The bank pointer stays null if the menu or its panel is missing,
    // and the accessors below dereference without a check.
    BankMenu() {
        // Set before the menu is opened, so the menu comes up under a known language.
        world.system<AppInfo>().language = "en";
        menu = test::openMenu(world);
        player = PlayerPersistentData::instance();
        if (menu && menu->panelBank)
            bank = menu->panelBank->getComponent<BankController>();
    }
    GameObject& panel() { return *menu->panelBank; }
    BankDepositSlot& daily() { return *bank->dailySlot; }
    BankDepositSlot& week() { return *bank->weekSlot; }
    // Raises the click event on the button of that name directly, with no pointer position
    // involved, then runs a frame. The name must exist, as the result of the search is
    // dereferenced.
    void tap(const std::string& name) {
        world.find(name)->getComponent<Button>()->onClick.raise();
        world.runFrames(1);
    }
    // Closes and opens the panel again, as the player does.
    void reopen() {
        // On a menu that has just been built the panel is still closed, so the first call only
        // opens it.
        if (panel().activeSelf())
            tap("HideBank");
        tap("ShowBank");
    }
    // What the daily login does to the bank on a new day: the day count moves on (the store
    // wraps 7 into 0 and makes the week takeable) and the weekly room starts over.
    void newDay() {
        player->setZEB_WeekDepositDayCount(player->ZEB_WeekDepositDayCount() + 1);
        // The running total is left alone, which is how deposits from several days add up to one
        // payout.
        player->setZEB_CoinWeekDeposit(0);
    }
    // Reads the log from the start on each call, one JSON object a line, and adds 1 for each
    // matching event. With no file yet the loop doesn't run and the count is 0.
    int deposits(const char* event) {
        std::ifstream analytics(world.system<Storage>().data().dataPath() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(analytics, line);)
            count += Json::parse(line)["event"] == event;
        return count;
    }
};

std::string text(const Ref<Label>& l) {
    return l->text();
}

// Presses may go past what the slot allows: stopping at the right amount is the slot's own work,
// and the tests rely on that.
void raise(BankDepositSlot& slot, int times) {
    for (int i = 0; i < times; ++i)
        slot.OnIncreaseButton();
}

TEST(BankDepositSlot, TheAmountMovesInStepsWithinBalanceLimitAndRoom) {
    struct Case {
        const char* name;
        BankDepositSlot::Type type;
        int32_t coins, limit, deposited;  // deposited: the daily figure (twice the coins) or the week's
        int presses;
        int32_t chosen;
    };
    // The daily figure is stored doubled: 32000 means 16000 deposited, so a limit of 17000 leaves
    // 1000. The weekly figure is stored as it is, so 14000 of 15000 also leaves 1000.
    const Case cases[] = {
        {"the balance stops it at 2000 with 2500 coins", BankDepositSlot::Type::Daily, 2500, 15000, 0, 5,
         2000},
        {"16000 of 17000 leaves one step", BankDepositSlot::Type::Daily, 100000, 17000, 32000, 5, 1000},
        {"the daily limit", BankDepositSlot::Type::Daily, 100000, 15000, 0, 40, 15000},
        {"a full daily slot", BankDepositSlot::Type::Daily, 100000, 15000, 30000, 3, 0},
        {"14000 of the week's 15000 leaves one step", BankDepositSlot::Type::Week, 100000, 15000, 14000, 5,
         1000},
        {"the weekly limit", BankDepositSlot::Type::Week, 100000, 20000, 0, 40, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BankMenu m;
        m.player->setCoin(c.coins);
        const bool daily = c.type == BankDepositSlot::Type::Daily;
        daily ? m.player->setZEB_MaxCoinDailyDeposit(c.limit) : m.player->setZEB_MaxCoinWeekDeposit(c.limit);
        daily ? m.player->setZEB_CoinDailyDeposit(c.deposited)
              : m.player->setZEB_CoinWeekDeposit(c.deposited);
        // The saved figures are written first, since opening the panel is what brings them into
        // the slot; the check on max relies on it.
        m.reopen();
        BankDepositSlot& slot = daily ? m.daily() : m.week();
        EXPECT_EQ(slot.max, c.limit);
        raise(slot, c.presses);
        EXPECT_EQ(slot.current, c.chosen);
        EXPECT_EQ(text(slot.coinText), std::to_string(c.chosen));
        slot.OnDegreaseButton();
        // One step down from 2000 gives 1000, while a slot already at 0 stays there instead of
        // going negative.
        EXPECT_EQ(slot.current, c.chosen > 0 ? c.chosen - 1000 : 0);
    }
}

TEST(BankDepositSlot, ADailyDepositKeepsOneCoinBackAndShowsTheDoubledPayout) {
    BankMenu m;
    m.player->setCoin(2500);
    m.reopen();
    BankDepositSlot& slot = m.daily();
    raise(slot, 2);
    m.tap("bankDailySend");
    // 2500 less the 2000 sent leaves 500. The store then holds 4000, shown whole as the payout and
    // halved as 2000 of 15000.
    EXPECT_EQ(m.player->Coin(), 500);
    EXPECT_EQ(m.player->ZEB_CoinDailyDeposit(), 4000);
    EXPECT_EQ(text(slot.interestText), "4000");
    EXPECT_EQ(text(slot.depositText), "2000/15000");
    EXPECT_EQ(slot.current, 0);
    EXPECT_EQ(text(slot.coinText), "0");
    EXPECT_EQ(m.deposits("daily_deposit"), 1);

    // Exactly the chosen amount is not enough, and a deposit of nothing is no deposit.
    m.player->setCoin(2000);
    m.reopen();
    raise(slot, 2);
    // Choosing the entire balance is allowed; it is the sending that gets refused.
    ASSERT_EQ(slot.current, 2000);
    m.tap("bankDailySend");
    slot.current = 0;
    // Plenty of coins now, so only the zero amount can stop this second attempt. As the balance is
    // overwritten here, the earlier refusal shows in the unchanged 4000 and the event count of 1.
    m.player->setCoin(5000);
    m.tap("bankDailySend");
    EXPECT_EQ(m.player->Coin(), 5000);
    EXPECT_EQ(m.player->ZEB_CoinDailyDeposit(), 4000);
    EXPECT_EQ(m.deposits("daily_deposit"), 1);

    // Opening the panel again shows the saved figures and starts the amount over.
    raise(slot, 1);
    m.reopen();
    EXPECT_EQ(slot.current, 0);
    EXPECT_EQ(text(slot.depositText), "2000/15000");
    EXPECT_EQ(text(slot.interestText), "4000");
}

TEST(BankDepositSlot, APayingDailySlotRefusesDepositsUntilTaken) {
    BankMenu m;
    m.player->setCoin(10000);
    m.player->setZEB_CoinDailyDeposit(6000);
    m.player->setZEB_MaxCoinDailyDeposit(17000);
    m.player->setZEB_DailyDepositCanTake(true);
    m.reopen();
    BankDepositSlot& slot = m.daily();
    // While a payout waits, the deposit label reads 0 and not 3000, the half of the saved 6000.
    EXPECT_EQ(text(slot.depositText), "0/17000");
    EXPECT_EQ(text(slot.interestText), "6000");
    EXPECT_EQ(slot.sendSprite, "bankbt0");
    EXPECT_EQ(slot.takeSprite, "bankbt1");
    EXPECT_FALSE(slot.sendButton->isEnabled());
    raise(slot, 1);
    // Calls the handler directly, past the disabled button, so the slot itself has to refuse the
    // deposit.
    slot.OnSendButton();
    EXPECT_EQ(m.player->Coin(), 10000);
    EXPECT_EQ(m.player->ZEB_CoinDailyDeposit(), 6000);

    m.tap("bankDailyTake");
    EXPECT_EQ(m.player->Coin(), 16000);
    EXPECT_EQ(m.player->ZEB_CoinDailyDeposit(), 0);
    EXPECT_FALSE(m.player->ZEB_DailyDepositCanTake());
    EXPECT_EQ(text(slot.interestText), "0");
    EXPECT_EQ(slot.sendSprite, "bankbt2");
    EXPECT_EQ(slot.takeSprite, "bankbt0");
    EXPECT_TRUE(slot.sendButton->isEnabled());
    // The first take cleared both the figure and the flag, so nothing is left to pay.
    slot.OnTakeButton();  // a second take pays nothing
    EXPECT_EQ(m.player->Coin(), 16000);
}

TEST(BankDepositSlot, FiveWeeklyDepositsOf3000PayOut60000WhenTheCycleWraps) {
    BankMenu m;
    m.player->setCoin(50000);
    BankDepositSlot& slot = m.week();
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        // The count starts at 0, shown as 1/7, so the first pass needs no new day.
        if (day > 0)
            m.newDay();
        m.reopen();
        EXPECT_EQ(text(slot.dayCount), std::to_string(day + 1) + "/7");
        EXPECT_EQ(slot.takeSprite, "bankbt0");
        // Days six and seven go by without a deposit; they only carry the cycle to its end.
        if (day < 5) {
            raise(slot, 3);
            m.tap("bankWeekSend");
            EXPECT_EQ(text(slot.depositText), "3000/15000");
            EXPECT_EQ(text(slot.totalDepositText), std::to_string(3000 * (day + 1)));
            // Each weekly deposit pays back fourfold: 3000 adds 12000, so five of them reach 60000
            // and the total label shows a quarter of that, 15000.
            EXPECT_EQ(text(slot.interestText), std::to_string(12000 * (day + 1)));
        }
    }
    EXPECT_EQ(m.player->Coin(), 35000);
    EXPECT_EQ(m.deposits("week_deposit"), 5);
    // The count goes from 6 to 7, which the store turns into 0, so the label returns to 1/7 while
    // the total is kept for taking.
    m.newDay();  // the eighth day: the cycle wraps
    m.reopen();
    EXPECT_EQ(text(slot.dayCount), "1/7");
    EXPECT_EQ(text(slot.interestText), "60000");
    EXPECT_EQ(text(slot.totalDepositText), "15000");
    EXPECT_EQ(text(slot.depositText), "0/15000");
    EXPECT_EQ(slot.takeSprite, "bankbt1");
    raise(slot, 1);
    slot.OnSendButton();
    // Still 60000, as the weekly slot takes no deposit while its payout waits.
    EXPECT_EQ(m.player->ZEB_TotalCoinWeekDeposit(), 60000);

    m.tap("bankWeekTake");
    // 35000 left after the five deposits plus the 60000 payout.
    EXPECT_EQ(m.player->Coin(), 95000);
    EXPECT_EQ(m.player->ZEB_TotalCoinWeekDeposit(), 0);
    EXPECT_EQ(text(slot.totalDepositText), "0");
    EXPECT_EQ(text(slot.interestText), "0");
    EXPECT_EQ(m.player->ZEB_GetAMissionProgressCount(AvatarMissionType::ClaimWeekDeposit, 17), 1);
    EXPECT_EQ(slot.sendSprite, "bankbt2");
    // With the payout taken the slot accepts coins again, and 1000 starts a new total at 4000.
    slot.current = 1000;
    m.tap("bankWeekSend");
    EXPECT_EQ(m.player->ZEB_TotalCoinWeekDeposit(), 4000);
}

// Figures in a tampered store: a payout past what the store holds stops at the top, and a
// negative payout pays nothing instead of taking coins.
TEST(BankDepositSlot, OutlandishSavedFiguresNeitherWrapNorTakeCoins) {
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    BankMenu m;
    m.player->setCoin(top);
    m.player->setZEB_MaxCoinDailyDeposit(top);
    // A deposit of 1000 adds 2000 to this figure, which would pass the int32 maximum by 1000; it
    // must stop at the maximum instead of wrapping to a negative number.
    m.player->setZEB_CoinDailyDeposit(top - 1000);
    m.reopen();
    raise(m.daily(), 1);
    m.tap("bankDailySend");
    EXPECT_EQ(m.player->ZEB_CoinDailyDeposit(), top);

    m.player->setCoin(1000);
    m.player->setZEB_TotalCoinWeekDeposit(-50000);
    m.player->setZEB_WeekDepositCanTake(true);
    m.reopen();
    m.tap("bankWeekTake");
    // The take still clears the negative total, but the balance keeps its 1000 coins.
    EXPECT_EQ(m.player->Coin(), 1000);
    EXPECT_EQ(m.player->ZEB_TotalCoinWeekDeposit(), 0);
}

TEST(BankPanel, OpensFromTheMenuWithBothSlotsAndClosesAgain) {
    BankMenu m;
    ASSERT_NE(m.bank, nullptr);
    EXPECT_FALSE(m.panel().activeSelf());
    m.player->setCoin(9000);
    m.player->setZEB_CoinWeekDeposit(2000);
    // A total of 8000 stands for 2000 deposited, since the weekly figure holds four times the
    // coins.
    m.player->setZEB_TotalCoinWeekDeposit(8000);
    m.player->setZEB_WeekDepositDayCount(2);
    m.tap("ShowBank");
    EXPECT_TRUE(m.panel().activeInHierarchy());
    EXPECT_EQ(text(m.daily().depositText), "0/15000");
    EXPECT_EQ(text(m.week().depositText), "2000/15000");
    EXPECT_EQ(text(m.week().totalDepositText), "2000");
    EXPECT_EQ(text(m.week().dayCount), "3/7");
    // Two steps up and one down leave 1000. These go through the panel's named buttons, so their
    // wiring is tested along with the slot.
    m.tap("bankWeekIncrease");
    m.tap("bankWeekIncrease");
    m.tap("bankWeekDecrease");
    EXPECT_EQ(text(m.week().coinText), "1000");
    m.tap("HideBank");
    EXPECT_FALSE(m.panel().activeSelf());
}

}  // namespace
}  // namespace ts::game
