#pragma once
// The lucky wheel's prize table: content/progression/spin_prizes.json. Each prize is a sector of
// the wheel: the draw's threshold (ascending, the first one 0) and what it pays — coins when
// above 0, nothing at 0, and a random unowned item at −1 doll, −2 vehicle, −3 prop, −4 kit. A
// draw is uniform over [0, maxSeed).
//
//   {"maxSeed": 100, "Items": [{"threshold": 0, "amount": 500}, …]}
//
// A table that does not parse or breaks a rule gives one log line naming the file and the field,
// and the wheel keeps its built-in table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ts::game {

struct SpinPrize {
    int threshold = 0;
    int amount = 0;
};

struct SpinPrizeTable {
    int maxSeed = 100;
    std::vector<SpinPrize> prizes;
};

std::optional<SpinPrizeTable> parseSpinPrizes(std::string_view text, const std::string& file);
// The table of the content folder, or the built-in one (with its log line) when it cannot be used.
SpinPrizeTable loadSpinPrizes();
// The table the game ships with, should its file be unusable.
const SpinPrizeTable& builtInSpinPrizes();

}  // namespace ts::game
