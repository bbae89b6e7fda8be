#pragma once
// UIGirdLevel: the grid of saved maps, one card a map, newest on top. Cards stand 500 apart
// upwards from the top slot (pos_x, pos_y); an item sits below the last card. Cards are built
// each time the grid shows and destroyed when it hides.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "game/editor/game_data_editor_mode.h"

namespace ts {
class Label;
}

namespace ts::game {

namespace ui {
class Toast;
}
class DraggerScrollRect;
class UILevelGame;

class UIGirdLevel : public Component {
public:
    static UIGirdLevel* instance() { return instance_.get(); }

    static constexpr float kCardStep = 500;  // between two cards, upwards
    static constexpr float kTweenSeconds = 0.3f;

    Ref<Label> coin;
    Ref<GameObject> grid;  // the cards' parent
    std::string cardTemplate = "EditorLevelCard";
    std::vector<Ref<UILevelGame>> listLevel;  // top first
    float pos_x = 0, pos_y = 150;
    Ref<GameObject> finalList;
    Ref<GameObject> listLevelPos;  // the scrolled content
    Ref<DraggerScrollRect> draggerScrollRect;
    Ref<GameObject> panelNameLevel, labelTitle;
    Ref<ui::Toast> toast;

    void OnClickNewLevel();
    void OnClickBack();
    // A new map named `name` (trimmed), its card on top.
    void CreatNewLevel(const std::string& name);
    // The map becomes a tombstone, its card goes and the cards below it slide up.
    void DeleteLevel(std::int32_t id);
    // Lists the maps again: the coin label and a card per live map, newest on top.
    void ShowGrid();

    // The y of card slot k.
    float slotY(int k) const { return pos_y - kCardStep * static_cast<float>(k); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // A card in slot `slot`; `maps` is the map list when the caller has just read it.
    UILevelGame* makeCard(std::int32_t id, const std::string& name, std::int64_t score, int slot,
                          const std::vector<LevelEditor>* maps = nullptr);
    void clearCards();

    inline static SceneSingleton<UIGirdLevel> instance_;
};

// `text` without white space at either end.
std::string trimmed(const std::string& text);

}  // namespace ts::game
