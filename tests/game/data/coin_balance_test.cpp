// Coins at the top of their range: a reward must not wrap the balance negative
// (the next read would repair it to 0 and the player's coins would be gone).
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "game/data/player_persistent_data.h"

namespace ts::game {
namespace {

TEST(CoinBalance, AddCoinHoldsTheBalanceWithinItsRange) {
    World world;
    auto* data = world.createObject("PlayerPersistentData")->addComponent<PlayerPersistentData>();
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t balance;
        int64_t add;
        int32_t expected;
    };
    const Case cases[] = {
        {kTop - 10, 100000, kTop}, {kTop, 1, kTop}, {500, 250, 750}, {500, -800, 0}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        data->setCoin(c.balance);
        data->addCoin(c.add);
        EXPECT_EQ(data->Coin(), c.expected) << c.balance << " + " << c.add;
    }
}

}  // namespace
}  // namespace ts::game

namespace ts::game {
namespace {

TEST(StoredTexts, AMalformedTextReadsAsItsDefaultWithoutLosingGoodEntries) {
    World world;
    auto* data = world.createObject("PlayerPersistentData")->addComponent<PlayerPersistentData>();
    Prefs& prefs = world.system<Storage>().prefs();
    struct Case {
        const char* stored;
        std::vector<std::string> owned;
    };
    const Case cases[] = {
        {"%%%", {"LEVEL0", "DOLL0"}},                               // nothing usable: the default
        {"LEVEL0-DOLL0-junk-DOLL4", {"LEVEL0", "DOLL0", "DOLL4"}},  // the good ones stay
        {"VEHICLE2", {"VEHICLE2"}},
    };
    for (const Case& c : cases) {
        prefs.setString("ShopItemOwned", c.stored);
        EXPECT_EQ(data->listShopItemOwned(), c.owned) << c.stored;
    }
    for (const char* bad : {"yesterday", "2024:1:2", "2024:1:x:0", "::::"}) {
        prefs.setString("DailyReward", bad);
        EXPECT_EQ(data->DailyReward(), "2017:12:20:-1") << bad;
    }
    prefs.setString("DailyReward", "2026:12:23:3");
    EXPECT_EQ(data->DailyReward(), "2026:12:23:3");
}

}  // namespace
}  // namespace ts::game
