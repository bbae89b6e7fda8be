#pragma once
// OnlineBonusUI: the online gift on the main menu. A countdown beside the gift button shows the
// time to the next gift; when it runs out the button gets its badge and the news toast says so.
// Opening the ready gift plays the box's "animation" clip (the lid pops and the box bursts), then
// shows the amount, which the player takes or doubles with a rewarded advert.
//
// The component sits on an object of its own that stays active with the menu, so the countdown
// runs while the panel is closed; panelOnlineBonus is the panel.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace ts {
struct AudioClip;
class AudioSource;
class Label;
class UIAnimator;
class World;
}  // namespace ts

namespace ts::game {

namespace ui {
struct TitledPanel;
}

class OnlineBonusUI : public Component {
public:
    static constexpr float kOpenSeconds = 0.9f;  // the box's clip, before the amount shows
    static constexpr float kTick = 0.1f;         // the countdown's refresh, real seconds

    Ref<GameObject> panelOnlineBonus, reward, panelMenu, boxOpenAnim, panelTimeCount;
    Ref<Label> lbTime, lbAmount;
    Ref<UIAnimator> boxAnimator;  // plays "animation" on boxOpenAnim
    bool isCounting = false;
    Ref<AudioSource> onlineBonusAudioSource;
    std::string normal = "coin", bonus = "jingle";  // clip names

    void OpenPanelOnlineBonus();
    void TakeReward();
    void TakeRewardx2();
    void TakeX2Reward();
    void HidePanel();
    // One refresh of the countdown.
    void refreshCountdown();

    void start() override;

private:
    Routine countdown();
    Routine open();
    void restart();
    void badge(bool on);
    void play(const std::string& clip);
    RoutineHandle open_;
};

// Builds the online gift's panel ("panelOnlineBonus", hidden, its close button `closeName`) and
// the countdown beside the menu's gift button, with the component on its own object.
ui::TitledPanel buildOnlineBonusPanel(World& world, GameObject* canvasRoot, const std::string& title,
                                      const std::string& closeName);

}  // namespace ts::game
