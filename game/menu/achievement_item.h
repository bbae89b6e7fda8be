#pragma once
// AchievementItem: one row of the achievements panel — the achievement's badge, its
// description with the current tier's target, a progress bar towards that target, the coins
// the tier is worth, and the collect button: grey with "total/target" while collecting, blue
// with "collect" while the reward waits, green with "completed" once every tier is taken. The
// button takes taps only while a reward waits.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class Button;
class GameObject;
class Label;
class UISprite;
class World;
}  // namespace ts

namespace ts::game {

struct GameAchievement;

class AchievementItem : public Component {
public:
    static constexpr float kBarWidth = 398;  // the progress bar, full

    int id = 0;  // the achievement's id
    Ref<Label> lbDesc, lbButton, lbPrize;
    Ref<UISprite> sprIcon;
    Ref<Button> buttonCol;  // the collect button's touch area
    Ref<UISprite> prog;     // the bar's fill
    Ref<UISprite> achiButton;

    // Shows achievement `g` as it stands.
    void SetItem(const GameAchievement& g);
    // Collects the waiting reward.
    void TakePrize();
};

// A row `width` × `height` canvas units below `parent`, named "achieItem" + `index`; the rows
// alternate stripes by index.
AchievementItem* buildAchievementItem(World& world, GameObject* parent, int index, float width, float height);

}  // namespace ts::game
