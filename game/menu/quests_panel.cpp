/*
 * Builds the quests panel once and refills its column of mission cards on request.
 * buildQuestsPanel creates the widgets and stores them in the QuestsPanel on the veil; buildCards
 * then reads the level list and makes the cards. The panel has to be built first, since buildCards
 * takes its grid and the card width from those fields.
 */
#include "game/menu/quests_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/content/levels/levels.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/level_item_ui.h"
#include "game/menu/panel_mission.h"
#include "game/menu/shop_lists.h"
#include "game/run/game_flow_data.h"
#include "game/run/unlock_mission.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

constexpr Vec2 kPanel{1560, 800};
constexpr float kCardHeight = 190;  // a card headed by its level

// The head of a level's card: its name and picture, or the hidden level's stand-ins until it is owned.
MissionCardHead levelHead(World& world, const CatalogueEntry& entry) {
    // Without player data the hidden level counts as not owned, so its name is not given away.
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    const bool hidden = entry.id == LevelItemUI::kHiddenLevelId &&
                        !(player && player->hasShopItem("LEVEL" + std::to_string(entry.id), entry.id));
    if (hidden)
        return {"??????", hiddenLevelPicture()};
    return {itemText(SHOP_TYPE::LEVEL, entry), levelRowPicture(world, entry)};
}

}  // namespace

// Does nothing when the grid or the game flow data is absent, and then leaves the earlier cards in
// place.
void QuestsPanel::buildCards() {
    Grid* grid = questGrid.get();
    const GameFlowData* flow = GameFlowData::instance();
    if (!grid || !flow)
        return;
    // The old cards go before new ones are made, or both sets would share the grid.
    destroyRows(world(), grid->gameObject());
    questCards.clear();
    for (const CatalogueEntry& entry : flow->levelList) {
        // A negative price keeps a level out of the list; its mission is not even looked up.
        const UnlockMission* mission = entry.price < 0 ? nullptr : levelMission(entry.id);
        if (!mission || mission->missionType == MissionType::None)
            continue;
        PanelMission* card =
            buildPanelMission(world(), &grid->gameObject(), cardWidth, levelHead(world(), entry));
        card->ShowMission(*mission);
        questCards.push_back(card);
    }
    // One layout after the loop places all the cards, and it comes before the scroll reset so that
    // the view starts from the final arrangement.
    grid->reposition();
    if (Label* empty = questsEmpty.get())
        empty->gameObject().setActive(questCards.empty());
    if (ScrollView* view = questScrollview.get())
        view->resetPosition();
}

ui::TitledPanel buildQuestsPanel(World& world, GameObject* canvasRoot, const std::string& title,
                                 const std::string& closeName) {
    const ui::TitledPanel p = ui::titledPanel(world, canvasRoot, "showQuests", title, kPanel, closeName);
    QuestsPanel* quests = p.veil->addComponent<QuestsPanel>();
    quests->showQuests = p.veil;
    const Vec2 room = p.content->size();
    ScrollView* view =
        ui::widget<ScrollView>(world, &p.content->gameObject(), "questScrollview", {0, 0}, room);
    view->setMovement(ScrollView::Movement::Vertical);
    quests->cardWidth = room.x;
    // Sets the first card's centre half a card in from the view's edge: for a room 600 high, -300
    // + 95 = -205. One column, so each card takes the full width.
    Grid* grid = ui::cardGrid(world, &view->gameObject(), "questGrid", {0, -room.y / 2 + kCardHeight / 2}, 1,
                              {room.x, kCardHeight}, theme::kRowGap);
    quests->questScrollview = view;
    quests->questGrid = grid;
    Label* empty = ui::widget<Label>(world, &view->gameObject(), "questsEmpty", {0, 0}, {room.x, 200},
                                     selectedText("menu_noquests"), theme::kBodyText);
    empty->setColor(ui::kInkMuted);
    empty->setFitToBox(true);
    // Hidden until buildCards has counted the cards and knows whether the text is needed.
    empty->gameObject().setActive(false);
    quests->questsEmpty = empty;
    return p;
}

}  // namespace ts::game
