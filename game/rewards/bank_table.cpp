/*
 * Reads the coin bank's figures from JSON text and accepts a file whole or not at all. One list of
 * fields, each with the member it fills and its allowed range, drives both the search for unknown
 * keys and the reading, so the two cannot disagree. The game's table is parsed on first use and
 * kept for the rest of the run.
 */
#include "game/rewards/bank_table.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/store/json.h"
#include "engine/store/read_file.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

struct Field {
    const char* name;
    int BankTable::*value;
    int lo, hi;
};
// The lower bound of 1 matters to the slots: they divide by both interests and take the chosen
// amount modulo the step, so a 0 let through here would divide by zero.
constexpr Field kFields[] = {
    {"step", &BankTable::step, 1, 100000},
    {"dailyInterest", &BankTable::dailyInterest, 1, 100},
    {"weekInterest", &BankTable::weekInterest, 1, 100},
    {"weekDays", &BankTable::weekDays, 1, 31},
};

}  // namespace

std::optional<BankTable> parseBankTable(std::string_view text, std::string_view what) {
    const std::optional<Json> json = parseJson(text, what);
    if (!json)
        return std::nullopt;
    if (!json->is_object()) {
        log::warn("bank: ", what, ": expected an object of figures; the file is refused");
        return std::nullopt;
    }
    for (const auto& [key, value] : json->items()) {
        bool known = false;
        for (const Field& f : kFields)
            known |= key == f.name;
        if (!known) {
            log::warn("bank: ", what, ": \"", key, "\" is not a field of the bank; the file is refused");
            return std::nullopt;
        }
    }
    BankTable table;
    for (const Field& f : kFields) {
        const auto it = json->find(f.name);
        if (it == json->end()) {
            log::warn("bank: ", what, ": \"", f.name, "\" is missing; the file is refused");
            return std::nullopt;
        }
        // The type is tested first, so the range comparison sees whole numbers only: 2.5 and "2"
        // are refused before it.
        if (!it->is_number_integer() || *it < f.lo || *it > f.hi) {
            log::warn("bank: ", what, ": \"", f.name, "\" must be a whole number from ", f.lo, " to ", f.hi,
                      ", not ", it->dump(), "; the file is refused");
            return std::nullopt;
        }
        table.*f.value = it->get<int>();
    }
    return table;
}

const BankTable& bankTable() {
    static const BankTable table = [] {
        const char* name = "content/progression/bank.json";
        const FileText read = readWholeFile(contentFolder() / "progression" / "bank.json");
        if (!read.text) {
            log::warn("bank: ", name, ": cannot be read: ", read.problem, "; the built-in figures are used");
            return BankTable{};
        }
        std::optional<BankTable> parsed = parseBankTable(*read.text, name);
        if (!parsed)
            log::warn("bank: ", name, ": the built-in figures are used");
        // A refused file gives the built-in figures as a whole, not a mix of them and the figures
        // read before the fault.
        return parsed.value_or(BankTable{});
    }();
    return table;
}

}  // namespace ts::game
