/*
 * Lays out the achievements panel, a summary with a share bar above a scrolling list, and fills it
 * from the game flow's achievement pool. Building the panel only makes the frame and records the
 * references and row width; the rows are created by the first ShowAchievements that finds a pool.
 * Later calls reuse those rows and refresh them through UpdateAchie. Rows and pool are matched by
 * position, so both must keep the same order.
 */
#include "game/menu/achievements_panel.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "game/menu/achievement_art.h"
#include "game/menu/achievement_item.h"
#include "game/run/game_flow_data.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

constexpr Vec2 kPanel{1560, 860};
constexpr float kRowHeight = 140;
constexpr float kSummaryHeight = 110;
// Also the narrowest summary fill that is shown, since its rounded ends need that much width.
constexpr float kSummaryBarHeight = 30;

}  // namespace

// Does nothing without the grid or the game flow data, so it can be tried again later. While the
// pool is empty no rows are stored, and the next call goes through the building branch again.
void AchievementsPanel::ShowAchievements() {
    Grid* grid = achieGrid.get();
    const GameFlowData* flow = GameFlowData::instance();
    if (!grid || !flow)
        return;
    if (!items.empty()) {
        UpdateAchie();
    } else {
        const int completed = flow->CountComplete();
        // An empty pool gives 0% instead of a division by zero. Under the default rounding mode 1
        // of 8, or 12.5%, becomes 12, and 3 of 8, or 37.5%, becomes 38.
        const int n = static_cast<int>(flow->achievementPool.size());
        // Halves to even, as the share is rounded everywhere else in the menu's figures.
        const int percent = n > 0 ? static_cast<int>(std::nearbyint(completed * 100.0 / n)) : 0;
        if (Label* l = comptetedStats.get())
            l->setText(formatText("{0}/{1} ({2}%)",
                                  {std::to_string(completed), std::to_string(n), std::to_string(percent)}) +
                       selectedText("achievementsearned"));
        if (UISprite* bar = completedAmount.get()) {
            // Each percent is worth 8.2 units, so 50% gives 410. The width follows the rounded
            // percent and so agrees with the figure in the text: 3% gives 24.6 and is hidden, 4%
            // gives 32.8 and shows.
            const float width = static_cast<float>(percent) * 8.2f;
            bar->setSize({width, bar->size().y});
            bar->gameObject().setActive(width >= kSummaryBarHeight);
        }
        for (size_t i = 0; i < flow->achievementPool.size(); ++i) {
            AchievementItem* item =
                buildAchievementItem(world(), &grid->gameObject(), static_cast<int>(i), rowWidth, kRowHeight);
            item->SetItem(flow->achievementPool[i]);
            // Kept in pool order, with one entry per achievement, because UpdateAchie pairs the
            // two lists by index.
            items.push_back(item);
        }
        // Called once after the loop, when all the rows are in the grid, rather than after each
        // row.
        grid->reposition();
    }
    // Done on both paths, so the list returns to its starting position whenever the panel is
    // shown. UpdateAchie leaves the scroll alone and can refresh the rows while the player is
    // partway down.
    if (ScrollView* view = achieScrollview.get())
        view->resetPosition();
}

void AchievementsPanel::UpdateAchie() {
    const GameFlowData* flow = GameFlowData::instance();
    if (!flow)
        return;
    // Stops at the shorter of the two lists, so a pool whose size has changed since the rows were
    // built is not read past its end. Rows whose reference is gone are skipped.
    for (size_t i = 0; i < items.size() && i < flow->achievementPool.size(); ++i) {
        if (AchievementItem* item = items[i].get())
            item->SetItem(flow->achievementPool[i]);
    }
}

ui::TitledPanel buildAchievementsPanel(World& world, GameObject* canvasRoot, const std::string& title,
                                       const std::string& closeName) {
    registerAchievementArt();
    const ui::TitledPanel p = ui::titledPanel(world, canvasRoot, "panelAchie", title, kPanel, closeName);
    // The component lives on the veil, the same object it keeps as panelAchie, so code holding the
    // returned panel can reach it from there.
    AchievementsPanel* panel = p.veil->addComponent<AchievementsPanel>();
    panel->panelAchie = p.veil;
    p.content->setGap(theme::kGap);
    GameObject* content = &p.content->gameObject();
    const Vec2 room = p.content->size();

    // The summary: the count and share of complete achievements over a bar of that share.
    UISprite* summaryRect =
        ui::widget<UISprite>(world, content, "achieSummary", {0, 0}, {room.x, kSummaryHeight});
    // Fully transparent: this sprite only groups the label and the bar into one block of fixed
    // height for the content's layout.
    summaryRect->setColor(Color(0, 0, 0, 0));
    GameObject* summary = &summaryRect->gameObject();
    Label* stats =
        ui::widget<Label>(world, summary, "comptetedStats", {0, -24}, {room.x, 52}, "", theme::kBodyText);
    stats->setColor(ui::kInk);
    stats->setBold(true);
    stats->setFitToBox(true);
    panel->comptetedStats = stats;
    UISprite* track = ui::widget<UISprite>(
        world, summary, "completedTrack", {-AchievementsPanel::kSummaryBarWidth / 2, 32},
        {AchievementsPanel::kSummaryBarWidth, kSummaryBarHeight}, kAchieBarTrack, UISprite::Type::Sliced);
    track->setPivot({0, 0.5f});
    // Starts at zero width and gets its length in ShowAchievements. The left pivots make it grow
    // rightwards from the start of the track.
    UISprite* fill = ui::widget<UISprite>(world, &track->gameObject(), "completedAmount", {0, 0},
                                          {0, kSummaryBarHeight}, kAchieBarFill, UISprite::Type::Sliced);
    fill->setPivot({0, 0.5f});
    panel->completedAmount = fill;

    // The list takes the height left after the summary and the one gap between them. Changing the
    // summary's height or the gap resizes the list without further edits.
    const Vec2 listRoom{room.x, room.y - kSummaryHeight - theme::kGap};
    ScrollView* view = ui::widget<ScrollView>(world, content, "achieScrollview", {0, 0}, listRoom);
    view->setMovement(ScrollView::Movement::Vertical);
    // Must be set before ShowAchievements, which builds the rows with this width. The grid's cells
    // below use the same value, so rows and cells match.
    panel->rowWidth = listRoom.x - 16;
    // A single column whose first row is centred half a row below the view's top edge. With a list
    // 600 high that is -300 + 70 = -230.
    Grid* grid = ui::cardGrid(world, &view->gameObject(), "achieGrid", {0, -listRoom.y / 2 + kRowHeight / 2},
                              1, {panel->rowWidth, kRowHeight}, theme::kRowGap);
    panel->achieScrollview = view;
    panel->achieGrid = grid;
    return p;
}

}  // namespace ts::game
