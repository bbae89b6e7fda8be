#pragma once
// MenuUIController: drives the main menu scene. It shows the main panel, opens and closes the
// side panels (the level list, the shop, achievements and daily missions, the coin bank, the
// lucky spin, the online gift, the daily login, the profile, the rank board and the quests),
// starts a level, and keeps the first-start markers. The map editor's panel, while the game has
// no editor scene, is a framed, titled panel with a close button.
//
// Created again with every visit of the menu scene. When the run was left for the level list
// (GameFlowData::loadLevelsList), the list opens on the first frame by itself.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ts {
class AudioSource;
class Label;
class TextInput;
}  // namespace ts

namespace ts::game {

class AchievementsPanel;
class LevelPanel;
class MenuMultilang;
class MenuShopUI;
class QuestsPanel;
class RankPanel;
class UpdateUserInfo;

class MenuUIController : public Component {
public:
    // Saved markers of the menu.
    static constexpr const char* kFirstPlayGame = "FirstPlayGame";
    static constexpr const char* kInEditorMode = "InEditorMode";
    // The achievement the first start counts towards.
    static constexpr int kFirstStartAchievement = 11;

    Ref<GameObject> menuPanel;  // the main panel: logo, main buttons and side buttons
    Ref<LevelPanel> levelPanel;
    Ref<MenuShopUI> shopUI;
    // The side panels (each a titled panel's veil, hidden until opened).
    Ref<GameObject> panelAchie, panelDailyMission, panelBank, panelSpin, panelOnlineBonus, panelDailyLogin,
        avatarInfoPanel, panelRank, showQuests, panelEditor;
    Ref<GameObject> avatarTutorial;  // the hint on the profile button, until the profile is first opened
    Ref<QuestsPanel> questsPanel;    // fills showQuests with its cards
    Ref<AchievementsPanel> achievementsPanel;  // fills panelAchie with its rows
    Ref<RankPanel> rankPanel;                  // the rank board of panelRank
    Ref<UpdateUserInfo> userInfo;              // the profile of avatarInfoPanel

    // --- the name editor (menu_name_editor.cpp) ---------------------------------------------------
    Ref<GameObject> updateUsernamePanel;  // the editor's titled panel (its veil)
    Ref<TextInput> nameInput;
    Ref<GameObject> watchIcon;  // on the confirm button while a change costs a rewarded advert
    Ref<Label> nameCost;        // says whether the change is free or costs an advert
    Ref<Label> nameMessage;     // why the typed name was refused, or why it did not change
    // Raised with the new name once it is stored: the menu's name tag follows it, and so does
    // every other screen that shows the player's name.
    Event<const std::string&> OnNameChange;

    // --- the map editor button's markers ------------------------------------------------------------
    Ref<GameObject> labelLockEditor;    // a padlock: the editor is closed
    Ref<GameObject> lableUnlockEditor;  // a tag: the editor is open and free
    Ref<MenuMultilang> menuLang;        // sets the menu's own texts as the menu starts
    Ref<AudioSource> bgMusic;           // the menu music, looping (menu_music_player.h)
    std::vector<std::string> bgClip;    // the clip names of the menu's tunes: one is picked each visit

    void ShowLevels();
    void HideLevels();
    // Opens the shop on its tab of dolls.
    void ShowShop();
    // The map editor: the editor mode and its scene. While the game has no editor scene, a panel
    // says it is on its way and the mode stays as it is.
    void ShowEditorMode();
    void HideEditorMode();
    // Plays level `lv` (a levelID of the catalogue); a free trial when `isFreeTrial`.
    void LoadLevel(int lv, bool isFreeTrial);

    // Opens the achievements, their rows built on the first opening of the visit.
    void ShowAchievements();
    // Refreshes the achievements' rows while their panel is open.
    void UpdateAchie();
    void HideAchie();
    void ShowDailyMission();
    void HideDailyMission();
    void ShowBank();
    void HideBank();
    void ShowSpin();
    void HideSpin();
    void OpenPanelOnlineBonus();
    void HideOnlineBonus();
    void OpenGift();
    void HideGift();
    // Opens the profile; the first time, the hint on its button goes for good.
    void ShowAvatarPanel();
    void HideAvatarPanel();
    void ShowRank();
    void HideRank();
    // Opens the quests, their cards built afresh for the missions' progress.
    void ShowQuests();
    void HideQuests();

    // Opens the name editor on the stored name; the advert marker shows once the free change is spent.
    void ShowEditNamePanel();
    void HideEditNamePanel();
    // Changes the name to the typed one: a name the game cannot store or show is refused with a
    // message first. The first change is free; every later one follows a rewarded advert watched
    // to its end (otherwise nothing changes and the editor stays open).
    void OnEditNameButton();
    // The advert's reward: stores the typed name, closes the editor, shows the name on the rank
    // board and the profile, and raises OnNameChange.
    void NonFirstTimeChangeNameReward();

    // The map editor is always open: its padlock goes and its tag shows.
    void ShowLockEditor();

    // Grants the first three levels and the first vehicle, each only when not owned yet.
    void FreeUnlock();

    void awake() override;
    void start() override;

    // Plays or stops the menu music.
    void SetMusic(bool on);
    // The tune picked for this visit: one of bgClip (empty while there is none).
    const std::string& musicClip() const { return musicClip_; }

    // Shows or hides `go` when it is there.
    static void show(const Ref<GameObject>& go, bool on);

private:
    std::string musicClip_;
    RoutineHandle musicLoad_;  // waiting for the tune to be made
};

// Builds the menu's screens under `canvasRoot` (an object on a Canvas): the main panel, the level
// list, the shop and the side panels, wired to the returned controller.
MenuUIController* buildMenuUi(World& world, GameObject* canvasRoot);

}  // namespace ts::game
