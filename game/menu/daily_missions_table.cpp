/*
 * Turns the daily missions' JSON into a checked list kept for the life of the program, and
 * converts a stored draw between numbers and text. A fault in the table throws out of parse and
 * costs the whole list, while a bad entry in a draw is replaced on its own. parseDailyMissions
 * turns the exceptions into a log line, so dailyMissionTable holds either a full list or an empty
 * one.
 */
#include "game/menu/daily_missions_table.h"

#include <charconv>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/store/json.h"
#include "engine/store/read_file.h"
#include "game/content/table_fields.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

using table::BadField;
using table::integer;
using table::need;
using table::onlyKeys;

// Minutes online stay within a day; the other targets and every reward within a million.
constexpr int32_t kMaxMinutes = 24 * 60;
constexpr int32_t kMaxCount = 1'000'000;

std::vector<DailyMission> parse(const Json& root) {
    onlyKeys(root, "file", {"missions"});
    const Json& missions = need(root, "file", "missions");
    if (!missions.is_array() || missions.size() != kDailySlots)
        throw BadField("missions", "is not a list of " + std::to_string(kDailySlots) + " missions");
    std::vector<DailyMission> out;
    std::set<DailyMissionType> types;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        const std::string where = "missions[" + std::to_string(i) + "]";
        onlyKeys(missions[i], where, {"type", "tiers"});
        DailyMission mission;
        const Json& type = need(missions[i], where, "type");
        // Testing is_string first sends a number or null down the nullopt path, so it gets the
        // message below with the field's path, not a conversion error from get.
        const auto dmType =
            type.is_string() ? dailyMissionTypeFromString(type.get<std::string>()) : std::nullopt;
        if (!dmType)
            throw BadField(where + ".type",
                           "is not a daily mission type (EarnCoin, Online, Dismount, UseKit, "
                           "DoFlip, BreakBone)");
        // Two missions of one type would share one counter and one state.
        if (!types.insert(*dmType).second)
            throw BadField(where + ".type",
                           "\"" + type.get<std::string>() + "\" is taken by an earlier mission");
        mission.dmType = *dmType;
        const Json& tiers = need(missions[i], where, "tiers");
        if (!tiers.is_array() || tiers.size() != kDailyTiers)
            throw BadField(where + ".tiers", "is not a list of " + std::to_string(kDailyTiers) + " tiers");
        // The cap depends on what the type counts: a target of 1500 is within it for DoFlip but
        // over the 1440 minutes of Online.
        const int32_t maxRequire = *dmType == DailyMissionType::Online ? kMaxMinutes : kMaxCount;
        for (std::size_t t = 0; t < tiers.size(); ++t) {
            const std::string at = where + ".tiers[" + std::to_string(t) + "]";
            onlyKeys(tiers[t], at, {"require", "reward"});
            RewardType tier;
            tier.require = integer(need(tiers[t], at, "require"), at + ".require", 1, maxRequire);
            tier.reward = integer(need(tiers[t], at, "reward"), at + ".reward", 1, kMaxCount);
            mission.rewardTypes.push_back(tier);
        }
        out.push_back(std::move(mission));
    }
    return out;
}

}  // namespace

std::vector<DailyMission> parseDailyMissions(std::string_view text, const std::string& file) {
    try {
        return parse(Json::parse(text));
    } catch (const BadField& bad) {
        log::warn("daily missions: ", file, ": ", bad.what(), "; no daily missions");
    } catch (const std::exception& e) {
        log::warn("daily missions: ", file, ": ", e.what(), "; no daily missions");
    }
    return {};
}

const std::vector<DailyMission>& dailyMissionTable() {
    // Runs once, on the first call, and a failed read is kept too: the list then stays empty until
    // the program restarts. `name` serves only the log, so moving the file means changing both it
    // and the path.
    static const std::vector<DailyMission> table = [] {
        const std::string name = "content/progression/daily_missions.json";
        const FileText read = readWholeFile(contentFolder() / "progression" / "daily_missions.json");
        if (!read.text) {
            log::warn("daily missions: ", name, ": cannot be read: ", read.problem, "; no daily missions");
            return std::vector<DailyMission>{};
        }
        return parseDailyMissions(*read.text, name);
    }();
    return table;
}

// Values must not be negative if readDraw is to get them back: {3, 0, 4} gives "3-0-4", but {2,
// -1} gives "2--1", whose second entry reads as empty.
std::string joinDraw(const std::vector<int>& values) {
    std::string text;
    for (int v : values) {
        if (!text.empty())
            text += '-';
        text += std::to_string(v);
    }
    return text;
}

// Gives `count` numbers whatever the text holds. With count 5 and limit 5, "3-x-1" gives 3,
// fallback(1), 1, fallback(3), fallback(4). Entries past `count` are ignored without a log line,
// and what fallback returns is not range checked.
std::vector<int> readDraw(std::string_view text, int count, int limit, int (*fallback)(int slot),
                          std::string_view key, std::string_view quietFor) {
    std::vector<int> out;
    bool repaired = false;
    std::size_t at = 0;
    for (int slot = 0; slot < count; ++slot) {
        std::string_view piece;
        // After the last piece `at` is size + 1, which marks the text as used up and keeps substr
        // from throwing. Equality still counts: in "7-" the second slot starts at 2, the size, and
        // reads an empty piece.
        if (at <= text.size()) {
            const std::size_t end = std::min(text.find('-', at), text.size());
            piece = text.substr(at, end - at);
            at = end + 1;
        }
        int v = -1;
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        if (ec != std::errc() || ptr != piece.data() + piece.size() || v < 0 || v >= limit) {
            v = fallback(slot);
            repaired = true;
        }
        out.push_back(v);
    }
    if (repaired && (quietFor.empty() || text != quietFor))
        log::warn("daily missions: \"", key, "\" holds \"", text.substr(0, 64), "\", which does not read as ",
                  count, " entries of 0 to ", limit - 1,
                  "; the missing and unreadable ones take their defaults");
    return out;
}

}  // namespace ts::game
