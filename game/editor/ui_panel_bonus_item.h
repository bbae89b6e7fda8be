#pragma once
// UIPanelBonusItem: the popup that offers the three bonus items of the map being edited, each for
// a rewarded advert. An unlock holds for that map only; it lives in the unlock key
// "Item" + n + "_Map" + id. The popup also hides the lock and watch button that sit on the item's
// own button in the create-map panel's item tab.
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts::game {

class DraggerScrollRect;

class UIPanelBonusItem : public Component {
public:
    static UIPanelBonusItem* instance() { return instance_.get(); }

    // Index n − 1 for item n: the popup's lock and watch button, and those on the item tab's button.
    std::array<Ref<GameObject>, 3> Lock, Reward, LockCreat, RewardCreat;
    int idItem = 0;  // the item ItemReward unlocks
    Ref<DraggerScrollRect> draggerItemPlus;

    // Rewarded advert for item `id`; the key is written at once, the overlays go when it completes.
    void OnClickRewardItem(int id);
    // Unlocks item idItem at once.
    void ItemReward();
    void OnClickBtnExit();

    // Hides item `id`'s four overlays and writes its unlock key on the current map.
    void UnlockItem(int id);
    // The four overlays of each item: hidden when it is unlocked on the current map, else shown.
    void SetUp();

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void showOverlays(int id, bool shown);
    void writeKey(int id);
    inline static SceneSingleton<UIPanelBonusItem> instance_;
};

}  // namespace ts::game
