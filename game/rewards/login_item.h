#pragma once
// LoginItem: one cell of the login calendar — the day ("Today" or "Day N"), the cell's face (red
// for today, grey for the other days), the reward's picture and what it gives. Tapping any cell
// collects today's reward, as the collect button does.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/rewards/daily_reward.h"

namespace ts {
class Label;
class UISprite;
}  // namespace ts

namespace ts::game {

class DailyRewardUI;

class LoginItem : public Component {
public:
    Ref<Label> lbDay, lbCoin;
    Ref<UISprite> sprName;  // the cell's face
    Ref<UISprite> icon;     // the reward's picture
    Ref<DailyRewardUI> menu;

    // Fills the cell for day `day` (0 = day 1) of a week whose today is `today`.
    void SetItem(DailyRewardType drType, int value, int day, int today);
    void ClickItem();
};

}  // namespace ts::game
