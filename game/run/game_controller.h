#pragma once
// GameController: the one controller of the game scene. It owns a run from its
// set-up to its end — spawns the level, creates the chosen doll, vehicle and kit,
// launches the doll with the power bar's power, watches it settle, offers the
// second chance, counts down and ends the run — and publishes every change of
// state through OnStateChange. Other objects reach it through instance().
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/input/input.h"
#include "game/run/game_state.h"
#include "game/run/score.h"

namespace ts {
class Label;
struct Picture;
}  // namespace ts

namespace ts::game {

class Doll;
class Vehicle;
class Kit;
class Level;
class PropPlacer;
class GameFlowData;
class GameParticlesManager;
class IngameCamera;
class CameraOverview;
class IngameShopUI;
class RandomHexagon;
class PrefabMap;

class GameController : public Component {
public:
    static GameController* instance() { return instance_.get(); }

    // --- the run ---------------------------------------------------------------------------
    Ref<Doll> currentDoll;
    Ref<Vehicle> currentVehicle;
    Ref<Level> currentLevel;
    Ref<Kit> currentKit;
    bool allowSetUseKitCount = true;
    bool allowSetPropCount = true;
    int useKitCount = 0;
    int setPropCount = 0;
    Score score;
    int lastSelectedPose = 0;
    int lastDollID = 0;
    int lastVehicleID = -1;
    int lastKitID = -1;
    bool ZEB_HulkPow = false;

    // --- scene references ------------------------------------------------------------------------
    Ref<GameObject> propsButton, useKitButton, ejectButton;
    Ref<GameParticlesManager> gameParticles;
    // The level's three scattered obstacle groups (its objects "hexaLevel1" … "hexaLevel3").
    Ref<RandomHexagon> hexaLevel1, hexaLevel2, hexaLevel3;
    Ref<GameFlowData> gFData;
    Ref<IngameCamera> iCamera;
    Ref<CameraOverview> cameraOverview;  // the mini-map's camera
    Ref<IngameShopUI> ingameShopUI;
    Ref<AudioSource> explodeAudio;
    Ref<GameObject> UIs;
    Ref<AudioSource> gameActive, endGameAudio, countDownAudio;
    std::shared_ptr<const AudioClip> gameActiveClip, countDownClip;
    Ref<GameObject> rateDialog;
    Ref<Label> rateText;
    Ref<Label> lbCount;
    Ref<GameObject> powButton;
    Ref<GameObject> viewMapButton, tryDollButton;
    Ref<GameObject> minimap, bgMiniMap;
    Ref<GameObject> infoPanel, tryDollPanel;
    Ref<Label> dollName, dollInfo;
    const Picture* capturedFace = nullptr;  // none unless set through ShowFace
    bool viewMap = false;
    std::vector<Ref<GameObject>> newItemNotifyList;
    Ref<GameObject> panel_reset;
    Ref<GameObject> reset_button, back_levels, skill_button;
    Ref<GameObject> camFollow;
    Ref<GameObject> set;

    // --- the end of a run ----------------------------------------------------------------------
    bool counting = false;
    RoutineHandle counter;
    GAMESTATE prevPause = GAMESTATE::JUST_LOADED;
    bool reset = false;
    bool isPressReset = false;
    bool isPressNoThansk = false;
    std::vector<Vec3> randomDirect;
    RoutineHandle cou;
    Vec3 posDoll;
    Ref<PrefabMap> prefabMap;  // builds a custom map into its level (EDITOR mode)

    Event<GAMESTATE> OnStateChange;

    GAMESTATE State() const { return currentState_; }
    // Storing the state it already has does nothing; otherwise OnStateChange fires.
    void setState(GAMESTATE state);

    // --- operations -------------------------------------------------------------------------------
    void spawnLevel();
    void startNewGame();
    void createDoll(int id, bool tryDoll);
    void createVehicle(int id);
    void createKit(int id);
    void placeProp(int id, PropPlacer* propPlacer);
    void selectDolls();
    void selectVehicles();
    void selectKits();
    void selectProps();
    void readySimulate();
    void ClearProps();
    void nextPose();
    void prevPose();
    void startSimulate(float amount);
    void Eject();
    void UseKit();
    void ZEB_Pow();
    void resetSimulate();
    void pauseGame();
    void resumeGame();
    void toLevels();
    void endGameToLevels();
    void toMenu();
    void showUIs(bool flag);
    void SetNewItemNotify();
    void OnViewMapButton();
    void SetDollInfo(int dollId, const std::string& name);
    void OnCloseDollInfoButton();
    void OnTryDollButton();
    void ShowFace(const Picture* texture, float aspectRatio);
    void createGDLinks(Transform& root);
    // The doll of the custom map being played (0 when there is none); copies its start into posDoll.
    int GetDoll();

    // Run ending and second chance.
    void EnablePanelReset();
    void DisablePanelReset();
    void startCountEndGame();
    void stopCountEndgame();
    void SetDisablePanelReset();
    void ForceLighting();
    void ForceLightingReward();
    void endGame();
    void CheckShowRate();
    void RateNow();
    void RateLater();
    void NeverRate();
    // Whether the second-chance panel is showing.
    bool panelResetShowing() const;
    // How the rate dialog words its offer (remote configuration; 0 until it says otherwise).
    int RateType() const;
    // Whether `key` is a development shortcut; with --dev such a key is the shortcut's alone.
    static bool isDevShortcut(KeyCode key);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // A development shortcut: its key and what it does.
    struct DevShortcut {
        const char* key;
        void (*act)(GameController&);
    };
    static const std::vector<DevShortcut>& devShortcuts();

    Routine delayPanelReset();
    Routine countDown();
    Routine ResetAddForce();
    void showPowerIcon();
    // The development shortcut L: every preference goes, after a copy of the store is kept.
    void wipePreferences();
    // Scatters the three obstacle groups anew.
    void repositionHexagons();
    void leaveScene(bool toLevelList);
    // A custom-map run leaves for the editor; `reopenMap`: the editor opens this map again.
    void leaveToEditor(bool reopenMap);
    // EDITOR mode: the scene's custom-map level, with the map's saved objects built into it.
    void spawnCustomMap();
    // The current level is the scene's custom-map level (kept, not destroyed, on a reset).
    bool playsCustomMap() const;

    GAMESTATE currentState_ = GAMESTATE::JUST_LOADED;
    inline static SceneSingleton<GameController> instance_;
};

}  // namespace ts::game
