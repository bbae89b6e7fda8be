#pragma once
// DailyMissionController: draws the day's five daily missions. Every draw uses each of the five
// missions once, in a random slot order, each slot with a random tier (tiers may repeat), sets
// the drawn missions back to the start (progress 0, in progress) and stores the draw under
// "DailyMissionID" and "DailyMissionRewardID". Called on each new day and by the paid reset.
#include <vector>

#include "engine/core/component.h"
#include "game/menu/daily_missions_table.h"

namespace ts::game {

class DailyMissionController : public Component {
public:
    // The missions; ids 0 to 4 index it. Set by the builder (the content table).
    std::vector<DailyMission> dailyMissions;
    // Working lists of one draw: the ids not yet placed, and the tiers to pick from.
    std::vector<int> dmIdListInt, dmRewardIdListInt;
    // The last draw: a mission id and a tier per slot.
    std::vector<int> dailyMissionId, dailyMissionRewardId;

    void SetUpOnNewDay();

    // The controller of the world, if there is one (the missions panel carries it).
    static DailyMissionController* find(World& world);
};

}  // namespace ts::game
