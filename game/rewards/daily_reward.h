#pragma once
// The login calendar's rewards: what a day of the seven-day calendar gives, and the three weekly
// schedules (the first week, the second, every later week) read from
// content/progression/login_schedules.json.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ts::game {

enum class DailyRewardType : std::int32_t {
    Coin = 0,
    Vehicle = 1,
    Prop = 2,
    Doll = 3,
    Avatar = 4,
    Frame = 5
};

// `value`: the coin amount for Coin, else the catalogue index of the item, or the avatar or frame id.
struct DailyReward {
    DailyRewardType drType = DailyRewardType::Coin;
    std::int32_t value = 0;
};

// One week: one reward per calendar day, index 0 = day 1.
struct DailyRewardList {
    std::vector<DailyReward> drRewards;
};

inline constexpr int kCalendarDays = 7;
inline constexpr int kLoginSchedules = 3;
// The avatar and the frame that only the calendar gives.
inline constexpr int kLoginAvatarId = 21;
inline constexpr int kLoginFrameId = 8;

// "coin", "vehicle", "prop", "doll", "avatar" or "frame".
const char* lowerName(DailyRewardType t);

// The schedules of a file's text: exactly three weeks of exactly seven days each, every day a
// known type with a positive coin amount, an item index of 0 or more, avatar 21 or frame 8. A file
// of another shape is refused with one log line naming the file and the field.
std::optional<std::vector<DailyRewardList>> parseLoginSchedules(std::string_view text,
                                                                const std::string& file);

// The schedules of the content folder; when the file is missing or refused, three weeks of coins
// (logged), so the calendar always has something to give.
std::vector<DailyRewardList> loadLoginSchedules();

// The stored "year:month:day:order" of the last collected day. A text of another shape reads as
// the first start's "2017:12:20:-1".
struct LoginStamp {
    int year = 2017, month = 12, day = 20, order = -1;
};
LoginStamp parseLoginStamp(std::string_view text);
std::string toString(const LoginStamp& s);

}  // namespace ts::game
