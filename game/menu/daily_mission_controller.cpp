/*
 * Draws a fresh day's set: which mission sits in each slot, at which tier, with the drawn
 * missions' saved state and progress put back to the start. One call does it all from the world's
 * random source and the mission table, and ends by saving the two drawn lists. The table must be
 * filled first, because ids past its end are still placed but reset nothing.
 */
#include "game/menu/daily_mission_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/store/storage.h"
#include "game/data/player_persistent_data.h"

namespace ts::game {

void DailyMissionController::SetUpOnNewDay() {
    PlayerPersistentData* player = PlayerPersistentData::instance(world());
    if (!player) {
        log::warn("daily missions: no player data; no new missions drawn");
        return;
    }
    Random& random = world().random();
    dailyMissionId.assign(kDailySlots, 0);
    dailyMissionRewardId.assign(kDailySlots, 0);
    dmIdListInt.clear();
    dmRewardIdListInt.clear();
    for (int id = 0; id < kDailySlots; ++id)
        dmIdListInt.push_back(id);
    for (int tier = 0; tier < kDailyTiers; ++tier)
        dmRewardIdListInt.push_back(tier);

    // The whole draw lands together: a new day never leaves half its missions reset.
    Prefs::Batch batch(world().system<Storage>().prefs());
    for (int slot = 0; slot < kDailySlots; ++slot) {
        // range leaves out its upper bound, so pick is a valid index; erasing the pick below is
        // what stops an id from coming up twice.
        const int pick = random.range(0, static_cast<int>(dmIdListInt.size()));
        const int id = dmIdListInt[pick];
        dailyMissionId[slot] = id;
        if (id < static_cast<int>(dailyMissions.size())) {
            // The state first: a collected mission ignores writes to its progress.
            player->ZEB_SetMissionDone(dailyMissions[id].dmType, kMissionInProgress);
            player->ZEB_ResetDailyMission(dailyMissions[id].dmType);
        }
        dmIdListInt.erase(dmIdListInt.begin() + pick);
    }
    for (int slot = 0; slot < kDailySlots; ++slot)
        dailyMissionRewardId[slot] =
            dmRewardIdListInt[random.range(0, static_cast<int>(dmRewardIdListInt.size()))];
    // The Online mission counts down, so its play time starts at the drawn tier's target; that
    // needs the tiers, hence this pass after they are drawn.
    for (int slot = 0; slot < kDailySlots; ++slot) {
        const int id = dailyMissionId[slot];
        if (id < static_cast<int>(dailyMissions.size()) &&
            dailyMissions[id].dmType == DailyMissionType::Online)
            player->setZEB_OnlinePlayTime(dailyMissions[id].rewardTypes[dailyMissionRewardId[slot]].require);
    }
    player->setDailyMissionID(joinDraw(dailyMissionId));
    player->setDailyMissionRewardID(joinDraw(dailyMissionRewardId));
}

DailyMissionController* DailyMissionController::find(World& world) {
    return world.findObjectOfType<DailyMissionController>(true);
}

}  // namespace ts::game
