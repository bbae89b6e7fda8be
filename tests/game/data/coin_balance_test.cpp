// Coins at the top of their range: a reward must not wrap the balance negative
// (the next read would repair it to 0 and the player's coins would be gone).
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/world.h"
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
