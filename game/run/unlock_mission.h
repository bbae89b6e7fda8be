#pragma once
// UnlockMission: a level's small task (reach a score, ride a vehicle, do flips …)
// counted across runs in the saved preferences; completing it grants items or coins.
#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "game/data/shop_type.h"

namespace ts::game {

enum class MissionType : std::int32_t {
    None = 0,
    Score = 1,
    ScoreWithVehicle = 2,
    SetPropAndPlay = 3,
    UseKit = 4,
    DriveVehicle = 5,
    Play = 6,
    DoFlip = 7,
};

class UnlockMission {
public:
    MissionType missionType = MissionType::None;
    int amount = 0;       // score to beat for Score and ScoreWithVehicle
    int requireTime = 1;  // progress needed to complete
    SHOP_TYPE unlockTypeFirst = SHOP_TYPE::COIN;
    int unlockSIDFirst = 0;
    SHOP_TYPE unlockTypeSecond = SHOP_TYPE::NONE;
    int unlockSIDSecond = 0;

    // Fired with the first reward's kind and id when the mission completes.
    Event<SHOP_TYPE, int> OnCompleteUnlockMission;

    // "UnlockMission:" + the first reward's kind + ":" + its id.
    std::string prefKey() const;
    std::string itemString() const;
    std::string itemStringSecond() const;  // "None" without a second reward
    bool hasItemUnlocked() const;
    int progress() const;
    bool doneMission() const;
    bool ZEB_MissionDone() const;
    // The mission in the selected language with its progress, "… (2/5)"; "No Data" for None.
    std::string ToString() const;
    void setZEB_MissionDone(bool seen);

    // Counts one finished run toward the mission (playTime has no effect).
    void AddUnlock(std::int64_t scoreAmount, bool hasVehicle, int setPropCount, int useKitCount, int playTime,
                   int flipCount);
    void Unlock(int value);
};

}  // namespace ts::game
