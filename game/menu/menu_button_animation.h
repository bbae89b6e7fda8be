#pragma once
// MenuButtonAnimation: the main menu panel's presentation. Each time the panel shows (the menu
// scene opening, a panel that took its place closing) the game runs at full pace again, the
// main buttons rise into their places one after another and the logo drops in, then sways.
// Every frame it keeps the red markers on the buttons whose feature has something waiting (an
// achievement reward, a spin, the online bonus) and the sound switch's look in step with the
// saved flags. The settings button folds the sound and slow-motion switches out and back in, and
// beside them the button that opens the settings panel.
//
// All of it runs on real time: the demo behind the menu speeds the game up and slows it down.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ts {
class BoxLayout;
class TweenPosition;
class UIAnimator;
}  // namespace ts

namespace ts::game {

class MenuUIController;

class MenuButtonAnimation : public Component {
public:
    static constexpr float kRise = 200;            // canvas units below its place a button starts from
    static constexpr float kSlideSeconds = 0.5f;   // each button's rise
    static constexpr float kInterval = 0.12f;      // between one button's start and the next
    static constexpr float kLogoDelay = 0.1f;      // from the panel showing to the logo's drop
    static constexpr float kLogoSwayAfter = 1.2f;  // from the drop to the sway
    static constexpr std::int32_t kDevCoins = 1000000;
    // The markers.
    static constexpr int kAchievementMarker = 0, kSpinMarker = 1, kOnlineBonusMarker = 2;

    Ref<MenuUIController> menuUIController;
    // The rise of each main button, in the order they come in.
    std::vector<Ref<TweenPosition>> OutMenuButtons;
    Ref<BoxLayout> gridButton;                   // the row the main buttons sit in
    std::vector<Ref<GameObject>> notifications;  // the markers, by the ids above
    Ref<UIAnimator> volumeAnim, slowAnim;        // the switches; their parents fold them out
    Ref<UIAnimator> settingsFold;                // folds the settings panel's button out with them
    Ref<UIAnimator> logoAnim;
    bool settingON = false;  // the switches folded out

    // The switches' looks from the saved Sound and Slow.
    void CheckVolumeAndSlow();
    // Each marker from its saved flags.
    void CheckNotifications();
    // Shows or hides marker `id` (an unknown id is one log line).
    void SetNotification(int id, bool check);
    // Toggle the saved Sound (the menu music starts or stops at once) and Slow.
    void Sound();
    void Slow();
    // Drops the logo in again.
    void RunLogoAnim();
    // Folds the switches out, or back in.
    void ShowSlowAndVolumeButton();
    // Development control: a million coins more.
    void OnCoinButton();

    void onEnable() override;
    void update() override;

private:
    Routine logoDrop();
    RoutineHandle buttons_, logo_;
};

}  // namespace ts::game
