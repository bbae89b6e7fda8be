/*
 * Keeps a column of cards in step with the maps saved in the data folder. ShowGrid rebuilds the
 * column from the saved list each time the component is enabled, and disabling destroys the cards.
 * In between, CreatNewLevel and DeleteLevel write the change to the data folder first and then
 * patch the standing column instead of rebuilding it. They adjust what ShowGrid laid out: the
 * top-first order of listLevel, the card positions, the final item one slot below the last card,
 * and the scroll limit of one step a card.
 */
#include "game/editor/ui_gird_level.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/store/storage.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "game/data/player_persistent_data.h"
#include "game/editor/dragger_scroll_rect.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/editor/ui_level_game.h"
#include "game/editor/ui_main_game.h"
#include "game/menu/shop_coin_ui.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

void tweenTo(GameObject& object, float x, float y) {
    TweenPosition::begin(object, UIGirdLevel::kTweenSeconds, listPosition(x, y));
}

}  // namespace

std::string trimmed(const std::string& text) {
    constexpr const char* kSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string::npos)
        return {};
    // A last character is sure to exist here, since a first one was found. For "  ab " the first
    // is at 2 and the last at 3, so 3 − 2 + 1 = 2 characters are kept.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

void UIGirdLevel::awake() {
    instance_.claim(this);
}

void UIGirdLevel::onDestroy() {
    instance_.release(this);
}

void UIGirdLevel::onEnable() {
    ShowGrid();
}

void UIGirdLevel::onDisable() {
    clearCards();
}

void UIGirdLevel::clearCards() {
    for (const Ref<UILevelGame>& card : listLevel) {
        if (UILevelGame* c = card.get())
            world().destroy(&c->gameObject());
    }
    listLevel.clear();
}

UILevelGame* UIGirdLevel::makeCard(std::int32_t id, const std::string& name, std::int64_t score, int slot,
                                   const std::vector<LevelEditor>* maps) {
    GameObject* go = world().spawn(cardTemplate, grid.get());
    UILevelGame* card = go ? go->getComponent<UILevelGame>() : nullptr;
    if (!card) {
        // A template without a UILevelGame has still put an object under the grid, so it is taken
        // away again before reporting failure.
        if (go)
            world().destroy(go);
        return nullptr;
    }
    go->setName("LevelCard" + std::to_string(id));
    go->transform().setLocalPosition(listPosition(pos_x, slotY(slot)));
    go->transform().setLocalScale(Vec3::one());
    card->SetName(name);
    card->SetScore(score);
    // A list at hand saves reading the file once per card. Without it SetId reads the saved maps
    // itself, so the map must already be written.
    if (maps)
        card->SetId(id, *maps);
    else
        card->SetId(id);
    return card;
}

void UIGirdLevel::ShowGrid() {
    if (Label* l = coin.get()) {
        const PlayerPersistentData* player = PlayerPersistentData::instance();
        l->setText(std::to_string(player ? player->Coin() : 0));
    }
    clearCards();
    const std::vector<LevelEditor> maps =
        GameDataEditorMode::GetLevelEditor(world().system<Storage>().data());
    // Runs from the last entry to the first. The slot is the number of cards made so far, so a
    // tombstone leaves no gap: with maps 1 to 4 and 3 deleted, 4 takes slot 0, 2 slot 1 and 1 slot
    // 2.
    for (auto it = maps.rbegin(); it != maps.rend(); ++it) {
        if (it->isDelete)
            continue;
        if (UILevelGame* card =
                makeCard(it->id, it->name, it->bestScore, static_cast<int>(listLevel.size()), &maps))
            listLevel.push_back(card);
    }
    // Three cards give a limitDown of 1500 and, with pos_y at 150, put the final item at 150 −
    // 1500 = −1350, which is slotY(3).
    const float count = static_cast<float>(listLevel.size());
    if (DraggerScrollRect* dragger = draggerScrollRect.get())
        dragger->limitDown = kCardStep * count;
    if (GameObject* final = finalList.get())
        final->transform().setLocalPosition(listPosition(pos_x, pos_y - kCardStep * count));
    if (GameObject* content = listLevelPos.get())
        content->transform().setLocalPosition({0, 0, 0});
    if (GameObject* title = labelTitle.get()) {
        title->transform().setLocalScale({0, 0, 1});
        TweenScale::begin(*title, kTweenSeconds, Vec3::one())->setCurve(TweenCurve::BackOut);
    }
}

void UIGirdLevel::OnClickNewLevel() {
    editorClick();
    showObject(panelNameLevel, true);
    if (GameObject* panel = panelNameLevel.get()) {
        panel->transform().setLocalScale({0.6f, 0.6f, 1});
        TweenScale::begin(*panel, kTweenSeconds, Vec3::one())->setCurve(TweenCurve::BackOut);
    }
}

void UIGirdLevel::OnClickBack() {
    editorClick();
    if (GameFlowData* flow = GameFlowData::instance())
        flow->loadLevelsList = false;
    if (ShopCoinUI* shared = ShopCoinUI::instance())
        shared->SetCoin(true);
    loadSceneFromEditor(world(), "menu");
}

void UIGirdLevel::CreatNewLevel(const std::string& name) {
    Prefs& prefs = world().system<Storage>().prefs();
    const DataFolder& data = world().system<Storage>().data();
    LevelEditor map;
    map.id = GameDataEditorMode::levelCurrent(prefs);
    // The next id is a preference, the maps a file: should the two disagree (preferences lost or
    // restored from elsewhere), a taken id would overwrite a saved map. The new map goes after the
    // highest id instead.
    std::int32_t highest = 0;
    // Tombstones in the list count too. With a highest id of 7 and a stored next id of 5, the map
    // becomes 8 and the preference 9.
    for (const LevelEditor& other : GameDataEditorMode::GetLevelEditor(data))
        highest = std::max(highest, other.id);
    if (map.id <= highest) {
        log::warn("editor: the next map id ", map.id, " is taken; the new map gets ", highest + 1);
        map.id = highest + 1;
    }
    map.isDelete = false;
    map.canPlay = true;
    map.name = trimmed(name);
    map.bestScore = 0;
    GameDataEditorMode::WriteLevelEditor(data, map);
    GameDataEditorMode::setLevelCurrent(prefs, map.id + 1);

    // Made after the write, because makeCard without a list reads the saved maps again. It takes
    // slot 0 and joins listLevel only after the loop below has moved the older cards, so it is not
    // moved itself.
    UILevelGame* card = makeCard(map.id, map.name, 0, 0);
    for (const Ref<UILevelGame>& other : listLevel) {
        if (UILevelGame* c = other.get()) {
            Vec3 at = c->transform().localPosition();
            at.y += kCardStep;  // 500 lower in the list's upward count
            c->transform().setLocalPosition(at);
        }
    }
    if (GameObject* final = finalList.get()) {
        Vec3 at = final->transform().localPosition();
        at.y += kCardStep;
        final->transform().setLocalPosition(at);
    }
    if (GameObject* content = listLevelPos.get())
        TweenPosition::begin(*content, kTweenSeconds, {0, 0, 0});
    if (card)
        listLevel.insert(listLevel.begin(), card);
    if (DraggerScrollRect* dragger = draggerScrollRect.get())
        dragger->limitDown += kCardStep;
}

void UIGirdLevel::DeleteLevel(std::int32_t id) {
    const DataFolder& data = world().system<Storage>().data();
    int removed = -1;
    // The indexes follow the list as it still stands, so the erase waits until after the loop.
    // With cards 5, 4, 3, 2 and map 4 deleted, 3 moves from slot 2 to slotY(1) = −350 and 2 to
    // slotY(2) = −850, while 5 stays.
    for (int k = 0; k < static_cast<int>(listLevel.size()); ++k) {
        UILevelGame* card = listLevel[k].get();
        if (!card)
            continue;
        if (card->idUI == id) {
            // The tombstone keeps the saved name and score; the name read off the card serves only
            // when the list has no such map.
            LevelEditor tombstone;
            tombstone.id = id;
            tombstone.name = card->mapName();
            for (const LevelEditor& map : GameDataEditorMode::GetLevelEditor(data)) {
                if (map.id == id) {
                    tombstone.name = map.name;
                    tombstone.bestScore = map.bestScore;
                    break;
                }
            }
            tombstone.isDelete = true;
            tombstone.canPlay = false;
            GameDataEditorMode::WriteLevelEditor(data, tombstone);
            removed = k;
        } else if (card->idUI < id) {
            // The older maps below it close the gap: each moves into the slot above it, wherever
            // an earlier slide has left it standing.
            tweenTo(card->gameObject(), pos_x, slotY(k - 1));
        }
    }
    if (removed < 0)
        return;
    // The removed card still counts in the size, hence the − 1: of four cards three remain, and
    // the item goes to 150 − 1500 = −1350.
    if (GameObject* final = finalList.get())
        tweenTo(*final, pos_x, pos_y - kCardStep * static_cast<float>(listLevel.size() - 1));
    if (UILevelGame* card = listLevel[removed].get())
        world().destroy(&card->gameObject());
    listLevel.erase(listLevel.begin() + removed);
    if (DraggerScrollRect* dragger = draggerScrollRect.get())
        dragger->limitDown -= kCardStep;
    // Comes last, when the saved list already marks the map as deleted.
    GameDataEditorMode::DeleteLevelEditorData(data, id);
}

}  // namespace ts::game
