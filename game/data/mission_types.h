#pragma once
// The three mission families the player data keeps counters for: daily missions, avatar missions
// (one per avatar picture) and avatar-frame missions (one per frame). The member names are part of
// the preference keys ("ZEBEarnCoin", "ZEBzPlay10", "ZEBOwnedCoin3Done"), so their text must never
// change.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ts::game {

enum class DailyMissionType : int32_t {
    EarnCoin = 0,
    Online = 1,
    Dismount = 2,
    UseKit = 3,
    DoFlip = 4,
    BreakBone = 5,
};

enum class AvatarMissionType : int32_t {
    Free = 0,
    Dismount = 1,
    Play = 2,
    UnlockHook = 3,
    CompleteAchievement = 4,
    EarnCoinWithRageStick = 5,
    UseSpearStickPow = 6,
    Coin = 7,
    Watch = 8,
    ClaimWeekDeposit = 9,
    OwnedAllMap = 10,
    DailyReward = 11,
};

enum class AvatarFrameMissionType : int32_t {
    None = 0,
    Dismount = 1,
    OwnedMap = 2,
    ReachScore = 3,
    OwnedCoin = 4,
    TopHighestScore = 5,
    DailyReward = 6,
};

// A mission's saved state, in every family.
inline constexpr int32_t kMissionInProgress = 0;
inline constexpr int32_t kMissionClaimable = 1;  // completed, reward not yet taken
inline constexpr int32_t kMissionClaimed = 2;    // final: progress writes are ignored

// Member names ("EarnCoin" …); empty for a value outside the enumeration.
std::string_view toString(DailyMissionType type);
std::string_view toString(AvatarMissionType type);
std::string_view toString(AvatarFrameMissionType type);

// The member of that exact (case-sensitive) name, for mission tables read from content files.
std::optional<DailyMissionType> dailyMissionTypeFromString(std::string_view name);
std::optional<AvatarMissionType> avatarMissionTypeFromString(std::string_view name);
std::optional<AvatarFrameMissionType> avatarFrameMissionTypeFromString(std::string_view name);

}  // namespace ts::game
