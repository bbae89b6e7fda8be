#pragma once
// UpdateUserInfo: the profile panel "avatarInfoPanel". It shows the player's name ("username"),
// the chosen avatar in its frame ("userAvatar", "userAvatarFrame"), two tabs ("OnAvatarButton",
// "OnFrameButton") over the grids of avatars ("avatarPanel": "avatarItem0" …) and frames
// ("framePanel": "frameItem0" …) with their locks, the selected entry's mission ("missionText",
// the coin "coin" for a bought avatar, "rankMission" for a rank frame), the shared button
// ("collectButton") that collects a finished mission or buys a coin avatar after a question
// ("alertPanel": "OnBuyButton" / "HideAlertPanel"), and "OnSaveButton", which stores the choice,
// shows it on the rank board and closes the panel.
//
// Only an unlocked entry becomes the pending choice; a locked one is previewed, and saving keeps
// the stored choice. Closing without saving keeps the stored choice too. The panel refreshes
// itself each time it is shown.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/menu/user_info_item.h"

namespace ts {
class Button;
class Label;
class UISprite;
class World;
}  // namespace ts

namespace ts::game {

class AvatarMissionController;
class AvatarSpriteController;
class RankPanel;
namespace ui {
struct TitledPanel;
}

class UpdateUserInfo : public Component {
public:
    Ref<Label> username;
    Ref<UISprite> userAvatar, userAvatarFrame;  // the large preview
    Ref<GameObject> avatarPanel, framePanel;    // the two grids' pages
    Ref<Button> avatarTab, frameTab;
    Ref<GameObject> coin;                                  // beside the mission text of a Coin avatar
    Ref<Label> rankMission;                                // "Today: 3/7" beside a rank frame's mission
    Ref<AvatarSpriteController> sprites;                   // avatarData and frameData: the pictures by id
    Ref<AvatarMissionController> missions;                 // amList and afmList
    std::vector<Ref<UserInfoItem>> avatarList, frameList;  // in id order
    Ref<Label> missionText;
    Ref<Button> collectButton;
    Ref<GameObject> alertPanel;  // the buy question
    Ref<Label> alertQuestion;
    Ref<RankPanel> rankPanel;

    UserInfo currentUserInfo = UserInfo::Avatar;
    Ref<UserInfoItem> currentAvatar, currentFrame;
    int avatarId = 0;        // the pending choice
    int avatarFrameId = -1;  // -1: no frame

    void UpdatePlayerName(const std::string& name);
    // Refreshes every entry of both grids.
    void UpdateItem();
    void OnAvatarButton();
    void OnFrameButton();
    void SetTabPanel(const Ref<GameObject>& activePanel1, const Ref<GameObject>& activePanel2);
    void SetMissionText(const std::string& text, bool activeCoin, bool activeRankMission);
    void SetUserInfo(UserInfo userInfo, int userInfoId, bool isUnlocked);
    void OnClaimButton();
    void OnSaveButton();
    void ShowAlertPanel();
    void HideAlertPanel();
    void OnBuyButton();

    // The shared button's caption, face and whether it takes taps.
    void setCollectButton(const std::string& caption, bool enabled, const std::string& face = {});
    // Rings `picked` in gold among the entries of its tab (nullptr: none).
    void markSelected(UserInfo tab, const UserInfoItem* picked);

    void onEnable() override;

private:
    void preview(int avatar, int frame);
};

// Builds the hidden profile panel under `canvasRoot`, titled `title`, its close button named
// `closeName`; its UpdateUserInfo sits on the veil (the panel's pictures and lists come from the
// scene's AvatarSpriteController and AvatarMissionController, built here when there are none).
ui::TitledPanel buildProfilePanel(World& world, GameObject* canvasRoot, const std::string& title,
                                  const std::string& closeName);

}  // namespace ts::game
