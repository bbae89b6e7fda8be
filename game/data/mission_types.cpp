/*
 * Converts the three mission enumerations to their member names and back. Each has one name table,
 * and two shared templates do the work: a value is used as an index, a name is searched for from
 * the front. Both directions read the same table, so they cannot drift apart, but its order must
 * follow the enumeration values.
 */
#include "game/data/mission_types.h"

#include <array>

namespace ts::game {

namespace {

// Each in value order: index = enumeration value.
constexpr std::array<std::string_view, 6> kDailyNames = {"EarnCoin", "Online", "Dismount",
                                                         "UseKit",   "DoFlip", "BreakBone"};
// A new member needs a larger size and its name at the index equal to its value.
constexpr std::array<std::string_view, 12> kAvatarNames = {"Free",
                                                           "Dismount",
                                                           "Play",
                                                           "UnlockHook",
                                                           "CompleteAchievement",
                                                           "EarnCoinWithRageStick",
                                                           "UseSpearStickPow",
                                                           "Coin",
                                                           "Watch",
                                                           "ClaimWeekDeposit",
                                                           "OwnedAllMap",
                                                           "DailyReward"};
constexpr std::array<std::string_view, 7> kFrameNames = {
    "None", "Dismount", "OwnedMap", "ReachScore", "OwnedCoin", "TopHighestScore", "DailyReward"};

template <class E, size_t N>
std::string_view nameOf(const std::array<std::string_view, N>& names, E value) {
    // A negative value turns into a huge index here, so the one comparison below rejects both
    // ends.
    const auto index = static_cast<size_t>(value);
    return index < N ? names[index] : std::string_view{};
}

// E appears only in the return type, so callers must name it. "Online" matches at index 1 and
// gives DailyMissionType::Online; an empty or differently cased name matches nothing and gives
// nullopt.
template <class E, size_t N>
std::optional<E> valueOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name)
            return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view toString(DailyMissionType type) {
    return nameOf(kDailyNames, type);
}
std::string_view toString(AvatarMissionType type) {
    return nameOf(kAvatarNames, type);
}
std::string_view toString(AvatarFrameMissionType type) {
    return nameOf(kFrameNames, type);
}

std::optional<DailyMissionType> dailyMissionTypeFromString(std::string_view name) {
    return valueOf<DailyMissionType>(kDailyNames, name);
}
std::optional<AvatarMissionType> avatarMissionTypeFromString(std::string_view name) {
    return valueOf<AvatarMissionType>(kAvatarNames, name);
}
std::optional<AvatarFrameMissionType> avatarFrameMissionTypeFromString(std::string_view name) {
    return valueOf<AvatarFrameMissionType>(kFrameNames, name);
}

}  // namespace ts::game
