#include "game/editor/ui_panel_bonus_item.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/store/storage.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/editor/ui_main_game.h"
#include "game/services/applovin_bridge.h"

namespace ts::game {

void UIPanelBonusItem::awake() {
    instance_.claim(this);
}

void UIPanelBonusItem::onDestroy() {
    instance_.release(this);
}

void UIPanelBonusItem::onEnable() {
    SetUp();
}

void UIPanelBonusItem::SetUp() {
    const Prefs& prefs = world().system<Storage>().prefs();
    // Items locked on this map show their overlays again: an earlier map may have hidden them.
    for (int n = 1; n <= 3; ++n)
        showOverlays(n, !bonusItemUnlocked(prefs, n, GameDataEditorMode::id_level_current));
}

void UIPanelBonusItem::showOverlays(int id, bool shown) {
    const int i = bonusItemNumber(id) - 1;
    for (const auto* list : {&Lock, &Reward, &LockCreat, &RewardCreat})
        showObject((*list)[i], shown);
}

void UIPanelBonusItem::writeKey(int id) {
    unlockBonusItem(world().system<Storage>().prefs(), id, GameDataEditorMode::id_level_current);
}

void UIPanelBonusItem::UnlockItem(int id) {
    showOverlays(id, false);
    writeKey(id);
}

void UIPanelBonusItem::OnClickRewardItem(int id) {
    editorClick();
    const Ref<UIPanelBonusItem> self(this);
    ApplovinBridge::get(world()).ShowRewarAdsApplovin(
        [self, id] {
            if (UIPanelBonusItem* popup = self.get())
                popup->UnlockItem(id);
        },
        [] {});
    // Written before the advert ends: an advert cut short still unlocks the item from the next
    // set-up on; only the change on screen waits for a completed advert.
    writeKey(id);
}

void UIPanelBonusItem::ItemReward() {
    UnlockItem(idItem);
}

void UIPanelBonusItem::OnClickBtnExit() {
    editorClick();
    gameObject().setActive(false);
}

}  // namespace ts::game
