/*
 * Keeps one grid entry in step with the player's mission counters and shows on the panel what that
 * entry allows. SetItem copies the mission, reads progress and state, and marks a completed
 * mission claimable; OnSelectButton then turns those cached values into the preview, the mission
 * text and the shared button. SetItem therefore has to run before a selection and again after the
 * stored state changes.
 */
#include "game/menu/user_info_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/avatar_missions.h"
#include "game/menu/update_user_info.h"
#include "game/rewards/daily_reward_ui.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

constexpr int kDaysInWeek = 7;

}  // namespace

void UserInfoItem::setState(int32_t state) {
    // The entry's kind decides which mission record is written. The cached `type` changes even
    // without player data, so later checks on this entry see the new state.
    if (PlayerPersistentData* player = PlayerPersistentData::instance()) {
        if (userInfo == UserInfo::Frame)
            player->ZEB_SetAFMissionDone(afmType, state, userInfoId);
        else
            player->ZEB_SetAMissionDone(amType, state, userInfoId);
    }
    type = state;
}

void UserInfoItem::SetItem(int id, UserInfo info, AvatarMissionType am, AvatarFrameMissionType afm,
                           int32_t req, const Ref<Button>& button) {
    userInfoId = id;
    userInfo = info;
    amType = am;
    afmType = afm;
    require = req;
    collectButton = button;
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    if (!player)
        return;
    UpdateUserInfo* panel = owner.get();
    if (info == UserInfo::Frame) {
        currentProgress = player->ZEB_GetAFMissionProgressCount(afm, id);
        type = player->ZEB_GetAFMissionDone(afm, id);
        if (type == kMissionClaimed) {
            isUnlocked = true;
            if (GameObject* lock = lockGo.get())
                lock->setActive(false);
            return;
        }
        // A completed mission stays locked until it is collected: reaching the target makes it
        // claimable, and only the claimed state unlocks the frame. With a `require` of 10 and
        // progress 12, state 0 becomes claimable once, and later refreshes skip the write.
        isUnlocked = false;
        // A rank frame is for one place exactly: second place does not earn the first's frame.
        const bool met = afm == AvatarFrameMissionType::TopHighestScore ? currentProgress == require
                                                                        : currentProgress >= require;
        if (met && type != kMissionClaimable)
            setState(kMissionClaimable);
        return;
    }
    currentProgress = player->ZEB_GetAMissionProgressCount(am, id);
    type = player->ZEB_GetAMissionDone(am, id);
    if (am != AvatarMissionType::Free && type != kMissionClaimed) {
        isUnlocked = false;
        // The button is shared, so each avatar refreshed overwrites what the one before it set.
        // The result holds only until OnSelectButton sets it for the selected entry.
        if (panel) {
            if (am == AvatarMissionType::Coin) {
                if (Button* b = collectButton.get())
                    b->setIsEnabled(true);
            } else {
                panel->setCollectButton(selectedText("profile_collected"), false);
            }
        }
        if (currentProgress >= require && type != kMissionClaimable)
            setState(kMissionClaimable);
    } else {
        isUnlocked = true;
        if (panel)
            panel->setCollectButton(selectedText("profile_collected"), false);
    }
    if (GameObject* lock = lockGo.get())
        lock->setActive(!isUnlocked);
}

void UserInfoItem::OnSelectButton() {
    UpdateUserInfo* panel = owner.get();
    if (!panel)
        return;
    // Comes first because it records the entry's kind for OnClaimButton and decides, from
    // isUnlocked, whether the entry becomes the pending choice.
    panel->SetUserInfo(userInfo, userInfoId, isUnlocked);
    const bool below = currentProgress < require;
    const std::string progress = std::to_string(currentProgress) + "/" + std::to_string(require);
    const std::string face = below ? "avatarprogress" : "avatarclaim";
    // Serves earned avatars and frames alike. With progress 4 of 10 the caption is "4/10" on the
    // progress face; at 10 it becomes the collect caption. Taps depend on the state, not on the
    // counter.
    const auto missionButton = [&] {
        panel->setCollectButton(below ? progress : selectedText("profile_collect"), type == kMissionClaimable,
                                face);
    };
    if (userInfo == UserInfo::Avatar) {
        const AvatarMission mission{amType, require};
        panel->SetMissionText(mission.ToString(), amType == AvatarMissionType::Coin, false);
        panel->currentAvatar = this;
        panel->markSelected(UserInfo::Avatar, this);
        // Claimed is tested before Coin, so an avatar already bought shows as collected and is not
        // offered for sale again.
        if (type == kMissionClaimed || amType == AvatarMissionType::Free)
            panel->setCollectButton(selectedText("profile_collected"), false, "avatarclaim");
        else if (amType == AvatarMissionType::Coin)
            panel->setCollectButton(selectedText("profile_buy"), true, "avatarclaim");
        else
            missionButton();
        return;
    }
    const AvatarFrameMission mission{afmType, require};
    const bool rank = afmType == AvatarFrameMissionType::TopHighestScore;
    panel->SetMissionText(mission.ToString(), false, rank);
    if (rank) {
        // checkOrder counts from 0, so 2 is shown as day 3 of 7. Without a DailyRewardUI the text
        // falls back to day 1.
        const DailyRewardUI* daily = world().findObjectOfType<DailyRewardUI>(true);
        const int today = daily ? daily->checkOrder : 0;
        if (Label* l = panel->rankMission.get())
            l->setText(formatText(selectedText("profile_today"),
                                  {std::to_string(today + 1), std::to_string(kDaysInWeek)}));
    }
    panel->currentFrame = this;
    panel->markSelected(UserInfo::Frame, this);
    if (type == kMissionClaimed)
        panel->setCollectButton(selectedText("profile_collected"), false, "avatarclaim");
    else
        missionButton();
}

}  // namespace ts::game
