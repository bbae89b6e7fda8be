#pragma once
// AchievementsPanel: the menu's achievements — the titled panel "panelAchie" with a summary
// line (how many achievements are complete, of how many, as a share, with a bar of that
// share) over a scrolling column of AchievementItem rows, one per achievement in the list's
// order. The rows are built the first time the panel opens on a visit of the menu, the summary
// with them; later openings and every achievement report while it is open refresh the rows.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class GameObject;
class Grid;
class Label;
class ScrollView;
class UISprite;
class World;
}  // namespace ts

namespace ts::game {

class AchievementItem;
namespace ui {
struct TitledPanel;
}

class AchievementsPanel : public Component {
public:
    static constexpr float kSummaryBarWidth = 820;  // the summary bar at 100 %

    Ref<GameObject> panelAchie;  // the titled panel's veil
    Ref<ScrollView> achieScrollview;
    Ref<Grid> achieGrid;
    Ref<Label> comptetedStats;      // "3/12 (25%) achievements earned"
    Ref<UISprite> completedAmount;  // the summary bar's fill
    std::vector<Ref<AchievementItem>> items;
    float rowWidth = 0;  // canvas units

    // Builds the rows (and the summary) on the first call, refreshes them on later ones, and
    // scrolls back to the top.
    void ShowAchievements();
    // Row i shows achievement i of the list.
    void UpdateAchie();
};

// Builds the hidden achievements panel under `canvasRoot`, titled `title`, its close button
// named `closeName`; its AchievementsPanel sits on its veil.
ui::TitledPanel buildAchievementsPanel(World& world, GameObject* canvasRoot, const std::string& title,
                                       const std::string& closeName);

}  // namespace ts::game
