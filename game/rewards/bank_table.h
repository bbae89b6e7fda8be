#pragma once
// The coin bank's figures as data (content/progression/bank.json): the step the chosen amount
// moves by, what each slot multiplies a deposit by when it pays out, and the days of the weekly
// cycle shown beside the weekly slot.
#include <optional>
#include <string>
#include <string_view>

namespace ts::game {

struct BankTable {
    int step = 1000;        // coins per press of the increase and decrease buttons
    int dailyInterest = 2;  // the daily slot pays out this many times its deposit
    int weekInterest = 4;   // the weekly slot likewise
    int weekDays = 7;       // the days of the weekly cycle ("3/7")
};

// The table in `text`; nullopt and one log line naming `what` and the field when the text is not
// JSON, is not an object, misses a field, has a field the bank does not know, or a figure outside
// its range (step 1 … 100000, interests 1 … 100, days 1 … 31).
std::optional<BankTable> parseBankTable(std::string_view text, std::string_view what);

// The game's table, read once from content/progression/bank.json; when that file is missing or
// refused, the built-in figures above (logged once).
const BankTable& bankTable();

}  // namespace ts::game
