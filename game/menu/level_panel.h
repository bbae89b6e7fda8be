#pragma once
// LevelPanel: the menu's level list — a titled panel "levelPanel" of level rows (LevelItemUI) in
// a scrolling card grid, with its close button "HideLevels". The menu hosts it: it sets onPlay
// to its LoadLevel, and onShow / onHide to hide and show its own main panel. Buying a level goes
// through the shared confirmation (AlertBuyItem), whose yes comes back to ConfirmUnlock here.
//
// The rows are built the first time the list opens and kept while the panel lives (the menu
// scene's visit); they go with the scene.
//
// LevelController: the list's mission popup "mapQuest" — the mission card (PanelMission) and a
// row of reward tiles (MapQuestItem).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/run/game_flow_data.h"

namespace ts {
class Grid;
class Label;
class ScrollView;
}  // namespace ts

namespace ts::game {

class LevelItemUI;
class MapQuestItem;
class PanelMission;
namespace ui {
class Toast;
}

class LevelController : public Component {
public:
    Ref<GameObject> mapQuest;                         // the popup, with its veil
    Ref<Label> missionName;                           // the mission's text
    Ref<Grid> grid;                                   // the reward tiles
    std::string mapQuestItemPrefab = "MapQuestItem";  // template of a reward tile
    std::vector<Ref<MapQuestItem>> mapQuestItemList;
    Ref<PanelMission> panelMission;

    void ShowMapQuest(const std::string& missionName);
    void GetMapQuestItem(const std::string& itemName, bool map, const std::string& itemSpriteName,
                         int coinAmount);
    void OnCloseButton();
};

class LevelPanel : public Component {
public:
    static constexpr int kHiddenLevelId = 40;
    // Owned level entries past which owning level 40 comes with the next purchase.
    static constexpr int kAllLevelsOwned = 37;

    Ref<GameObject> levelPanel;  // the titled panel's veil
    Ref<ScrollView> levelScrollview;
    Ref<Grid> levelGrid;
    std::vector<Ref<LevelItemUI>> lstLevelItem;
    Ref<LevelController> levelController;
    Ref<ui::Toast> toast;  // "not enough coins"
    float rowWidth = 0;    // canvas units

    // The level purchase in progress.
    std::string mString;
    int mPrice = 0;
    Ref<LevelItemUI> mProccessing;

    // Set by the menu: play a level (its LoadLevel), and what the menu does as the list opens and
    // closes (hide or show its main panel, the promotion, the logo).
    std::function<void(int levelId, bool isFreeTrial)> onPlay;
    std::function<void()> onShow, onHide;

    // Opens the list, building the rows the first time.
    void ShowLevels();
    void HideLevels();
    // Asks to buy a level: the confirmation when the balance covers the price, else the toast.
    void ShowConfirmUnlock(const std::string& mapString, int price, LevelItemUI* row);
    // The confirmation's yes: remember the purchase and make it.
    void ConfirmUnlock(const std::string& mapString, int price, LevelItemUI* row);
    void unlock();
    // Takes the price, owns the level and opens its row; past the all-levels mark level 40 too.
    void unlockItem(const std::string& itemString, int price, LevelItemUI* row);
    void CheckUnlockLevels();
    // Hands the level to the menu (onPlay); the row's level id and the free-trial flag.
    void LoadLevel(const CatalogueEntry& level, bool isFreeTrial);

    void onDestroy() override;

private:
    void buildRows();
};

// Builds the level list under `canvasRoot` (an object on the menu's Canvas), hidden, with its
// mission popup and toast, and returns its controller.
LevelPanel* buildLevelPanel(World& world, GameObject* canvasRoot);

}  // namespace ts::game
