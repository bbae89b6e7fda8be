/*
 * Builds and runs the menu's level list and its mission popup. buildLevelPanel puts both
 * controllers, LevelPanel and LevelController, on one object and wires their widgets; the rows
 * come later, when the list first opens. A purchase goes from ShowConfirmUnlock through the shared
 * dialog to ConfirmUnlock and on to unlockItem, which charges the player, records the level and
 * opens its row. Widgets and rows are held as Ref and tested before use, so a missing one skips
 * its step.
 */
#include "game/menu/level_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "game/content/levels/levels.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/alert_buy_item.h"
#include "game/menu/level_item_ui.h"
#include "game/menu/map_quest_item.h"
#include "game/menu/panel_mission.h"
#include "game/menu/shop_coin_ui.h"
#include "game/run/game_data.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/toast.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

constexpr Vec2 kPanel{1560, 820};
// Sets both the grid's column count and the card width worked out from it, so the two change
// together.
constexpr int kColumns = 2;
constexpr Vec2 kQuestPanel{1100, 660};
constexpr Vec2 kRewardTile{230, 250};
// Avatar mission 20 counts owning every level.
constexpr int kOwnedAllMapMission = 20;

}  // namespace

// --- the mission popup ----------------------------------------------------------------------------

void LevelController::ShowMapQuest(const std::string& name) {
    OnCloseButton();  // a popup shown again starts with no rows
    // Has to follow OnCloseButton, which switches this same object off.
    if (GameObject* q = mapQuest.get())
        q->setActive(true);
    if (Label* l = missionName.get())
        l->setText(name);
}

// Call after ShowMapQuest for the same mission: that call empties the tile list, so tiles added
// earlier would be destroyed.
void LevelController::GetMapQuestItem(const std::string& itemName, bool map,
                                      const std::string& itemSpriteName, int coinAmount) {
    if (Grid* g = grid.get()) {
        if (MapQuestItem* item =
                addMapQuestItem(world(), *g, mapQuestItemPrefab, itemName, map, itemSpriteName, coinAmount))
            mapQuestItemList.push_back(item);
    }
}

// Also runs from ShowMapQuest and HideLevels, so it must work on a popup that is already closed;
// the tile list is then empty and the loop does nothing.
void LevelController::OnCloseButton() {
    for (const Ref<MapQuestItem>& item : mapQuestItemList) {
        if (MapQuestItem* i = item.get()) {
            i->gameObject().setActive(false);  // out of the next layout at once
            world().destroy(&i->gameObject());
        }
    }
    mapQuestItemList.clear();
    if (GameObject* q = mapQuest.get())
        q->setActive(false);
    if (PanelMission* card = panelMission.get())
        card->SlideBack();
}

// --- the level list -------------------------------------------------------------------------------

void LevelPanel::ShowLevels() {
    if (onShow)
        onShow();
    if (GameObject* p = levelPanel.get())
        p->setActive(true);
    // An empty list, as after an opening without GameFlowData, makes the next opening try again.
    if (!lstLevelItem.empty())
        return;  // built once while the panel lives
    buildRows();
    GameData::gameMode = GameMode::NORMAL;
}

void LevelPanel::buildRows() {
    Grid* grid = levelGrid.get();
    const GameFlowData* flow = GameFlowData::instance();
    if (!grid || !flow)
        return;
    for (const CatalogueEntry& entry : flow->levelList) {
        // A price of 0 still gets a row; only negative prices are left out.
        if (entry.price < 0)
            continue;  // never listed
        LevelItemUI* row = buildLevelItem(world(), &grid->gameObject(), rowWidth);
        const UnlockMission* mission = levelMission(entry.id);
        row->setItem(entry.id, itemText(SHOP_TYPE::LEVEL, entry), entry.price,
                     mission ? *mission : UnlockMission{}, this, entry);
        lstLevelItem.push_back(row);
    }
    // The cells are placed once, after the last row is added, and the scroll position is reset
    // only then.
    grid->reposition();
    if (ScrollView* view = levelScrollview.get())
        view->resetPosition();
}

void LevelPanel::HideLevels() {
    if (GameObject* p = levelPanel.get())
        p->setActive(false);
    // The popup hangs beside levelPanel under the same parent, not inside it, so switching the
    // list off would leave it open.
    if (LevelController* popup = levelController.get())
        popup->OnCloseButton();
    if (onHide)
        onHide();
}

void LevelPanel::ShowConfirmUnlock(const std::string& mapString, int price, LevelItemUI* row) {
    GameFlowData* flow = GameFlowData::instance();
    AlertBuyItem* alert = flow ? flow->alertBuyItem.get() : nullptr;
    if (ShopCoinUI::CheckEnoughCoin(price) && alert) {
        // The dialog keeps this handler beyond the call, so it holds a Ref and not a bare this;
        // once the panel is gone, a yes does nothing.
        const Ref<LevelPanel> self(this);
        alert->menuConfirmUnlock = [self](const std::string& s, int p, Component* asking) {
            // The cast gives null when the asking component is not a level row; unlockItem accepts
            // that and skips the row's own update.
            if (LevelPanel* panel = self.get())
                panel->ConfirmUnlock(s, p, dynamic_cast<LevelItemUI*>(asking));
        };
        alert->AlertBuyLevelItem(mapString, price, row);
    } else if (ui::Toast* t = toast.get()) {
        t->show(selectedText("notenoughcoins"));
    }
}

// Keeps the purchase in the members so that unlock() can run it again without arguments.
void LevelPanel::ConfirmUnlock(const std::string& mapString, int price, LevelItemUI* row) {
    mString = mapString;
    mPrice = price;
    mProccessing = row;
    unlockItem(mString, mPrice, row);
}

void LevelPanel::unlock() {
    unlockItem(mString, mPrice, mProccessing.get());
}

void LevelPanel::unlockItem(const std::string& itemString, int price, LevelItemUI* row) {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    // A refused checkBuy ends here, before ownership or any row has changed.
    if (!player || !player->checkBuy(price))
        return;
    player->unlockItem(itemString);
    if (row)
        row->unlock();
    // Counted after the new level is recorded. At a count of 37 the method stops here; at 38 it
    // goes on to the hidden level. Each later purchase past the mark runs the rest again, so those
    // steps have to bear repeating.
    if (player->getCountShopItemOfType("LEVEL") <= kAllLevelsOwned)
        return;
    // Owning (nearly) every level brings the hidden one; its row is found by id, wherever the
    // price order puts it.
    for (const Ref<LevelItemUI>& r : lstLevelItem) {
        if (LevelItemUI* item = r.get(); item && item->id == kHiddenLevelId)
            item->unlock();
    }
    // Builds the item string "LEVEL40". This is recorded even when no row matched above, and
    // without a second checkBuy.
    player->unlockItem("LEVEL" + std::to_string(kHiddenLevelId));
    player->ZEB_SetAMissionProgressCount(AvatarMissionType::OwnedAllMap, 1, kOwnedAllMapMission);
}

// Rows are kept between openings, so ownership gained outside unlockItem shows on them only after
// this call.
void LevelPanel::CheckUnlockLevels() {
    for (const Ref<LevelItemUI>& r : lstLevelItem) {
        if (LevelItemUI* item = r.get())
            item->ReCheckItem();
    }
}

void LevelPanel::LoadLevel(const CatalogueEntry& level, bool isFreeTrial) {
    // Calling an empty std::function would throw, so without a handler the request is dropped.
    if (onPlay)
        onPlay(level.id, isFreeTrial);
}

void LevelPanel::onDestroy() {
    GameFlowData* flow = GameFlowData::instance();
    if (AlertBuyItem* alert = flow ? flow->alertBuyItem.get() : nullptr)
        alert->menuConfirmUnlock = nullptr;  // the dialog outlives the menu
}

LevelPanel* buildLevelPanel(World& world, GameObject* canvasRoot) {
    registerMapQuestItem();
    GameObject* go = world.createObject("levelList", canvasRoot);
    LevelPanel* panel = go->addComponent<LevelPanel>();
    const Ref<LevelPanel> self(panel);

    const ui::TitledPanel levels =
        ui::titledPanel(world, go, "levelPanel", selectedText("selectlevel"), kPanel, "HideLevels");
    levels.close->onClick.subscribe([self] {
        if (LevelPanel* p = self.get())
            p->HideLevels();
    });
    panel->levelPanel = levels.veil;
    const Vec2 room = levels.content->size();
    ScrollView* view =
        ui::widget<ScrollView>(world, &levels.content->gameObject(), "levelScrollview", {0, 0}, room);
    view->setMovement(ScrollView::Movement::Vertical);
    // Card width plus gap equals one cell, so the columns fill the room. If the room were 1400
    // wide and the gap 20, cells would be 700, cards 680 and the first column's centre at -700 +
    // 350 = -350.
    const float cellWidth = room.x / kColumns;
    const Vec2 card{cellWidth - theme::kRowGap, 160};
    Grid* grid =
        ui::cardGrid(world, &view->gameObject(), "levelGrid",
                     {-room.x / 2 + cellWidth / 2, -room.y / 2 + card.y / 2}, kColumns, card, theme::kRowGap);
    panel->levelScrollview = view;
    panel->levelGrid = grid;
    // buildRows passes this width to every row, so it must be set before the list first opens.
    panel->rowWidth = card.x;
    panel->toast = ui::toast(world, levels.veil, "notEnoughCoins", {0, theme::kCanvas.y / 2 - 90});

    // The mission popup, over the list.
    const ui::TitledPanel quest =
        ui::titledPanel(world, go, "mapQuest", selectedText("levelmission"), kQuestPanel, "OnCloseButton");
    LevelController* popup = go->addComponent<LevelController>();
    popup->mapQuest = quest.veil;
    const Ref<LevelController> popupRef(popup);
    quest.close->onClick.subscribe([popupRef] {
        if (LevelController* c = popupRef.get())
            c->OnCloseButton();
    });
    GameObject* content = &quest.content->gameObject();
    PanelMission* card2 = buildPanelMission(world, content, quest.content->size().x);
    popup->panelMission = card2;
    // The label belongs to the mission card, so ShowMapQuest writes its text straight into the
    // card.
    popup->missionName = card2->lbDesc.get();
    GameObject* tiles = world.createObject("rewardTiles", content);
    // A clear holder that keeps the tiles' room in the popup's column.
    UISprite* room2 = tiles->addComponent<UISprite>();
    room2->setColor(Color::clear());
    room2->setSize({quest.content->size().x, kRewardTile.y});
    Grid* rewards = ui::cardGrid(world, tiles, "grid", {0, 0}, 0, kRewardTile, 0);
    popup->grid = rewards;
    panel->levelController = popup;
    return panel;
}

}  // namespace ts::game
