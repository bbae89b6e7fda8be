#pragma once
// AvatarSpriteController: the avatar and frame pictures by id, shared by the profile panel and
// the rank board. An id with no picture (a stored choice from a longer list, a row from a newer
// board) is told in one log line and shows the default: avatar 0, and no frame.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class UISprite;
class World;
}  // namespace ts

namespace ts::game {

class AvatarMissionController;

class AvatarSpriteController : public Component {
public:
    std::vector<std::string> avatarData;  // picture names by avatar id
    std::vector<std::string> frameData;   // picture names by frame id
    std::string tmpFrame;                 // a row's frame when it has none

    // The picture of avatar `id`; avatar 0's when there is none ("" with no avatars at all).
    std::string GetAvatar(int id) const;
    // The picture of frame `id`; "" (no frame) for -1 and for an id with no picture.
    std::string GetAvatarFrame(int id) const;
    // A row's frame: tmpFrame for -1 and for an id with no picture.
    std::string GetRowFrame(int id) const;
};

// Shows `picture` on `sprite`, or hides the sprite for "" (no frame, no flag, no medal).
void showPicture(const Ref<UISprite>& sprite, const std::string& picture);

// The scene's object "avatarData" with its AvatarSpriteController and AvatarMissionController,
// filled from the game's avatar and frame lists and their pictures; built on first asking.
AvatarSpriteController* avatarData(World& world);

}  // namespace ts::game
