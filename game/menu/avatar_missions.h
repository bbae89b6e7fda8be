#pragma once
// The avatar and frame lists: one avatar mission per avatar picture and one frame mission per
// avatar frame, read from content/progression/avatars.json. An entry's index is its picture's id
// and the id of its mission counter ("ZEBzPlay3", "ZEBOwnedCoin4Done"), so an entry only unlocks
// when its (type, id) is a counter the game feeds; the loader refuses any other, and a list
// without a free avatar (the stored default is avatar 0). A fault gives one log line naming the
// file and the field, and lists of one free avatar and no frame instead (nothing saved is
// touched: a stored choice outside them shows the default picture until the file is mended).
//
// AvatarMissionController is the scene object that holds the lists for the profile panel.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/data/mission_types.h"

namespace ts::game {

struct AvatarMission {
    AvatarMissionType amType = AvatarMissionType::Free;
    int32_t require = 0;  // the counter's target; the price in coins for a Coin avatar
    // The mission text in the selected language, with `require` as {0}.
    std::string ToString() const;
};

struct AvatarFrameMission {
    AvatarFrameMissionType afmType = AvatarFrameMissionType::None;
    int32_t require = 0;  // the counter's target; a rank position for TopHighestScore
    std::string ToString() const;
};

struct AvatarLists {
    std::vector<AvatarMission> amList;
    std::vector<AvatarFrameMission> afmList;
};

// The lists of a table text; one free avatar and no frame (logged with `file` and the field) when
// it is not a valid table.
AvatarLists parseAvatarLists(std::string_view text, const std::string& file);
// The game's lists, read once from the content folder.
const AvatarLists& avatarListTable();

// Filled from the game's table where the scene's profile objects are built (avatarData()).
class AvatarMissionController : public Component {
public:
    std::vector<AvatarMission> amList;        // by avatar id
    std::vector<AvatarFrameMission> afmList;  // by frame id
};

}  // namespace ts::game
