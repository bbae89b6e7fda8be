#pragma once
// PlayerPersistentData: the one owner of the player's saved state — coins, owned items, best scores,
// options, the counters of the three mission families, the coin bank, the profile and the saved
// quick-equip loadouts. Every other part of the game reads and writes that state through this class
// and never names the store keys itself.
//
// Nothing is cached: every read goes to the preference store (or the loadout file) and every write
// straight to it, so what one screen writes every other sees at once, and it survives a crash or a
// restart with no save step.
//
// Lifetime: an app-wide singleton. The first object awakened registers as instance(), is kept across
// scene loads and resets "ZEB_LastTimeFreeSpin" to 0; any later copy (the one in a scene loaded
// again) destroys its object as it wakes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/singleton.h"
#include "engine/store/storage.h"
#include "game/data/mission_types.h"
#include "game/data/player_keys.h"
#include "game/data/player_pack_data.h"

namespace ts::game {

class PlayerPersistentData : public Component {
public:
    // The registered object, or nullptr when none is.
    static PlayerPersistentData* instance();
    // As instance(), but when none is registered yet the world is searched for one (say, one built
    // in this scene that has not woken yet), which is then registered.
    static PlayerPersistentData* instance(World& world);

    // Set on the scene object, never saved: every item counts as owned. A development switch; a
    // build for players leaves it false. It only widens hasShopItem and writes nothing.
    bool UnlockAll = false;

    // Raised after every write of Coin, with the new balance.
    Event<int32_t> OnCoinChange;
    // Raised after every write of ZEB_DailyMissionChestProgressCount.
    Event<> OnDailyMissionChestProgressChange;
    // (achieID, amount) reports for the achievements, which GameFlowData forwards to its
    // UpdateAchievement. Every Coin write reports its gain (0 when the balance did not rise) to the
    // coin-earning achievement, kCoinAchievementId.
    Event<int32_t, int32_t> OnAchievementReport;
    static constexpr int32_t kCoinAchievementId = 7;

    void awake() override;
    void onDestroy() override;

    // --- coins ------------------------------------------------------------------------------
    // The balance; a negative stored value is repaired to 0 (logged).
    int32_t Coin() const;
    // Stores the new balance (a negative one as 0). A rise counts as coins earned: the gain goes to
    // the coin achievement, the daily EarnCoin mission and the frame missions (OwnedCoin, 3) and
    // (OwnedCoin, 4) — spending counts as a gain of 0. Then OnCoinChange(value).
    void setCoin(int32_t value);
    // Adds (or with a negative amount takes) coins, held to 0 … 2^31 − 1: a reward on
    // a balance near the top stops at the top instead of wrapping negative.
    void addCoin(int64_t amount);
    // False, changing nothing, when the balance is below `price` (or the price is negative);
    // otherwise takes the price from the balance and returns true.
    bool checkBuy(int32_t price);

    // --- owned items ------------------------------------------------------------------------
    // Item strings ("DOLL0", "LEVEL3" …, see shop_type.h), each once, in first-seen order.
    std::vector<std::string> listShopItemOwned() const;
    // Appends an item string to the owned items and sets the new-item flag of its type. Unlocking a
    // level advances the frame mission (OwnedMap, 1); unlocking doll 2 the avatar mission
    // (UnlockHook, 4). Refused (logged) for an empty text or one holding the separator "-".
    void unlockItem(std::string_view stringData);
    // Stored owned entries containing `stringData`, repeats counted each time. Before the first
    // unlock nothing is stored, so this is 0 even for the level and doll owned from the start.
    int32_t getCountShopItemOfType(std::string_view stringData) const;
    // True when `id` is -1 (no item), UnlockAll is set, or `itemString` is owned (exact match).
    bool hasShopItem(std::string_view itemString, int32_t id) const;

    bool NewDollActive() const { return read(player_keys::NewDollActive); }
    void setNewDollActive(bool value) { write(player_keys::NewDollActive, value); }
    bool NewVehicleActive() const { return read(player_keys::NewVehicleActive); }
    void setNewVehicleActive(bool value) { write(player_keys::NewVehicleActive, value); }
    bool NewKitActive() const { return read(player_keys::NewKitActive); }
    void setNewKitActive(bool value) { write(player_keys::NewKitActive, value); }
    bool NewPropActive() const { return read(player_keys::NewPropActive); }
    void setNewPropActive(bool value) { write(player_keys::NewPropActive, value); }

    // --- scores -----------------------------------------------------------------------------
    // The raw best-score text, "level:score" entries joined by "-"; written only by setBestScore.
    std::string BestScore() const { return read(player_keys::BestScore); }
    // The best score of a level, 0 when none is stored. Malformed entries are skipped (logged).
    int64_t getBestScore(int32_t levelID) const;
    // Stores `score` when it beats the level's stored one (ties do not), replacing that entry in
    // place; true when stored. Negative ids or scores are refused (logged): their "-" would split
    // the text.
    bool setBestScore(int32_t levelID, int64_t score);
    int32_t FA_HighestScore() const { return read(player_keys::FA_HighestScore); }
    void setFA_HighestScore(int32_t value) { write(player_keys::FA_HighestScore, value); }

    // A random multiplier for an advert-paid reward: 5, 4, 3 or 2 with chances 5, 5, 20 and 70 %.
    int32_t ZEB_RateRewardCoin();

    // --- options ----------------------------------------------------------------------------
    bool Sound() const { return read(player_keys::Sound); }
    void setSound(bool value) { write(player_keys::Sound, value); }
    bool Slow() const { return read(player_keys::Slow); }
    void setSlow(bool value) { write(player_keys::Slow, value); }

    // --- daily missions: progress "ZEB<type>", state "<type>Done" -------------------------------
    int32_t ZEB_GetMissionProgressCount(DailyMissionType dmType) const;
    // Adds `value`, whatever the state.
    void ZEB_SetMissionProgressCount(DailyMissionType dmType, int32_t value);
    void ZEB_ResetDailyMission(DailyMissionType dmType);
    int32_t ZEB_GetMissionDone(DailyMissionType dmType) const;
    void ZEB_SetMissionDone(DailyMissionType dmType, int32_t value);

    // --- avatar-frame missions: progress "ZEB<type><id>", state "ZEB<type><id>Done" ------------
    int32_t ZEB_GetAFMissionProgressCount(AvatarFrameMissionType afmType, int32_t id) const;
    // Ignored once the state is claimed (2). TopHighestScore stores `value` (a rank position), every
    // other type adds it. To start a claimed mission over, set its state first, then its progress.
    void ZEB_SetAFMissionProgressCount(AvatarFrameMissionType afmType, int32_t value, int32_t id);
    int32_t ZEB_GetAFMissionDone(AvatarFrameMissionType afmType, int32_t id) const;
    void ZEB_SetAFMissionDone(AvatarFrameMissionType afmType, int32_t value, int32_t id);

    // --- avatar missions: progress "ZEBz<type><id>", state "ZEBz<type><id>Done" ----------------
    int32_t ZEB_GetAMissionProgressCount(AvatarMissionType amType, int32_t id) const;
    // Adds `value`; ignored once the state is claimed (2).
    void ZEB_SetAMissionProgressCount(AvatarMissionType amType, int32_t value, int32_t id);
    int32_t ZEB_GetAMissionDone(AvatarMissionType amType, int32_t id) const;
    void ZEB_SetAMissionDone(AvatarMissionType amType, int32_t value, int32_t id);

    // --- daily state, spins and bonuses -----------------------------------------------------
    int32_t Spin() const { return read(player_keys::Spin); }
    void setSpin(int32_t value) { write(player_keys::Spin, value); }
    // "year:month:day:index" of the last daily-reward claim.
    // "year:month:day:index"; a stored text of another form reads as the default, with a log line.
    std::string DailyReward() const;
    void setDailyReward(std::string_view value) { write(player_keys::DailyReward, value); }
    int32_t DailyRewardWeekCount() const { return read(player_keys::DailyRewardWeekCount); }
    void setDailyRewardWeekCount(int32_t value) { write(player_keys::DailyRewardWeekCount, value); }
    int32_t ZEB_TodayFreeTrial() const { return read(player_keys::ZEB_TodayFreeTrial); }
    void setZEB_TodayFreeTrial(int32_t value) { write(player_keys::ZEB_TodayFreeTrial, value); }
    bool ZEB_OnlineBonus() const { return read(player_keys::ZEB_OnlineBonus); }
    void setZEB_OnlineBonus(bool value) { write(player_keys::ZEB_OnlineBonus, value); }
    bool ZEB_FreeSpin() const { return read(player_keys::ZEB_FreeSpin); }
    void setZEB_FreeSpin(bool value) { write(player_keys::ZEB_FreeSpin, value); }
    bool ZEB_Achie() const { return read(player_keys::ZEB_Achie); }
    void setZEB_Achie(bool value) { write(player_keys::ZEB_Achie, value); }
    // Time mark of the last free spin, under "ZEB_LastTimeFreeSpin".
    float LastTimeFreeSpin() const { return read(player_keys::LastTimeFreeSpin); }
    void setLastTimeFreeSpin(float value) { write(player_keys::LastTimeFreeSpin, value); }
    // Minutes of play today's Online daily mission asks for.
    int32_t ZEB_OnlinePlayTime() const { return read(player_keys::ZEB_OnlinePlayTime); }
    void setZEB_OnlinePlayTime(int32_t value) { write(player_keys::ZEB_OnlinePlayTime, value); }
    // Daily missions claimed toward the chest; every write raises OnDailyMissionChestProgressChange.
    int32_t ZEB_DailyMissionChestProgressCount() const {
        return read(player_keys::ZEB_DailyMissionChestProgressCount);
    }
    void setZEB_DailyMissionChestProgressCount(int32_t value);
    bool ZEB_DailyMissionChestActive() const { return read(player_keys::ZEB_DailyMissionChestActive); }
    void setZEB_DailyMissionChestActive(bool value) {
        write(player_keys::ZEB_DailyMissionChestActive, value);
    }
    bool ZEB_DailyMissionCanReset() const { return read(player_keys::ZEB_DailyMissionCanReset); }
    void setZEB_DailyMissionCanReset(bool value) { write(player_keys::ZEB_DailyMissionCanReset, value); }
    // The day's daily-mission draw as stored (see DailyMissionController for its reading).
    std::string DailyMissionID() const { return read(player_keys::DailyMissionID); }
    void setDailyMissionID(std::string_view value) { write(player_keys::DailyMissionID, value); }
    std::string DailyMissionRewardID() const { return read(player_keys::DailyMissionRewardID); }
    void setDailyMissionRewardID(std::string_view value) { write(player_keys::DailyMissionRewardID, value); }
    bool ZEB_AllowCheckRank() const { return read(player_keys::ZEB_AllowCheckRank); }
    void setZEB_AllowCheckRank(bool value) { write(player_keys::ZEB_AllowCheckRank, value); }

    // --- coin bank --------------------------------------------------------------------------
    int32_t ZEB_CoinDailyDeposit() const { return read(player_keys::ZEB_CoinDailyDeposit); }
    void setZEB_CoinDailyDeposit(int32_t value) { write(player_keys::ZEB_CoinDailyDeposit, value); }
    int32_t ZEB_CoinWeekDeposit() const { return read(player_keys::ZEB_CoinWeekDeposit); }
    void setZEB_CoinWeekDeposit(int32_t value) { write(player_keys::ZEB_CoinWeekDeposit, value); }
    int32_t ZEB_TotalCoinWeekDeposit() const { return read(player_keys::ZEB_TotalCoinWeekDeposit); }
    void setZEB_TotalCoinWeekDeposit(int32_t value) { write(player_keys::ZEB_TotalCoinWeekDeposit, value); }
    int32_t ZEB_MaxCoinDailyDeposit() const { return read(player_keys::ZEB_MaxCoinDailyDeposit); }
    void setZEB_MaxCoinDailyDeposit(int32_t value) { write(player_keys::ZEB_MaxCoinDailyDeposit, value); }
    int32_t ZEB_MaxCoinWeekDeposit() const { return read(player_keys::ZEB_MaxCoinWeekDeposit); }
    void setZEB_MaxCoinWeekDeposit(int32_t value) { write(player_keys::ZEB_MaxCoinWeekDeposit, value); }
    int32_t ZEB_WeekDepositDayCount() const { return read(player_keys::ZEB_WeekDepositDayCount); }
    // A day past the seventh (value > 6) ends the bank week: 0 is stored and the weekly slot may be
    // taken (ZEB_WeekDepositCanTake).
    void setZEB_WeekDepositDayCount(int32_t value);
    bool ZEB_DailyDepositCanTake() const { return read(player_keys::ZEB_DailyDepositCanTake); }
    void setZEB_DailyDepositCanTake(bool value) { write(player_keys::ZEB_DailyDepositCanTake, value); }
    bool ZEB_WeekDepositCanTake() const { return read(player_keys::ZEB_WeekDepositCanTake); }
    void setZEB_WeekDepositCanTake(bool value) { write(player_keys::ZEB_WeekDepositCanTake, value); }

    // --- last choices for a run (catalogue ids; -1 no vehicle, no kit) ----------------------
    int32_t ZEB_LastDoll() const { return read(player_keys::ZEB_LastDoll); }
    void setZEB_LastDoll(int32_t value) { write(player_keys::ZEB_LastDoll, value); }
    int32_t ZEB_LastVehicle() const { return read(player_keys::ZEB_LastVehicle); }
    void setZEB_LastVehicle(int32_t value) { write(player_keys::ZEB_LastVehicle, value); }
    int32_t ZEB_LastKit() const { return read(player_keys::ZEB_LastKit); }
    void setZEB_LastKit(int32_t value) { write(player_keys::ZEB_LastKit, value); }

    // --- profile ----------------------------------------------------------------------------
    std::string CountryCode() const { return read(player_keys::CountryCode); }
    void setCountryCode(std::string_view value) { write(player_keys::CountryCode, value); }
    std::string UserDisplayName() const { return read(player_keys::UserDisplayName); }
    void setUserDisplayName(std::string_view value) { write(player_keys::UserDisplayName, value); }
    int32_t AvatarId() const { return read(player_keys::AvatarId); }
    void setAvatarId(int32_t value) { write(player_keys::AvatarId, value); }
    // -1 no frame.
    int32_t AvatarFrameId() const { return read(player_keys::AvatarFrameId); }
    void setAvatarFrameId(int32_t value) { write(player_keys::AvatarFrameId, value); }
    bool FirstTimeAvatarTutorial() const { return read(player_keys::FirstTimeAvatarTutorial); }
    void setFirstTimeAvatarTutorial(bool value) { write(player_keys::FirstTimeAvatarTutorial, value); }
    bool FirstTimeChangeName() const { return read(player_keys::FirstTimeChangeName); }
    void setFirstTimeChangeName(bool value) { write(player_keys::FirstTimeChangeName, value); }

    // --- map editor -------------------------------------------------------------------------
    int32_t FirstCreateMapEditor() const { return read(player_keys::FirstCreateMapEditor); }
    void setFirstCreateMapEditor(int32_t value) { write(player_keys::FirstCreateMapEditor, value); }
    int32_t Editor_Lock() const { return read(player_keys::Editor_Lock); }
    void setEditor_Lock(int32_t value) { write(player_keys::Editor_Lock, value); }

    // --- values no screen uses ---------------------------------------------------------------
    bool ZEB_NewDay() const { return read(player_keys::ZEB_NewDay); }
    void setZEB_NewDay(bool value) { write(player_keys::ZEB_NewDay, value); }
    bool ZEB_FirstTimeDismount() const { return read(player_keys::ZEB_FirstTimeDismount); }
    void setZEB_FirstTimeDismount(bool value) { write(player_keys::ZEB_FirstTimeDismount, value); }
    bool ZEB_UnlockAllMaps() const { return read(player_keys::ZEB_UnlockAllMaps); }
    void setZEB_UnlockAllMaps(bool value) { write(player_keys::ZEB_UnlockAllMaps, value); }
    bool ZEB_OwnAllHeroes() const { return read(player_keys::ZEB_OwnAllHeroes); }
    void setZEB_OwnAllHeroes(bool value) { write(player_keys::ZEB_OwnAllHeroes, value); }
    bool ZEB_SpinAndGetDoll() const { return read(player_keys::ZEB_SpinAndGetDoll); }
    void setZEB_SpinAndGetDoll(bool value) { write(player_keys::ZEB_SpinAndGetDoll, value); }
    int32_t Best_Score_Map1() const { return read(player_keys::Best_Score_Map1); }
    void setBest_Score_Map1(int32_t value) { write(player_keys::Best_Score_Map1, value); }
    int32_t Best_Score_Map2() const { return read(player_keys::Best_Score_Map2); }
    void setBest_Score_Map2(int32_t value) { write(player_keys::Best_Score_Map2, value); }
    int32_t Best_Score_Map3() const { return read(player_keys::Best_Score_Map3); }
    void setBest_Score_Map3(int32_t value) { write(player_keys::Best_Score_Map3, value); }
    int32_t Best_Score_Map4() const { return read(player_keys::Best_Score_Map4); }
    void setBest_Score_Map4(int32_t value) { write(player_keys::Best_Score_Map4, value); }

    // --- quick-equip loadouts, the file "/PlayerPack.json" of the data folder ----------------
    // Read from the file each time: empty when it is missing; a file that does not read is moved
    // aside (NAME.corrupt-…) and reads as empty.
    std::vector<PlayerPackData> PlayerPackDataList() const;
    std::vector<PlayerPackData> ppList() const { return PlayerPackDataList(); }
    // Saves one loadout: replaces the one of the same packId wherever it stands, else appends. The
    // file never holds two loadouts of one packId. False (logged) when the file could not be written.
    bool WritePlayerPack(const PlayerPackData& ppData);
    // Replaces the file with the list; false (logged) when it could not be written.
    bool Write(const std::vector<PlayerPackData>& tmpList);

private:
    Prefs& prefs() const { return world().system<Storage>().prefs(); }
    DataFolder& data() const { return world().system<Storage>().data(); }

    int32_t read(const player_keys::IntKey& k) const { return prefs().getInt(k.key, k.def); }
    bool read(const player_keys::FlagKey& k) const { return prefs().getInt(k.key, k.def ? 1 : 0) == 1; }
    float read(const player_keys::FloatKey& k) const { return prefs().getFloat(k.key, k.def); }
    std::string read(const player_keys::StringKey& k) const {
        return prefs().getString(k.key, std::string(k.def));
    }
    void write(const player_keys::IntKey& k, int32_t value) { prefs().setInt(k.key, value); }
    void write(const player_keys::FlagKey& k, bool value) { prefs().setInt(k.key, value ? 1 : 0); }
    void write(const player_keys::FloatKey& k, float value) { prefs().setFloat(k.key, value); }
    void write(const player_keys::StringKey& k, std::string_view value) { prefs().setString(k.key, value); }

    // The first object takes the instance and is kept across scene loads; as it does, the
    // free-spin mark is reset.
    void onRegistered();
    inline static AppSingleton<PlayerPersistentData> instance_{&PlayerPersistentData::onRegistered};
};

}  // namespace ts::game
