/*
 * Keeps a mission's progress as one saved integer and pays the rewards once it reaches
 * requireTime. AddUnlock takes the figures of a finished run, decides by missionType whether the
 * run counts, and hands the step to Unlock, which saves the new count, grants the rewards and
 * raises the event. The mission object holds no progress itself: progress, doneMission and
 * ToString read the stored value each time. Without player data the reads give 0 or false and
 * Unlock only logs a warning.
 */
#include "game/run/unlock_mission.h"

#include "engine/core/log.h"
#include "game/data/player_persistent_data.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

// Null while there is no PlayerPersistentData instance, so callers test the result before using
// it.
Prefs* prefs() {
    PlayerPersistentData* p = PlayerPersistentData::instance();
    return p ? &p->world().system<Storage>().prefs() : nullptr;
}

}  // namespace

// Only the first reward goes into the key, so two missions with the same first kind and id share
// one count, and changing that reward starts a new one.
std::string UnlockMission::prefKey() const {
    return "UnlockMission:" + std::string(toString(unlockTypeFirst)) + ":" + std::to_string(unlockSIDFirst);
}

std::string UnlockMission::itemString() const {
    return game::itemString(unlockTypeFirst, unlockSIDFirst);
}

std::string UnlockMission::itemStringSecond() const {
    return unlockTypeSecond == SHOP_TYPE::NONE ? "None" : game::itemString(unlockTypeSecond, unlockSIDSecond);
}

bool UnlockMission::hasItemUnlocked() const {
    const PlayerPersistentData* p = PlayerPersistentData::instance();
    return p && p->hasShopItem(itemString(), unlockSIDFirst);
}

int UnlockMission::progress() const {
    Prefs* store = prefs();
    return store ? store->getInt(prefKey(), 0) : 0;
}

// True from the start when requireTime is 0 or less, since a missing count reads as 0.
bool UnlockMission::doneMission() const {
    return progress() >= requireTime;
}

// This flag is stored apart from the count, under its own prefixed key, so reaching requireTime
// does not set it.
bool UnlockMission::ZEB_MissionDone() const {
    Prefs* store = prefs();
    return store && store->getInt("ZEB_" + prefKey(), 0) == 1;
}

void UnlockMission::setZEB_MissionDone(bool seen) {
    if (Prefs* store = prefs())
        store->setInt("ZEB_" + prefKey(), seen ? 1 : 0);
}

std::string UnlockMission::ToString() const {
    struct Text {
        MissionType type;
        const char* key;
        bool withAmount;  // {0} is the score to beat and {1} the runs; else {0} is the runs
    };
    static constexpr Text kTexts[] = {
        {MissionType::Score, "unlockmissionscore", true},
        {MissionType::ScoreWithVehicle, "unlockmissionscorewithvehicle", true},
        {MissionType::SetPropAndPlay, "unlockmissionsetpropandplay", false},
        {MissionType::UseKit, "unlockmissionuseskit", false},
        {MissionType::DriveVehicle, "unlockmissiondrivevehicle", false},
        {MissionType::Play, "unlockmissionplay", false},
        {MissionType::DoFlip, "unlockmissiondoflip", false},
    };
    const Text* text = nullptr;
    for (const Text& t : kTexts)
        text = t.type == missionType ? &t : text;
    if (!text)
        return selectedText("mission_nodata");  // None, or a type this build does not know
    const GameFlowData* flow = GameFlowData::instance();
    const std::string format = flow ? flow->text(text->key) : "";
    const std::string runs = std::to_string(requireTime);
    // For example, an amount of 500 and a requireTime of 2 put 500 into {0} and 2 into {1};
    // without the amount, {0} is 2.
    const std::string task =
        text->withAmount ? formatText(format, {std::to_string(amount), runs}) : formatText(format, {runs});
    return task + formatText(" ({0}/{1})", {std::to_string(progress()), runs});
}

void UnlockMission::AddUnlock(std::int64_t scoreAmount, bool hasVehicle, int setPropCount, int useKitCount,
                              int /*playTime*/, int flipCount) {
    switch (missionType) {
        case MissionType::None:
            return;
        case MissionType::Score:
            // The comparison is strict: with an amount of 500, a score of 500 does not count and
            // 501 does.
            if (scoreAmount > amount)
                Unlock(1);
            return;
        case MissionType::ScoreWithVehicle:
            if (scoreAmount > amount && hasVehicle)
                Unlock(1);
            return;
        case MissionType::SetPropAndPlay:
            if (setPropCount == 1)
                Unlock(1);
            return;
        case MissionType::UseKit:
            if (useKitCount == 1)
                Unlock(1);
            return;
        case MissionType::DriveVehicle:
            if (hasVehicle)
                Unlock(1);
            return;
        case MissionType::Play:
            Unlock(1);
            return;
        case MissionType::DoFlip:
            Unlock(flipCount);
            return;  // a run without a flip counts 1
    }
}

void UnlockMission::Unlock(int value) {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    Prefs* store = prefs();
    if (!player || !store) {
        log::warn("unlock mission: no player data; progress not counted");
        return;
    }
    // A stored 3 and a value of 2 give 5; a value of 0 still adds 1.
    const int progress = store->getInt(prefKey(), 0) + (value != 0 ? value : 1);
    store->setInt(prefKey(), progress);
    if (progress < requireTime)
        return;
    // The count is not capped: every later qualifying run grants the rewards again.
    auto grant = [&](const std::string& item, int id) {
        // For a coin reward the id is the number of coins to add.
        if (item.find("COIN") != std::string::npos)
            player->addCoin(id);
        player->unlockItem(item);
    };
    grant(itemString(), unlockSIDFirst);
    if (itemStringSecond() != "None")
        grant(itemStringSecond(), unlockSIDSecond);
    // Raised after both grants, so listeners run when the rewards have already been handed over.
    OnCompleteUnlockMission.raise(unlockTypeFirst, unlockSIDFirst);
}

}  // namespace ts::game
