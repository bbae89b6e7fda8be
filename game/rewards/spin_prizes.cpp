/*
 * Turns the prize file into a checked SpinPrizeTable, or falls back to a fixed one. loadSpinPrizes
 * reads the text and hands it to parseSpinPrizes, which stops at the first broken rule and returns
 * nothing, so a half-filled table never gets out. Whatever loadSpinPrizes returns therefore has a
 * first threshold of 0, rising thresholds and a last one below maxSeed, which a draw by threshold
 * depends on.
 */
#include "game/rewards/spin_prizes.h"

#include "engine/core/log.h"
#include "engine/store/json.h"
#include "engine/store/read_file.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

constexpr int kMaxPrizes = 16;  // sectors a wheel can show legibly

// Logs the reason and gives back the empty result, so that each check can refuse in a single
// return.
std::optional<SpinPrizeTable> refuse(const std::string& file, const std::string& field,
                                     const std::string& why) {
    log::warn("spin prizes: ", file, ": \"", field, "\" ", why);
    return std::nullopt;
}

bool isInt(const Json& v) {
    return v.is_number_integer();
}

}  // namespace

std::optional<SpinPrizeTable> parseSpinPrizes(std::string_view text, const std::string& file) {
    const std::optional<Json> doc = parseJson(text, file);
    if (!doc)
        return std::nullopt;
    if (!doc->is_object())
        return refuse(file, "", "is not an object");
    // Unknown keys are refused, so a misspelt field is named in the log instead of being ignored.
    for (const auto& [key, value] : doc->items()) {
        if (key != "maxSeed" && key != "Items")
            return refuse(file, key, "is not a field of the prize table");
    }
    SpinPrizeTable table;
    const auto seed = doc->find("maxSeed");
    if (seed == doc->end() || !isInt(*seed))
        return refuse(file, "maxSeed", "is missing or not a whole number");
    // Read as 64-bit and checked before the cast, so a value too large for int is refused and not
    // cut down to one that passes.
    const long long maxSeed = seed->get<long long>();
    if (maxSeed < 1 || maxSeed > 1000000)
        return refuse(file, "maxSeed", "must be 1 to 1000000");
    table.maxSeed = static_cast<int>(maxSeed);
    const auto items = doc->find("Items");
    if (items == doc->end() || !items->is_array() || items->empty())
        return refuse(file, "Items", "is missing or not a list of prizes");
    if (items->size() > kMaxPrizes)
        return refuse(file, "Items", "holds more than " + std::to_string(kMaxPrizes) + " prizes");
    for (std::size_t i = 0; i < items->size(); ++i) {
        const Json& item = (*items)[i];
        const std::string at = "Items[" + std::to_string(i) + "]";
        if (!item.is_object())
            return refuse(file, at, "is not an object");
        for (const auto& [key, value] : item.items()) {
            if (key != "threshold" && key != "amount")
                return refuse(file, at + "." + key, "is not a field of a prize");
        }
        const auto threshold = item.find("threshold");
        const auto amount = item.find("amount");
        if (threshold == item.end() || !isInt(*threshold))
            return refuse(file, at + ".threshold", "is missing or not a whole number");
        if (amount == item.end() || !isInt(*amount))
            return refuse(file, at + ".amount", "is missing or not a whole number");
        const long long t = threshold->get<long long>();
        const long long a = amount->get<long long>();
        if (i == 0 && t != 0)
            return refuse(file, at + ".threshold", "must be 0 for the first prize");
        // An equal threshold would leave the earlier prize no draws at all. back() is valid
        // because each earlier prize was added before i moved on.
        if (i > 0 && t <= table.prizes.back().threshold)
            return refuse(file, at + ".threshold", "must be above the one before it");
        if (t >= table.maxSeed)
            return refuse(file, at + ".threshold", "must be below maxSeed, or the prize is never drawn");
        if (a < -4 || a > 1000000)
            return refuse(file, at + ".amount", "must be coins (0 to 1000000) or an item kind (-1 to -4)");
        table.prizes.push_back({static_cast<int>(t), static_cast<int>(a)});
    }
    return table;
}

const SpinPrizeTable& builtInSpinPrizes() {
    // A prize's chance is the gap to the next threshold, or to maxSeed for the last. The first
    // covers draws 0 to 21, 22 in 100; the last covers 92 to 99, 8 in 100. A draw of 47 falls to
    // threshold 30 and pays 800.
    static const SpinPrizeTable table{
        100, {{0, 300}, {22, -1}, {30, 800}, {48, -2}, {56, 1500}, {70, -3}, {80, 3000}, {92, -4}}};
    return table;
}

SpinPrizeTable loadSpinPrizes() {
    const std::string name = "content/progression/spin_prizes.json";
    const FileText read = readWholeFile(contentFolder() / "progression" / "spin_prizes.json");
    if (!read.text) {
        log::warn("spin prizes: ", name, ": cannot be read: ", read.problem,
                  "; the wheel keeps its own table");
        return builtInSpinPrizes();
    }
    if (std::optional<SpinPrizeTable> table = parseSpinPrizes(*read.text, name))
        return *table;
    // parseSpinPrizes has already logged the field at fault; this line adds what the wheel does
    // about it.
    log::warn("spin prizes: ", name, " is refused; the wheel keeps its own table");
    return builtInSpinPrizes();
}

}  // namespace ts::game
