#pragma once
// PanelMission: a mission card — the mission's text, a reward line ("Reward : Sport Bike + 500
// Coins") and a tick once the mission is done. It slides in when shown; a slide-back request
// slides it away 5 seconds later (a newer request or a show cancels a waiting one).
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/data/shop_type.h"
#include "game/run/game_flow_data.h"

namespace ts {
class Label;
class TweenPosition;
class World;
}  // namespace ts

namespace ts::game {

class UnlockMission;

class PanelMission : public Component {
public:
    static constexpr float kSlideBackSeconds = 5;

    Ref<Label> lbDesc, lbReward;
    Ref<GameObject> tickicon;
    Ref<TweenPosition> tweener;  // forward slides the card in

    // Nothing for a mission of type None.
    void ShowMission(const UnlockMission& um);
    void SlideBack();

private:
    Routine slideBackLater();
    RoutineHandle slideBack_;
};

// The text of the reward line of `um` in the selected language ("" for a None mission).
std::string missionRewardText(const UnlockMission& um);

// What a card may show beside its mission: the name and the picture of the level it belongs to
// (the label "lbLevelName" above the mission's text, and the picture "sprLevel" on the left).
struct MissionCardHead {
    std::string title;    // "" for none
    std::string picture;  // a picture name; "" for none
};

// A mission card `width` canvas units wide below `parent`, shown.
PanelMission* buildPanelMission(World& world, GameObject* parent, float width,
                                const MissionCardHead& head = {});

}  // namespace ts::game
