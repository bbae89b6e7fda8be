/*
 * Turns achievement JSON into GameAchievement records, checking it on the way.
 * achievementCatalogue finds the path, loadAchievements reads the file, and parseAchievements
 * walks the list and hands each entry to readEntry. The field readers report a fault by throwing
 * BadField, which parseAchievements catches per entry, so one bad entry costs only itself. A fault
 * in the file or its outer shape gives an empty list instead.
 */
#include "game/content/progression/achievement_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/core/log.h"
#include "engine/store/json.h"
#include "engine/store/read_file.h"

namespace ts::game {
namespace {

// What went wrong, and in which field ("achievements[3].targets[1]").
struct BadField {
    // The log joins the two into one sentence, so problem is worded to follow the field's name:
    // "achievements[3].targets[1]" must be a whole number.
    std::string field, problem;
};

// wholeNumber returns 32 bits, so a limit passed to it as hi must not exceed this one; kMaxReward
// stays below it.
constexpr std::int64_t kMaxTarget = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMaxReward = 1000000000;
// Counts tiers, not list entries: with the extra closing entry a list may hold 101 numbers.
constexpr size_t kMaxTiers = 100;

// Both bounds are inclusive. hi must not be negative, since it is cast to unsigned for the first
// comparison.
std::int32_t wholeNumber(const Json& v, const std::string& path, std::int64_t lo, std::int64_t hi) {
    // A number written with a fraction, even 5.0, is refused rather than rounded.
    if (!v.is_number_integer())
        throw BadField{path, "must be a whole number"};
    // Read as signed 64 bits first: an unsigned number past that range is out of range too.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
        throw BadField{path, "must be from " + std::to_string(lo) + " to " + std::to_string(hi)};
    const std::int64_t n = v.get<std::int64_t>();
    if (n < lo || n > hi)
        throw BadField{path, "must be from " + std::to_string(lo) + " to " + std::to_string(hi)};
    return static_cast<std::int32_t>(n);
}

std::string text(const Json& entry, const std::string& path, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end())
        throw BadField{path + "." + key, "is missing"};
    if (!it->is_string() || it->get<std::string>().empty())
        throw BadField{path + "." + key, "must be a text that is not empty"};
    return it->get<std::string>();
}

std::vector<std::int32_t> numbers(const Json& entry, const std::string& path, const char* key,
                                  std::int64_t lo, std::int64_t hi) {
    const auto it = entry.find(key);
    if (it == entry.end())
        throw BadField{path + "." + key, "is missing"};
    if (!it->is_array() || it->size() < 2 || it->size() > kMaxTiers + 1)
        throw BadField{path + "." + key, "must be a list of 2 to " + std::to_string(kMaxTiers + 1) +
                                             " numbers (one per tier and one shown after the last)"};
    std::vector<std::int32_t> out;
    for (size_t i = 0; i < it->size(); ++i)
        out.push_back(wholeNumber((*it)[i], path + "." + key + "[" + std::to_string(i) + "]", lo, hi));
    return out;
}

// Throws at the first fault, so an entry gives one log line even when several fields are wrong.
GameAchievement readEntry(const Json& entry, const std::string& path) {
    if (!entry.is_object())
        throw BadField{path, "must be an object"};
    static const std::set<std::string> known = {"id", "name", "pref", "targets", "rewards"};
    // Unknown keys are looked for before missing ones, so a misspelt "reward" is reported by that
    // name and not as a missing "rewards".
    for (const auto& [key, value] : entry.items()) {
        if (!known.count(key))
            throw BadField{path + "." + key, "is not a field of an achievement"};
    }
    GameAchievement a;
    const auto id = entry.find("id");
    if (id == entry.end())
        throw BadField{path + ".id", "is missing"};
    // The range is only a first sieve: 9 passes it but is refused below, as
    // achievementDescriptionKeys has no such id.
    a.achieID = wholeNumber(*id, path + ".id", 0, 1000);
    const auto& ids = achievementDescriptionKeys();
    if (std::none_of(ids.begin(), ids.end(), [&a](const auto& k) { return k.first == a.achieID; }))
        throw BadField{path + ".id", "is no achievement the game reports to"};
    a.achieName = text(entry, path, "name");
    a.achiePref = text(entry, path, "pref");
    a.achieAmount = numbers(entry, path, "targets", 1, kMaxTarget);
    a.achieReward = numbers(entry, path, "rewards", 0, kMaxReward);
    if (a.achieReward.size() != a.achieAmount.size())
        throw BadField{path + ".rewards", "must hold as many numbers as targets"};
    // Starts at the second target, as the first has none before it. Targets 10, 50, 50 fail at
    // targets[2]; rewards may repeat or fall.
    for (size_t i = 1; i < a.achieAmount.size(); ++i) {
        if (a.achieAmount[i] <= a.achieAmount[i - 1])
            throw BadField{path + ".targets[" + std::to_string(i) + "]",
                           "must be above the target before it (tiers share one running total)"};
    }
    // The last entry is not a tier: targets 10, 50, 100 give 2 here. The size check in numbers
    // keeps this between 1 and 100.
    a.maxRewardCount = static_cast<int>(a.achieAmount.size()) - 1;
    return a;
}

}  // namespace

const std::vector<std::pair<int, const char*>>& achievementDescriptionKeys() {
    static const std::vector<std::pair<int, const char*>> keys = {
        {0, "completedismount"}, {1, "scorepoints"},  {2, "breakbonetimes"},       {3, "dismemberparts"},
        {4, "onairfor"},         {5, "doflips"},      {6, "breakvehicleparts"},    {7, "earncoins"},
        {8, "watchvideostime"},  {11, "completemap"}, {12, "createmapeditormode"}, {13, "reachscoreineditor"},
    };
    return keys;
}

std::vector<GameAchievement> parseAchievements(std::string_view text, const std::string& file) {
    const std::optional<Json> doc = parseJson(text, "achievements: " + file);
    if (!doc)
        return {};
    // contains must come before the [] lookup: on a const object that lookup needs the key to
    // exist.
    if (!doc->is_object() || !doc->contains("achievements") || !(*doc)["achievements"].is_array() ||
        doc->size() != 1) {
        log::warn(
            "achievements: ", file,
            ": must be one object {\"achievements\": [...]} and nothing else; there are no achievements");
        return {};
    }
    std::vector<GameAchievement> out;
    // An entry that readEntry refuses never reaches these sets, so a later entry can still take
    // its id and key.
    std::set<int> seenIds;
    std::set<std::string> seenPrefs;
    const Json& list = (*doc)["achievements"];
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string path = "achievements[" + std::to_string(i) + "]";
        try {
            GameAchievement a = readEntry(list[i], path);
            if (!seenIds.insert(a.achieID).second)
                throw BadField{path + ".id", "repeats an id listed before"};
            // Two achievements on one key would count each other's progress.
            if (!seenPrefs.insert(a.achiePref).second)
                throw BadField{path + ".pref", "repeats a store key listed before"};
            out.push_back(std::move(a));
        } catch (const BadField& bad) {
            log::warn("achievements: ", file, ": \"", bad.field, "\" ", bad.problem,
                      "; the achievement is left out");
        }
    }
    return out;
}

std::vector<GameAchievement> loadAchievements(const std::filesystem::path& file) {
    const FileText read = readWholeFile(file);
    if (!read.text) {
        log::warn("achievements: ", file.string(), ": ", read.problem, "; there are no achievements");
        return {};
    }
    return parseAchievements(*read.text, file.string());
}

std::vector<GameAchievement> achievementCatalogue() {
    const std::filesystem::path& folder = contentFolder();
    // Without a content folder the list is empty and nothing is logged here.
    if (folder.empty())
        return {};
    return loadAchievements(folder / "progression" / "achievements.json");
}

}  // namespace ts::game
