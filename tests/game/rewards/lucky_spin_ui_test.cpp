// The lucky wheel: its prize table, the draw, stored, free and advert spins, the free-spin timer
// across a relaunch, the wheel stopping on the drawn prize, and the prizes it pays.
#include "game/rewards/lucky_spin_ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "game/rewards/lucky_spin_audio.h"
#include "game/rewards/spin_prizes.h"
#include "game/run/game_flow_data.h"
#include "tests/game/rewards/rewards_world.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// Opens the menu with a chosen advert mode and drives the lucky wheel through its buttons, its
// clock and, for prizes, TakePrize directly. The table tests come first, because the wheel relies
// on thresholds that start at zero and rise. A spin then goes from a tap through the turning
// frames to the prize panel, so finishSpin has to run before a result is read. The player's stored
// spins, free-spin flag and last free-spin stamp are the state the tests seed and check.
struct SpinMenu : RewardsMenu {
    LuckySpinUI* spin = nullptr;
    explicit SpinMenu(const char* adMode = "nofill") : RewardsMenu(adMode) {
        spin = world.findObjectOfType<LuckySpinUI>();
    }
    // Runs frames until the wheel has stopped (at most 20 real seconds).
    void finishSpin() {
        // The limit of 1200 frames keeps a wheel that never stops from hanging the test; callers
        // that need the stop check spinning themselves.
        for (int i = 0; i < 60 * 20 && spin->spinning; ++i)
            world.runFrames(1);
    }
    // Finds a sector by what it pays, so the tests do not depend on the table's order. The first
    // match wins, and -1 means that no sector pays the amount.
    int prizeOfAmount(int amount) const {
        for (std::size_t i = 0; i < spin->prizeAmount.size(); ++i) {
            if (spin->prizeAmount[i] == amount)
                return static_cast<int>(i);
        }
        return -1;
    }
};

TEST(SpinPrizes, TheShippedTableLoadsAndBadTablesAreRefusedNamingTheField) {
    const SpinPrizeTable shipped = loadSpinPrizes();
    ASSERT_FALSE(shipped.prizes.empty());
    // A first threshold of 0 gives even the lowest draw a prize.
    EXPECT_EQ(shipped.prizes.front().threshold, 0);
    std::vector<int> kinds;
    for (const SpinPrize& p : shipped.prizes) {
        // A negative amount is not a sum of coins but marks a kind of item.
        if (p.amount < 0)
            kinds.push_back(p.amount);
    }
    EXPECT_EQ(kinds.size(), 4u) << "the four item kinds each have a sector";

    struct Case {
        const char* text;
        const char* field;
    };
    // Thresholds must start at 0, rise strictly and stay below maxSeed, so 100 is refused when
    // maxSeed is 100. Amounts must be whole, and -5 matches no item kind. The last row has both an
    // empty list and an unknown field, and the unknown field is the one reported.
    for (const Case c : {
             Case{R"({"maxSeed":100,"Items":[{"threshold":5,"amount":10}]})", "Items[0].threshold"},
             Case{R"({"maxSeed":100,"Items":[{"threshold":0,"amount":10},{"threshold":0,"amount":5}]})",
                  "Items[1].threshold"},
             Case{R"({"maxSeed":100,"Items":[{"threshold":0,"amount":-5}]})", "Items[0].amount"},
             Case{R"({"maxSeed":100,"Items":[{"threshold":0,"amount":1.5}]})", "Items[0].amount"},
             Case{R"({"maxSeed":100,"Items":[{"threshold":0,"amount":1},{"threshold":100,"amount":2}]})",
                  "Items[1].threshold"},
             Case{R"({"maxSeed":100,"Items":[{"threshold":0,"amount":1,"weight":3}]})", "Items[0].weight"},
             Case{R"({"maxSeed":0,"Items":[{"threshold":0,"amount":1}]})", "maxSeed"},
             Case{R"({"maxSeed":100,"Items":[]})", "Items"},
             Case{R"({"maxSeed":100,"Items":[],"extra":1})", "extra"},
         }) {
        SCOPED_TRACE(c.text);
        ts::test::LogCapture log;
        EXPECT_FALSE(parseSpinPrizes(c.text, "spin.json"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("spin.json"), std::string::npos) << log.lines[0];
        // The quotes are part of the search, so a report about "Items[0].amount" cannot pass for
        // one about "Items".
        EXPECT_NE(log.lines[0].find(std::string("\"") + c.field + "\""), std::string::npos) << log.lines[0];
    }
    ts::test::LogCapture log;
    // Text that is not JSON has no field to name, so only the single log line is checked.
    EXPECT_FALSE(parseSpinPrizes("{not json", "spin.json"));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(LuckySpin, TheDrawPicksTheHighestThresholdReachedByWeight) {
    // A sector's weight is the gap to the next threshold. With draws from 0 to 99 the gaps are 40,
    // 30, 20 and 10, and a draw equal to a threshold already belongs to the new sector: 39 gives
    // 0, 40 gives 1.
    const std::vector<int> t{0, 40, 70, 90};
    EXPECT_EQ(LuckySpinUI::prizeOf(t, 0), 0);
    EXPECT_EQ(LuckySpinUI::prizeOf(t, 99), 3);
    EXPECT_EQ(LuckySpinUI::prizeOf(t, 39), 0);
    EXPECT_EQ(LuckySpinUI::prizeOf(t, 40), 1);
    std::vector<int> counts(4, 0);
    // Takes each possible draw once, so the counts are exact and need no random sampling.
    for (int a = 0; a < 100; ++a)
        ++counts[static_cast<std::size_t>(LuckySpinUI::prizeOf(t, a))];
    EXPECT_EQ(counts, (std::vector<int>{40, 30, 20, 10}));
    // 599 seconds are 9 * 60 + 59; both parts are padded to two digits.
    EXPECT_EQ(LuckySpinUI::clockText(599), "09:59");
    EXPECT_EQ(LuckySpinUI::clockText(600), "10:00");
}

TEST(LuckySpin, TwoQuickTapsSpendOneSpinAndTheWheelStopsOnTheDrawnPrize) {
    SpinMenu m;
    ASSERT_NE(m.spin, nullptr);
    // The wheel picture is chosen by the number of sectors, so changing the prize count needs a
    // picture with the matching number.
    ASSERT_TRUE(Pictures::contains("rewards/spin_wheel" + std::to_string(m.spin->prizeSeed.size())));
    m.player->setSpin(2);
    m.tap("ShowSpin");
    EXPECT_TRUE(m.shown("panelSpin"));
    EXPECT_FALSE(m.shown("menuPanel"));
    EXPECT_EQ(m.text("lbSpinleft"), "Spins left: 2");
    // Both clicks are raised without a frame between them. The second must be ignored because the
    // wheel is already spinning, leaving 2 - 1 = 1 spin.
    m.find("SpinNormal")->getComponent<Button>()->onClick.raise();
    m.find("SpinNormal")->getComponent<Button>()->onClick.raise();
    EXPECT_EQ(m.player->Spin(), 1);
    EXPECT_EQ(m.text("lbSpinleft"), "Spins left: 1");
    ASSERT_TRUE(m.spin->spinning);
    const float before = m.spin->Wheel->transform().localEulerAngles().z;
    m.world.runFrames(10);
    EXPECT_NE(m.spin->Wheel->transform().localEulerAngles().z, before) << "the wheel turns";
    m.finishSpin();
    ASSERT_FALSE(m.spin->spinning);
    EXPECT_EQ(m.player->Spin(), 1);
    // Six or seven whole turns and the slowing: every peg passing the pointer ticked.
    EXPECT_GE(m.spin->pointerAudio->ticks, 6 * static_cast<int>(m.spin->prizeSeed.size()));
    EXPECT_TRUE(m.shown("panelPrize"));
    // The drawn sector stands under the pointer, within the few degrees of play the stop allows.
    const GameObject* marker = m.spin->prizePosition[static_cast<std::size_t>(m.spin->lastPrize)].get();
    const float off = LuckySpinUI::angleToPointer(
        marker->transform().position() - m.spin->Wheel->transform().position(), m.spin->toPointerDirection);
    // Measures the shorter way round: an angle of 358 degrees counts as 2 degrees off.
    EXPECT_LT(std::min(off, 360 - off), 7.0f);
    EXPECT_TRUE(m.spin->anhSang[static_cast<std::size_t>(m.spin->lastPrize)]->activeSelf());
    m.tap("HidePanelPrize");
    EXPECT_FALSE(m.shown("panelPrize"));
    // No stock: nothing happens.
    m.player->setSpin(0);
    m.tap("SpinNormal");
    EXPECT_FALSE(m.spin->spinning);
}

TEST(LuckySpin, AnItemPrizeUnlocksAnUnownedItemAndPays5000WhenAllAreOwned) {
    SpinMenu m;
    const int vehiclePrize = m.prizeOfAmount(-2);
    ASSERT_GE(vehiclePrize, 0);
    m.spin->TakePrize(vehiclePrize);
    ASSERT_FALSE(m.spin->lastItem.empty());
    // The prefix VEHICLE has seven letters, so the text from position 7 on is the id.
    EXPECT_TRUE(m.player->hasShopItem(m.spin->lastItem, std::stoi(m.spin->lastItem.substr(7))));
    EXPECT_TRUE(m.spin->groupItem->activeSelf());
    EXPECT_FALSE(m.spin->groupCoin->activeSelf());

    // Unlocks the whole vehicle pool, so the next draw finds no unowned vehicle and has to pay
    // coins.
    for (const CatalogueEntry& e : GameFlowData::instance()->vehiclePoolPrefab)
        m.player->unlockItem("VEHICLE" + std::to_string(e.id));
    const int coins = m.player->Coin();
    m.spin->TakePrize(vehiclePrize);
    EXPECT_EQ(m.player->Coin(), coins + 5000);
    EXPECT_EQ(m.spin->lbNumCoin->text(), "+5000");
    EXPECT_TRUE(m.spin->groupCoin->activeSelf());
    EXPECT_FALSE(m.spin->groupItem->activeSelf());

    const int coinPrize = m.prizeOfAmount(m.spin->prizeAmount[0]);
    const int before = m.player->Coin();
    m.spin->TakePrize(coinPrize);
    EXPECT_EQ(m.player->Coin(), before + m.spin->prizeAmount[static_cast<std::size_t>(coinPrize)]);
}

TEST(LuckySpin, TheFreeSpinComesBackAfterTenMinutesOfTheLaunchClock) {
    SpinMenu m;
    m.tap("ShowSpin");
    // A fresh launch: the stored stamp is 0, so the free spin is ready 600 s into the launch.
    EXPECT_EQ(m.spin->lbTime->text(), "09:59");
    EXPECT_FALSE(m.spin->FreeSpinButtonBox->isEnabled());
    // Moving the clock does not refresh the label by itself; the frames run next let the countdown
    // notice that the wait is over.
    m.clock(600);
    m.world.runFrames(61);
    EXPECT_EQ(m.spin->lbTime->text(), "Now");
    EXPECT_EQ(m.spin->lbReady->text(), "Free Spin is READY!");
    EXPECT_TRUE(m.player->ZEB_FreeSpin());
    EXPECT_TRUE(m.spin->FreeSpinButtonBox->isEnabled());

    m.tap("FreeSpinNow");
    EXPECT_TRUE(m.spin->spinning);
    EXPECT_FALSE(m.player->ZEB_FreeSpin());
    // Taking the free spin restarts the full wait of 600 seconds at once, while the wheel is still
    // turning.
    EXPECT_EQ(m.spin->lbTime->text(), "10:00");
    m.finishSpin();
    // Only the minutes are compared, because the length of the spin varies.
    EXPECT_EQ(m.spin->lbTime->text().substr(0, 3), "09:") << "it counts down in real seconds";
}

TEST(LuckySpin, AfterARelaunchTheTimerMeasuresFromTheStoredStamp) {
    // The documented case: a stamp of 500 written after the start, the launch clock at 10 s.
    SpinMenu m;
    m.player->setLastTimeFreeSpin(500);
    m.clock(10);
    m.spin->refreshTimer();
    // The stamp is 500 and the clock stands at 10, a distance of 490 seconds. Of the 600 to wait,
    // 600 - 490 = 110 remain, shown as 01:50.
    EXPECT_EQ(m.spin->lbTime->text(), "01:50");
    EXPECT_EQ(m.spin->timeLeft, 110);
}

TEST(LuckySpin, AnAdvertSpinsOnlyWhenWatchedToTheEnd) {
    for (const char* mode : {"fill", "fail", "nofill"}) {
        SCOPED_TRACE(mode);
        SpinMenu m(mode);
        // Read before the advert rather than assumed to be zero, since opening the menu may
        // already have granted a spin.
        const int stored = m.player->Spin();  // the new day's spin of the first start, if any
        m.tap("ShowSpin");
        m.tap("WatchVideoFreeSpin");
        m.sitThroughAdvert();
        // Only the "fill" mode may start the wheel; the other two must leave it standing.
        EXPECT_EQ(m.spin->spinning, std::string(mode) == "fill");
        EXPECT_EQ(m.player->Spin(), stored) << "a video spin spends no stored spin";
    }
}

}  // namespace
}  // namespace ts::game
