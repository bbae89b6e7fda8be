#pragma once
// LuckySpinUI: the lucky wheel on the main menu. A spin is taken from the stock (`Spin`), from
// the free spin that comes back every ten minutes on the launch clock, or from a rewarded advert.
// The prize is drawn by weight before the wheel moves; the wheel turns six or seven whole turns,
// slows down and stops with the drawn prize under the pointer; the prize pop-up then shows coins
// or an item the player did not own (5000 coins when every item of that kind is owned).
//
// The component sits on an object of its own that stays active with the menu, so its free-spin
// timer runs (and raises the spin-ready notice) while the panel is closed; PanelSpin is the panel.
// The wheel turns in fixed steps of real time, so slow motion and a pause do not touch it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ts {
class AudioSource;
class Button;
class Label;
class UISprite;
class World;
}  // namespace ts

namespace ts::game {

class LuckySpinAudio;
namespace ui {
struct TitledPanel;
}

class LuckySpinUI : public Component {
public:
    static constexpr float kStep = 1.0f / 60;  // the wheel's step, real seconds
    static constexpr int kAllOwnedCoins = 5000;

    Ref<GameObject> Wheel;          // turns about its z axis
    Ref<GameObject> PrizePosition;  // the drawn prize's sector marker
    Ref<GameObject> PanelSpin, panelMenu;
    float spinSpeed = 0;
    float baseSpeed = 600;
    int phase = 0;  // 0 free turning, 1 slowing to the prize, 2 stopped
    bool spinning = false;
    Vec3 toPointerDirection{0, 1, 0};
    int maxSeed = 100;
    std::vector<int> prizeSeed;                  // ascending thresholds, the first 0
    std::vector<Ref<GameObject>> prizePosition;  // one marker per prize, on the wheel
    std::vector<int> prizeAmount;                // > 0 coins; −1 doll, −2 vehicle, −3 prop, −4 kit
    std::vector<Ref<GameObject>> anhSang;        // one highlight per sector
    Ref<Label> lbSpinleft, lbGetFreeSpin, lbTime, lbTime2, lbReady, lbFreeSpinWatchVideo, lbWatchVideo,
        lbSpin, lbSpinButton, lbPrizeTitle, lbName, lbNumCoin;
    Ref<AudioSource> spinReward;
    Ref<AudioSource> menuMusic;        // lowered under the jingle
    Ref<LuckySpinAudio> pointerAudio;  // ticks as each peg passes
    Ref<GameObject> panelPrize, groupItem, groupCoin;
    Ref<UISprite> sprIcon, sprButton;
    float rewardDuration = 600;
    Ref<Button> FreeSpinButtonBox;  // the free-spin button: clickable only while the free spin is ready
    int timeLeft = 0;

    // The prize last drawn and the item it unlocked ("" for coins), for the pop-up and for tests.
    int lastPrize = -1;
    std::string lastItem;

    void ShowPanel();
    void HidePanel();
    void SpinNormal();
    void WatchVideoFreeSpin();
    void WatchVideoFreeSpinReward();
    void FreeSpinNow();
    void HidePanelPrize();
    void HidePanelSpinPrize();

    // The prize of draw `a`: the highest index whose threshold is at most `a`.
    static int prizeOf(const std::vector<int>& thresholds, int a);
    // "mm:ss" of whole seconds.
    static std::string clockText(int seconds);
    // The angle to turn `v` by, about z, to bring it onto `toPointer`: 0 to 360 degrees.
    static float angleToPointer(Vec3 v, Vec3 toPointer);

    // Starts a spin onto `prize` (ignored while one is under way).
    void StartSpin(int prize);
    // One step of the wheel, `dt` seconds; true while it still turns.
    bool stepWheel(float dt);
    // Awards prize `i`.
    void TakePrize(int i);
    // Refreshes the free-spin labels and button from the launch clock.
    void refreshTimer();

    void start() override;

private:
    Routine timer();
    Routine wheel();
    Routine jingle();
    void startSpin();
    void refreshSpinLeft();
    void lights(int only);
    float remaining_ = 0;
    float span_ = 2;
    RoutineHandle wheel_, jingle_;
};

// Builds the lucky-spin panel (the titled panel "panelSpin", hidden, its close button named
// `closeName`) from the content table, with the component on its own object under `canvasRoot`.
// `menuPanel` is the panel it covers.
ui::TitledPanel buildLuckySpinPanel(World& world, GameObject* canvasRoot, const std::string& title,
                                    const std::string& closeName);

}  // namespace ts::game
