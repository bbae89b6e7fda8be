#pragma once
// DailyMissionItem: one row of the daily missions panel — the mission's picture, its description,
// its coin reward and the collect button. SetItem reads the mission's progress and state when
// the panel is set up (and marks a mission whose target is met as collectable); every frame the
// button follows the saved state: the progress ("3/10") or the Online countdown ("04:59") while
// in progress, "Collect" once collectable, "Completed" once collected.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/data/mission_types.h"

namespace ts {
class Button;
class Label;
class UISprite;
}  // namespace ts

namespace ts::game {

// The collect button's two faces.
inline const std::string kNutGreen = "nutgreen";
inline const std::string kNutGrey = "nutgrey";

class DailyMissionItem : public Component {
public:
    int id = 0;  // the mission's id in the table
    DailyMissionType dmType = DailyMissionType::EarnCoin;
    int32_t require = 0;
    int32_t rewardCount = 0;
    int32_t current = 0;  // progress read when the row was set up
    std::string text;     // the collect button's caption

    Ref<UISprite> icon;
    Ref<Label> desc;
    Ref<Label> reward;
    Ref<Button> collectButton;
    Ref<Label> collectCaption;

    void SetItem(int missionId, DailyMissionType type, int32_t target, int32_t rewardCoins);
    // Only while collectable: the reward goes to the balance, the mission is collected and the
    // chest moves on by one, all in one save.
    void OnCollectButton();
    // The type's description, with {0} for the target.
    static std::string GetDesc(DailyMissionType type);

    void update() override;

private:
    void showButton(const std::string& caption, bool enabled, bool green);
};

// Collects a collectable mission: `coins` to the balance, the state to collected and one more step
// of the chest, as one save (a crash keeps all three or none). False, changing nothing, unless the
// mission is collectable.
class PlayerPersistentData;
bool collectDailyMission(PlayerPersistentData& player, DailyMissionType type, int32_t coins);

}  // namespace ts::game
