#pragma once
// DailyMissionUI: the daily missions panel ("panelDailyMission") — the day's five missions, one row
// each, and the chest beside them. Every collected mission fills the chest by one step; at 30 it
// opens (a short animation) and gives a random coin prize, claimed as it is or doubled through a
// rewarded advert. Once a multiple of five missions has been collected, the panel offers, once
// per install, a fresh set of missions for a rewarded advert.
//
// The panel sets itself up each time it is shown (TotalSetup), so a mission whose target was met
// while it was closed shows as collectable.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ts {
class Button;
class GameObject;
class Label;
class UIAnimator;
class UISprite;
class World;
}  // namespace ts

namespace ts::game {

class DailyMissionController;
class DailyMissionItem;
namespace ui {
struct TitledPanel;
}

inline constexpr int32_t kChestSteps = 30;    // collections that open the chest
inline constexpr int32_t kResetEvery = 5;     // the reset is offered at multiples of this
inline constexpr float kChestOpening = 0.9f;  // seconds of the opening before the prize shows

class DailyMissionUI : public Component {
public:
    Ref<DailyMissionController> dmController;
    std::vector<Ref<DailyMissionItem>> dmItems;  // the five rows, in slot order
    std::vector<int> dailyMissionId, dailyMissionRewardId;

    Ref<UISprite> panel;            // the missions panel's face, dimmed under the reset offer
    Ref<GameObject> resetDailyNow;  // the reset offer
    Ref<UIAnimator> boxOpenAnim;    // the chest opening
    Ref<GameObject> reward;         // the prize panel
    Ref<Label> lbAmount;
    Ref<Label> progressText;
    Ref<UISprite> progressBar;
    Ref<Button> claimChestButton;
    int32_t rewardAmount = 0;

    void TotalSetup();
    void DailyMissionChest();
    void ResetDailyNow();
    void OnWatchToResetDailyMissionButton();
    void ResetDailyMissionReward();
    void OnOpenDailyMissionChestButton();
    void OnClaimButton();
    void OnClaimX2Button();
    void ClaimX2Reward();
    // 50000, 30000 or 20000 coins one time in ten each, 15000 otherwise.
    int32_t GetRewardCount();
    // The prize for a draw r of [0, 1].
    static int32_t rewardForDraw(float r);

    // Puts the reset offer away for now (it comes back at the next setup while it applies).
    void HideResetOffer();

    void onEnable() override;
    void onDestroy() override;

private:
    Routine openChest();
    void showPrize();
    void hidePrize();
    void setPanelOpacity(float alpha);

    RoutineHandle opening_;
    bool openingPending_ = false;  // the chest was opened, its prize not drawn yet
    bool subscribed_ = false;
    int chestHandle_ = 0;
};

// Opens an openable chest: it is no longer openable and its progress starts again from 0, as one
// save. False, changing nothing, when the chest is not openable.
class PlayerPersistentData;
bool openDailyMissionChest(PlayerPersistentData& player);

// Builds the hidden daily missions panel under `canvasRoot`, titled `title`, its close button named
// `closeName`; DailyMissionUI and DailyMissionController sit on its veil.
ui::TitledPanel buildDailyMissionPanel(World& world, GameObject* canvasRoot, const std::string& title,
                                       const std::string& closeName);

}  // namespace ts::game
