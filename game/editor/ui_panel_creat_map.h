#pragma once
// UIPanelCreatMap: the create-map panel — the tab of placeable items and dolls along the left
// edge, and the save, duplicate, delete and rotate buttons. One tab button walks the tab through
// four states: item list out, doll list out beside it, doll list in, item list in.
//
// Three of the items are bonus items: each carries a lock and a watch-advert button until it is
// unlocked for the map being edited; a shown lock keeps its item from being placed.
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"

namespace ts::game {

class UIPanelCreatMap : public Component {
public:
    static UIPanelCreatMap* instance() { return instance_.get(); }

    // Seconds every tab tween takes.
    static constexpr float kTabTweenSeconds = 0.3f;

    Ref<GameObject> btnRotate, btnDuplicate, btnDelete;
    Ref<GameObject> panelRealize;  // the post-save panel
    Ref<GameObject> listStickman, listItem, btnTab, tabIcon;
    bool tabItem = false, tabStickman = false;
    bool isTab = false;  // a tab routine runs: the tab button does nothing
    bool isTabItemOpen = false, isTabStickmanOpen = false;
    float pos_stick_1 = -410, pos_stick_2 = 180, pos_item_1 = -220, pos_item_2 = 60;

    // Index n − 1 for bonus item n: the overlays on its button in the item tab.
    std::array<Ref<GameObject>, 3> lock, reward;
    int idSelectItem = 0;

    void SetBtnDuplicateAndDelete(bool active);
    void SetBtnRotate(bool active);

    void OnClickBtnRealize();
    void OnClicBtnDuplicate();
    void OnClickBtnDelete();
    void OnClickRotate();
    void OnClickBtnTab();
    // One step of the tab cycle.
    void Tab();
    // The item and doll buttons: place kind `kind` (unless it is a bonus item still locked on
    // this map), swap the map's doll.
    void OnClickItem(int kind);
    void OnClickStickman(int doll);

    // Rewarded advert; when it completes, item `id` is recorded in the map's bonus-item file and
    // unlocked as the popup unlocks it.
    void OnClickRewardItem(int id);
    // The same for item idSelectItem, without an advert.
    void SelectItemReward();
    // The item's flag set in the current map's ItemPlus record, the other two kept.
    void RecordItemPlus(int id);

    // Shows the overlays of the current map's locked bonus items, hides the unlocked ones'.
    void SetUpLocks();

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    Routine TabItemOpen();
    Routine TabStickmanOpen();
    Routine TabStickmanHiden();
    Routine TabItemHiden();
    void unlock(int id);

    inline static SceneSingleton<UIPanelCreatMap> instance_;
};

}  // namespace ts::game
