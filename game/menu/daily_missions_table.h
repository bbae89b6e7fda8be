#pragma once
// The daily missions as data: content/progression/daily_missions.json lists the five missions
// (ids 0 to 4, in file order), each with its type and three tiers of target and coin reward.
// The file is checked whole; a fault gives one log line naming the file and the field, and no
// missions (the panel then shows no rows, and nothing saved is touched).
//
// Also the reading of the stored draw ("DailyMissionID", "DailyMissionRewardID"): five numbers
// joined by "-".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/mission_types.h"

namespace ts::game {

inline constexpr int kDailySlots = 5;  // missions a day, and missions in the table
inline constexpr int kDailyTiers = 3;  // tiers of each mission

struct RewardType {
    int32_t require = 0;  // coins, minutes online, launches, kit uses, flips or broken parts
    int32_t reward = 0;   // coins
};

struct DailyMission {
    DailyMissionType dmType = DailyMissionType::EarnCoin;
    std::vector<RewardType> rewardTypes;  // tiers 0, 1, 2
};

// The missions of a table text; empty (logged with `file` and the field) when it is not a valid table.
std::vector<DailyMission> parseDailyMissions(std::string_view text, const std::string& file);

// The game's table, read once from the content folder.
const std::vector<DailyMission>& dailyMissionTable();

// The numbers joined by "-".
std::string joinDraw(const std::vector<int>& values);

// A stored draw read as `count` numbers in [0, limit). A slot whose entry is missing or unreadable
// takes `fallback(slot)`; when any slot did, one log line names `key` and the text (none when the
// text is the key's own default `quietFor`, which may be short).
std::vector<int> readDraw(std::string_view text, int count, int limit, int (*fallback)(int slot),
                          std::string_view key, std::string_view quietFor = {});

}  // namespace ts::game
