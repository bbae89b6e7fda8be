/*
 * Runs the create-map panel: its buttons pass the press on to GameEditorController, its tab button
 * steps a cycle of sliding lists, and its bonus items are unlocked per map. The pair tabItem and
 * tabStickman holds the state of the cycle; Tab changes it and starts the matching routine, which
 * keeps isTab set until its wait ends. An unlock goes to two places, the map's ItemPlus record and
 * the unlock key in the prefs, and SetUpLocks goes by the key alone. The map meant is the one in
 * id_level_current at that moment.
 */
#include "game/editor/ui_panel_creat_map.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/store/storage.h"
#include "engine/ui/tweens.h"
#include "game/content/editor/editor_kinds.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/editor/game_editor_controller.h"
#include "game/editor/ui_main_game.h"
#include "game/editor/ui_panel_bonus_item.h"
#include "game/services/applovin_bridge.h"

namespace ts::game {
namespace {

// Slides an object of the tab to x (its y stays).
void slideX(const Ref<GameObject>& object, float seconds, float x) {
    if (GameObject* go = object.get()) {
        const Vec3 at = go->transform().localPosition();
        TweenPosition::begin(*go, seconds, {x, at.y, at.z});
    }
}

void placeX(const Ref<GameObject>& object, float x) {
    if (GameObject* go = object.get()) {
        Vec3 at = go->transform().localPosition();
        at.x = x;
        go->transform().setLocalPosition(at);
    }
}

// Sets the starting angle outright, so the turn begins at fromDegrees whatever angle the object
// was left at.
void turn(const Ref<GameObject>& object, float seconds, float fromDegrees, float toDegrees) {
    if (GameObject* go = object.get()) {
        go->transform().setLocalEulerAngles({0, 0, fromDegrees});
        TweenRotation::begin(*go, seconds, toDegrees);
    }
}

}  // namespace

void UIPanelCreatMap::awake() {
    instance_.takeOver(this);
}

void UIPanelCreatMap::onDestroy() {
    instance_.release(this);
}

void UIPanelCreatMap::onEnable() {
    SetUpLocks();
}

void UIPanelCreatMap::SetUpLocks() {
    const Prefs& prefs = world().system<Storage>().prefs();
    for (int n = 1; n <= 3; ++n) {
        const bool locked = !bonusItemUnlocked(prefs, n, GameDataEditorMode::id_level_current);
        // Items count from 1 and the arrays from 0: item 3 has its overlays at index 2.
        showObject(lock[n - 1], locked);
        showObject(reward[n - 1], locked);
    }
}

void UIPanelCreatMap::SetBtnDuplicateAndDelete(bool active) {
    showObject(btnDuplicate, active);
    showObject(btnDelete, active);
}

void UIPanelCreatMap::SetBtnRotate(bool active) {
    showObject(btnRotate, active);
}

void UIPanelCreatMap::OnClickBtnRealize() {
    editorClick();
    if (GameEditorController* controller = GameEditorController::instate())
        controller->SaveGame();
    showObject(panelRealize, true);
}

void UIPanelCreatMap::OnClicBtnDuplicate() {
    editorClick();
    if (GameEditorController* controller = GameEditorController::instate())
        controller->DuplicateItem();
}

void UIPanelCreatMap::OnClickBtnDelete() {
    editorClick();
    if (GameEditorController* controller = GameEditorController::instate())
        controller->DeleteItem();
}

void UIPanelCreatMap::OnClickRotate() {
    editorClick();
    if (GameEditorController* controller = GameEditorController::instate())
        controller->RotateItem();
}

// The lock is judged by the overlay on screen, not by the unlock key, so SetUpLocks must have run
// for the current map. A kind whose bonus is 0 skips that test; one with bonus 2 looks at lock[1].
void UIPanelCreatMap::OnClickItem(int kind) {
    editorClick();
    const std::vector<EditorKind>& kinds = editorKinds();
    // An index outside the table is dropped here, before kinds[kind] is read.
    if (kind < 0 || kind >= static_cast<int>(kinds.size()))
        return;
    // A lock on show covers the button; a press that reaches it anyway places nothing.
    if (const int bonus = kinds[kind].bonus; bonus > 0 && objectShown(lock[bonus - 1]))
        return;
    if (GameEditorController* controller = GameEditorController::instate())
        controller->CreatItem(kind);
}

void UIPanelCreatMap::OnClickStickman(int doll) {
    editorClick();
    if (GameEditorController* controller = GameEditorController::instate())
        controller->AddDoll(doll);
}

void UIPanelCreatMap::OnClickBtnTab() {
    editorClick();
    // A press during a slide is dropped: a second step would start tweens on objects still moving,
    // and the first routine to finish would clear isTab under the other.
    if (isTab)
        return;
    Tab();
}

// Steps (tabItem, tabStickman) through (false, false), (true, false), (true, true), (false, true)
// and back to the start. In the last of these the item list is still out although tabItem is
// false; isTabItemOpen and isTabStickmanOpen say which lists are out. Tab does not look at isTab
// itself, so a caller other than the button has to.
void UIPanelCreatMap::Tab() {
    if (!tabItem && !tabStickman) {
        tabItem = true;
        startRoutine(TabItemOpen());
    } else if (tabItem && !tabStickman) {
        tabStickman = true;
        startRoutine(TabStickmanOpen());
    } else if (tabItem && tabStickman) {
        tabItem = false;
        startRoutine(TabStickmanHiden());
    } else {
        tabStickman = false;
        startRoutine(TabItemHiden());
    }
}

Routine UIPanelCreatMap::TabItemOpen() {
    isTab = true;
    slideX(listItem, kTabTweenSeconds, pos_item_2);
    slideX(btnTab, kTabTweenSeconds, -620);
    isTabItemOpen = true;
    // The slides are started, not awaited. This wait is as long as kTabTweenSeconds, so the button
    // works again about when they end.
    co_await realSeconds(0.3);
    isTab = false;
}

Routine UIPanelCreatMap::TabStickmanOpen() {
    isTab = true;
    // After a full cycle the list rests at pos_stick_1, -410 by default. Jumping to -110 first
    // leaves the slide only the last 290 units to pos_stick_2, at 180.
    placeX(listStickman, -110);
    slideX(listStickman, kTabTweenSeconds, pos_stick_2);
    slideX(btnTab, kTabTweenSeconds, -310);
    isTabStickmanOpen = true;
    co_await realSeconds(0.3);
    // The icon turns after the lists have moved, and isTab is cleared without waiting for it, so
    // the button already works during the turn.
    turn(tabIcon, kTabTweenSeconds, 0, 180);
    isTab = false;
}

Routine UIPanelCreatMap::TabStickmanHiden() {
    isTab = true;
    // Only a stop on the way: TabItemHiden later carries the list on to pos_stick_1. The icon
    // stays at 180 degrees until then.
    slideX(listStickman, kTabTweenSeconds, -130);
    slideX(btnTab, kTabTweenSeconds, -620);
    isTabStickmanOpen = false;
    co_await realSeconds(0.3);
    isTab = false;
}

Routine UIPanelCreatMap::TabItemHiden() {
    isTab = true;
    slideX(btnTab, kTabTweenSeconds, -890);
    slideX(listItem, kTabTweenSeconds, pos_item_1);
    slideX(listStickman, kTabTweenSeconds, pos_stick_1);
    isTabItemOpen = false;
    // Waits 0.1 s longer than the slides take, so they are over before the icon turns back.
    co_await realSeconds(0.4);
    turn(tabIcon, kTabTweenSeconds, 180, 0);
    isTab = false;
}

void UIPanelCreatMap::RecordItemPlus(int id) {
    const DataFolder& data = world().system<Storage>().data();
    const std::int32_t level = GameDataEditorMode::id_level_current;
    // A map without a record starts from a default one that carries its id. Otherwise the first
    // record of the map is copied whole before one flag is set.
    ItemPlus record;
    record.idLevel = level;
    for (const ItemPlus& item : GameDataEditorMode::GetLevelItemPlusEditor(data)) {
        if (item.idLevel == level) {
            record = item;
            break;
        }
    }
    switch (bonusItemNumber(id)) {
        case 1:
            record.itemBonus1 = true;
            break;
        case 2:
            record.itemBonus2 = true;
            break;
        default:
            record.itemBonus3 = true;
            break;
    }
    GameDataEditorMode::WriteLevelItemPlusEditor(data, record);
}

void UIPanelCreatMap::unlock(int id) {
    RecordItemPlus(id);
    // Recorded only, the item would stay locked after the advert the player watched: it is
    // unlocked as the popup unlocks it, key and overlays.
    const int i = bonusItemNumber(id) - 1;
    showObject(lock[i], false);
    showObject(reward[i], false);
    // The popup hides its own overlays and writes the key; with no popup in the scene only the key
    // is left to write.
    if (UIPanelBonusItem* popup = UIPanelBonusItem::instance()) {
        popup->UnlockItem(id);
    } else {
        unlockBonusItem(world().system<Storage>().prefs(), id, GameDataEditorMode::id_level_current);
    }
}

void UIPanelCreatMap::OnClickRewardItem(int id) {
    editorClick();
    // The advert may end after this panel is gone, so the callback holds a Ref instead of this and
    // does nothing once the Ref is empty.
    const Ref<UIPanelCreatMap> self(this);
    ApplovinBridge::get(world()).ShowRewarAdsApplovin(
        [self, id] {
            if (UIPanelCreatMap* panel = self.get())
                panel->unlock(id);
        },
        [] {});
}

void UIPanelCreatMap::SelectItemReward() {
    unlock(idSelectItem);
}

}  // namespace ts::game
