#pragma once
// The daily missions' own pictures: the collect button's faces ("nutgreen", "nutgrey"), the
// chest button's faces ("dailymissionbiggreen" once the chest opens, "dailymissionbiggrey"
// before), the chest (closed, its body and its lid for the opening), the prize's coin pile, and
// one picture per mission type, registered as "daily" + id for the missions of the table.
#include <string>
#include <vector>

#include "game/menu/daily_missions_table.h"

namespace ts::game {

inline const std::string kChestButtonOpen = "dailymissionbiggreen";
inline const std::string kChestButtonShut = "dailymissionbiggrey";
inline const std::string kChestPicture = "dailymission/chest";
inline const std::string kChestBodyPicture = "dailymission/chestbody";
inline const std::string kChestLidPicture = "dailymission/chestlid";
inline const std::string kChestRaysPicture = "dailymission/rays";
inline const std::string kPrizePicture = "dailymission/prize";

// Registers the pictures (once), with "daily" + id drawn for the type of mission id of `missions`.
void registerDailyMissionArt(const std::vector<DailyMission>& missions);

}  // namespace ts::game
