/*
 * Turns avatar and frame ids into picture names and puts pictures on sprites. avatarData() finds
 * the shared scene object or builds it from the mission lists, registering the art and adding one
 * name per list entry, so ids mean the same in both components. The Get methods then answer from
 * those names, with a default for ids outside them.
 */
#include "game/menu/avatar_sprite_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_sprite.h"
#include "game/menu/avatar_missions.h"
#include "game/menu/profile_art.h"

namespace ts::game {
namespace {

// With 3 pictures, ids 0 to 2 pass. The sign is tested before the cast, as a negative id would
// turn into a huge unsigned number.
bool has(const std::vector<std::string>& pictures, int id) {
    return id >= 0 && static_cast<size_t>(id) < pictures.size();
}

}  // namespace

std::string AvatarSpriteController::GetAvatar(int id) const {
    if (has(avatarData, id))
        return avatarData[static_cast<size_t>(id)];
    log::warn("profile: avatar ", id, " has no picture (there are ", avatarData.size(),
              "); showing the first avatar");
    // front() on an empty vector is undefined, hence the test.
    return avatarData.empty() ? std::string() : avatarData.front();
}

std::string AvatarSpriteController::GetAvatarFrame(int id) const {
    // -1 is the ordinary value for no frame, so it returns before the warning.
    if (id == -1)
        return {};
    if (has(frameData, id))
        return frameData[static_cast<size_t>(id)];
    log::warn("profile: frame ", id, " has no picture (there are ", frameData.size(), "); showing no frame");
    return {};
}

std::string AvatarSpriteController::GetRowFrame(int id) const {
    // Both causes of an empty name, -1 and an unknown id, end in the plain frame here.
    const std::string frame = GetAvatarFrame(id);
    return frame.empty() ? tmpFrame : frame;
}

void showPicture(const Ref<UISprite>& sprite, const std::string& picture) {
    if (UISprite* s = sprite.get()) {
        s->setPictureName(picture);
        // Set on each call, so a sprite hidden earlier for an empty name comes back with its next
        // picture.
        s->gameObject().setActive(!picture.empty());
    }
}

AvatarSpriteController* avatarData(World& world) {
    if (AvatarSpriteController* found = world.findObjectOfType<AvatarSpriteController>(true))
        return found;
    const AvatarLists& lists = avatarListTable();
    const int avatars = static_cast<int>(lists.amList.size());
    const int frames = static_cast<int>(lists.afmList.size());
    registerProfileArt(avatars, frames);
    GameObject* go = world.createObject("avatarData");
    AvatarMissionController* missions = go->addComponent<AvatarMissionController>();
    missions->amList = lists.amList;
    missions->afmList = lists.afmList;
    AvatarSpriteController* sprites = go->addComponent<AvatarSpriteController>();
    for (int id = 0; id < avatars; ++id)
        sprites->avatarData.push_back(avatarPicture(id));
    for (int id = 0; id < frames; ++id)
        sprites->frameData.push_back(framePicture(id));
    sprites->tmpFrame = kPlainFrame;
    return sprites;
}

}  // namespace ts::game
