#pragma once
// The preference keys of the player's saved state, each with the value an absent key reads as.
// One list, read by PlayerPersistentData's accessors and by its tests; the rest of the game goes
// through PlayerPersistentData and never names these keys itself.
//
// The key texts are saved data: never rename one.
#include <cstdint>
#include <string_view>

namespace ts::game::player_keys {

struct IntKey {
    std::string_view key;
    int32_t def;
};
// A flag is an int in the store and reads as true only when it is exactly 1.
struct FlagKey {
    std::string_view key;
    bool def;
};
struct FloatKey {
    std::string_view key;
    float def;
};
struct StringKey {
    std::string_view key;
    std::string_view def;
};

// Balance, items, scores.
inline constexpr IntKey Coin{"Coin", 0};
inline constexpr IntKey Spin{"Spin", 0};
inline constexpr StringKey BestScore{"BestScore", " 0:0"};  // " 0:0": the leading space is saved data
inline constexpr StringKey DailyReward{"DailyReward", "2017:12:20:-1"};
inline constexpr StringKey ShopItemOwned{"ShopItemOwned", "LEVEL0-DOLL0"};
inline constexpr FlagKey NewDollActive{"NewDollActive", false};
inline constexpr FlagKey NewVehicleActive{"NewVehicleActive", false};
inline constexpr FlagKey NewKitActive{"NewKitActive", false};
inline constexpr FlagKey NewPropActive{"NewPropActive", false};
inline constexpr IntKey FA_HighestScore{"FA_HighestScore", 0};

// Options.
inline constexpr FlagKey Sound{"Sound", true};
inline constexpr FlagKey Slow{"Slow", true};

// Daily state, bonuses, spins.
inline constexpr IntKey ZEB_TodayFreeTrial{"ZEB_TodayFreeTrial", 2};
inline constexpr FlagKey ZEB_OnlineBonus{"ZEB_OnlineBonus", false};
inline constexpr FlagKey ZEB_FreeSpin{"ZEB_FreeSpin", false};
inline constexpr FlagKey ZEB_Achie{"ZEB_Achie", false};
inline constexpr FloatKey LastTimeFreeSpin{"ZEB_LastTimeFreeSpin", 0.0f};
inline constexpr IntKey ZEB_OnlinePlayTime{"ZEB_OnlinePlayTime", 0};
inline constexpr IntKey ZEB_DailyMissionChestProgressCount{"ZEB_DailyMissionChestProgressCount", 0};
inline constexpr FlagKey ZEB_DailyMissionChestActive{"ZEB_DailyMissionChestActive", false};
inline constexpr FlagKey ZEB_DailyMissionCanReset{"ZEB_DailyMissionCanReset", true};
// The day's daily missions: five mission ids and five tiers, slot by slot, joined by "-". The tiers'
// default holds three entries only; readers take a missing tier as 0.
inline constexpr StringKey DailyMissionID{"DailyMissionID", "0-1-2-3-4"};
inline constexpr StringKey DailyMissionRewardID{"DailyMissionRewardID", "0-0-0"};
inline constexpr FlagKey ZEB_AllowCheckRank{"ZEB_AllowCheckRank", false};
inline constexpr IntKey DailyRewardWeekCount{"DailyRewardWeekCount", 0};

// Coin bank.
inline constexpr IntKey ZEB_CoinDailyDeposit{"ZEB_CoinDailyDeposit", 0};
inline constexpr IntKey ZEB_CoinWeekDeposit{"ZEB_CoinWeekDeposit", 0};
inline constexpr IntKey ZEB_TotalCoinWeekDeposit{"ZEB_TotalCoinWeekDeposit", 0};
inline constexpr IntKey ZEB_MaxCoinDailyDeposit{"ZEB_MaxCoinDailyDeposit", 15000};
inline constexpr IntKey ZEB_MaxCoinWeekDeposit{"ZEB_MaxCoinWeekDeposit", 15000};
inline constexpr IntKey ZEB_WeekDepositDayCount{"ZEB_WeekDepositDayCount", 0};
inline constexpr FlagKey ZEB_DailyDepositCanTake{"ZEB_DailyDepositCanTake", false};
inline constexpr FlagKey ZEB_WeekDepositCanTake{"ZEB_WeekDepositCanTake", false};

// Last choices for a run.
inline constexpr IntKey ZEB_LastDoll{"ZEB_LastDoll", 0};
inline constexpr IntKey ZEB_LastVehicle{"ZEB_LastVehicle", -1};
inline constexpr IntKey ZEB_LastKit{"ZEB_LastKit", -1};

// Profile.
inline constexpr StringKey CountryCode{"CountryCode", ""};
inline constexpr StringKey UserDisplayName{"UserDisplayName", ""};
inline constexpr IntKey AvatarId{"AvatarId", 0};
inline constexpr IntKey AvatarFrameId{"AvatarFrameId", -1};
inline constexpr FlagKey FirstTimeAvatarTutorial{"FirstTimeAvatarTutorial", true};
inline constexpr FlagKey FirstTimeChangeName{"FirstTimeChangeName", true};

// Map editor.
inline constexpr IntKey FirstCreateMapEditor{"FirstCreateMapEditor", 0};
inline constexpr IntKey Editor_Lock{"Editor_Lock", 0};

// Plain values that no screen reads or writes.
inline constexpr FlagKey ZEB_NewDay{"ZEB_NewDay", true};
inline constexpr FlagKey ZEB_FirstTimeDismount{"ZEB_FirstTimeDismount", true};
inline constexpr FlagKey ZEB_UnlockAllMaps{"ZEB_UnlockAllMaps", true};
inline constexpr FlagKey ZEB_OwnAllHeroes{"ZEB_OwnAllHeroes", true};
inline constexpr FlagKey ZEB_SpinAndGetDoll{"ZEB_SpinAndGetDoll", true};
inline constexpr IntKey Best_Score_Map1{"Best_Score_Map1", 0};
inline constexpr IntKey Best_Score_Map2{"Best_Score_Map2", 0};
inline constexpr IntKey Best_Score_Map3{"Best_Score_Map3", 0};
inline constexpr IntKey Best_Score_Map4{"Best_Score_Map4", 0};

// The loadout file in the data folder.
inline constexpr std::string_view PlayerPackFile = "/PlayerPack.json";

}  // namespace ts::game::player_keys
