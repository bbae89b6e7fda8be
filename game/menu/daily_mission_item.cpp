/*
 * Shows one mission row and pays out its reward. Setup copies the mission's figures into the row
 * and marks a mission whose target is met as collectable; from then on the saved state, read again
 * each frame, decides the button's caption, its face and whether it takes taps. A tap goes through
 * collectDailyMission, which changes only saved data, so the row shows the result at its next
 * update.
 */
#include "game/menu/daily_mission_item.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/run/game_flow_data.h"

namespace ts::game {

std::string DailyMissionItem::GetDesc(DailyMissionType type) {
    switch (type) {
        case DailyMissionType::EarnCoin:
            return selectedText("dailymission_earncoin");
        case DailyMissionType::Online:
            return selectedText("dailymission_online");
        case DailyMissionType::Dismount:
            return selectedText("dailymission_dismount");
        case DailyMissionType::UseKit:
            return selectedText("dailymission_usekit");
        case DailyMissionType::DoFlip:
            return selectedText("dailymission_doflip");
        case DailyMissionType::BreakBone:
            return selectedText("dailymission_breakbone");
    }
    return {};
}

void DailyMissionItem::SetItem(int missionId, DailyMissionType type, int32_t target, int32_t rewardCoins) {
    id = missionId;
    dmType = type;
    require = target;
    rewardCount = rewardCoins;
    if (UISprite* s = icon.get())
        s->setPictureName("daily" + std::to_string(missionId));
    if (Label* l = desc.get())
        l->setText(formatText(GetDesc(type), {std::to_string(target)}));
    if (Label* l = reward.get())
        l->setText(std::to_string(rewardCoins));
    PlayerPersistentData* player = PlayerPersistentData::instance(world());
    if (!player)
        return;
    // A collected mission stops here with its icon and texts set; update() then paints the button
    // as completed.
    const int32_t state = player->ZEB_GetMissionDone(type);
    if (state == kMissionClaimed)
        return;
    current = player->ZEB_GetMissionProgressCount(type);
    if (type != DailyMissionType::Online)
        text = current < require ? std::to_string(current) + "/" + std::to_string(require)
                                 : selectedText("dailymission_collect");
    else if (state == kMissionClaimable)
        text = selectedText("dailymission_collect");
    // state is the one read above; a target met just now is saved below and turns the button green
    // at the next update().
    const bool collectable = state == kMissionClaimable;
    showButton(text, collectable, collectable);
    if (current >= require)
        player->ZEB_SetMissionDone(type, kMissionClaimable);
}

void DailyMissionItem::update() {
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    if (!player)
        return;
    const int32_t state = player->ZEB_GetMissionDone(dmType);
    if (state == kMissionClaimable) {
        showButton(selectedText("dailymission_collect"), true, true);
    } else if (state == kMissionClaimed) {
        showButton(selectedText("dailymission_completed"), false, true);
    } else if (dmType == DailyMissionType::Online) {
        // The countdown can run past zero before the mission is marked; it reads 00:00 then.
        const GameFlowData* flow = GameFlowData::instance();
        // The time is in seconds: 299 left gives 299 / 60 = 4 and 299 % 60 = 59, shown as "04:59".
        // With no flow data the clock reads 00:00.
        const int left = flow ? std::max(flow->onlineTimePlay, 0) : 0;
        char clock[24];
        std::snprintf(clock, sizeof clock, "%02d:%02d", left / 60, left % 60);
        text = clock;
        showButton(text, false, false);
    } else {
        // current is the figure SetItem read, so the count shown here moves only when the row is
        // set up again.
        showButton(std::to_string(current) + "/" + std::to_string(require), false, false);
    }
}

// enabled and green are separate because a completed mission keeps the green face while its button
// takes no taps.
void DailyMissionItem::showButton(const std::string& caption, bool enabled, bool green) {
    if (Label* l = collectCaption.get())
        l->setText(caption);
    if (Button* b = collectButton.get()) {
        b->setIsEnabled(enabled);
        if (UISprite* face = b->target())
            face->setPictureName(green ? kNutGreen : kNutGrey);
    }
}

void DailyMissionItem::OnCollectButton() {
    if (PlayerPersistentData* player = PlayerPersistentData::instance(world()))
        collectDailyMission(*player, dmType, rewardCount);
}

bool collectDailyMission(PlayerPersistentData& player, DailyMissionType type, int32_t coins) {
    // The saved state guards against paying twice: the first call moves it to collected, so a
    // second tap finds it no longer collectable and returns false.
    if (player.ZEB_GetMissionDone(type) != kMissionClaimable)
        return false;
    {
        Prefs::Batch batch(player.world().system<Storage>().prefs());
        player.addCoin(coins);
        player.ZEB_SetMissionDone(type, kMissionClaimed);
        player.setZEB_DailyMissionChestProgressCount(player.ZEB_DailyMissionChestProgressCount() + 1);
    }
    return true;
}

}  // namespace ts::game
