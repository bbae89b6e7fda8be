#pragma once
// UserInfoItem: one entry of the profile's grids — an avatar or a frame, its picture, its lock
// and its mission read from the player's counters. Refreshing it (SetItem) also finds missions
// completed since the last look and marks them ready to collect; the panel's shared button
// shows what the entry selected last allows.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/data/mission_types.h"

namespace ts {
class Button;
class GameObject;
class UISprite;
}  // namespace ts

namespace ts::game {

class UpdateUserInfo;

enum class UserInfo : int32_t { Avatar = 0, Frame = 1 };

class UserInfoItem : public Component {
public:
    UserInfo userInfo = UserInfo::Avatar;
    int userInfoId = 0;
    AvatarMissionType amType = AvatarMissionType::Free;
    AvatarFrameMissionType afmType = AvatarFrameMissionType::None;
    int32_t require = 0;
    int32_t currentProgress = 0;  // the counter, read at the last refresh
    int32_t type = 0;             // the mission's state, read at the last refresh (0, 1 or 2)
    bool isUnlocked = false;      // may be chosen and saved
    Ref<GameObject> lockGo;       // the lock over the picture
    Ref<Button> collectButton;    // the panel's shared claim / buy button
    Ref<UISprite> picture;        // the entry's own picture
    Ref<UpdateUserInfo> owner;    // the panel the entry belongs to

    // Reads the entry's mission, marks it complete when its counter has reached the target,
    // and sets the lock (and, for avatars, the shared button) to match.
    void SetItem(int id, UserInfo info, AvatarMissionType am, AvatarFrameMissionType afm, int32_t req,
                 const Ref<Button>& button);
    // Selects the entry on its panel: the preview, the mission text and the shared button.
    void OnSelectButton();
    // The mission is a Coin avatar's (bought, not earned).
    bool isCoin() const { return userInfo == UserInfo::Avatar && amType == AvatarMissionType::Coin; }
    // Sets the mission's state and remembers it.
    void setState(int32_t state);
};

}  // namespace ts::game
