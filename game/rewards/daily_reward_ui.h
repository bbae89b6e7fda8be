#pragma once
// DailyRewardUI: the seven-day login calendar on the main menu, and the game's one trigger for a
// new calendar day. When the menu is built it compares today's date (WallClock) with the stored
// day of the last claim; on a later day it runs the new-day actions (a lucky spin, the hero
// trials, the daily missions, the bank limits, the score-board permissions) and opens the
// calendar on the week's next day. The stored day moves only when a reward is collected, so
// until then every menu visit runs the new-day actions again.
//
// Three weekly schedules: the first week, the second, and every later week the third.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/rewards/daily_reward.h"

namespace ts {
class Button;
class GameObject;
class Label;
class Prefs;
}  // namespace ts

namespace ts::game {

class LoginItem;
class PlayerPersistentData;

class DailyRewardUI : public Component {
public:
    // Tells the daily missions a new day began (DailyMissionController::SetUpOnNewDay); set by
    // whoever builds the menu. Empty: nothing is told.
    std::function<void()> dmController;
    Ref<GameObject> loginRewardPanel;  // the calendar's veil
    std::vector<Ref<LoginItem>> listLoginItem;
    int checkCoin = 0;
    int checkOrder = 0;  // today's day of the week, 0–6
    int rateReward = 2;  // the advert's multiplier today
    DailyRewardType drType = DailyRewardType::Coin;
    Ref<Button> x2RewardButton;
    Ref<Label> lbWatchvideoClaimX2;
    std::vector<DailyRewardList> drList;

    // The day check: once, when the menu is built.
    void start() override;
    void CheckDay();

    // Shows the calendar again (on today's day of the week).
    void OpenGift();
    void CollectReward();
    // A rewarded advert; on completion the coins times rateReward.
    void CollectX2Reward();
    // The multiplied collect without the advert.
    void X2CollectReward();
    void HideDailyPanel();

    // The bank limits of a new day whose day before had order `c`.
    static void raiseBankLimits(PlayerPersistentData& player, int c);

private:
    void newDay(PlayerPersistentData& player, Prefs& prefs, int c);
    void grant(PlayerPersistentData& player, int multiplier);
    bool checked_ = false;
};

}  // namespace ts::game

namespace ts {
class World;
}
namespace ts::game::ui {
struct TitledPanel;
}

namespace ts::game {
// Builds the hidden calendar "panelDailyLogin" under `canvasRoot` (its DailyRewardUI on the
// object "dailyRewardUI" beside it, seven LoginItem cells, the collect and advert buttons), titled `title`,
// its close button named `closeName`.
ui::TitledPanel buildDailyRewardPanel(World& world, GameObject* canvasRoot, const std::string& title,
                                      const std::string& closeName);
}  // namespace ts::game
