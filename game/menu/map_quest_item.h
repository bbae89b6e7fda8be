#pragma once
// MapQuestItem: one reward row of a mission panel — the reward's picture, its name and, for
// coins, the amount. Spawned from the template kMapQuestItemTemplate.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class Grid;
class Label;
class UISprite;
class World;
}  // namespace ts

namespace ts::game {

inline const std::string kMapQuestItemTemplate = "MapQuestItem";

class MapQuestItem : public Component {
public:
    Ref<Label> itemName, coinAmount;
    Ref<UISprite> itemSprite;

    // The picture is sized to itself and scaled down to 120 units of height when taller; a level
    // (map true) without a picture of its own gets the stand-in level picture. The amount shows
    // only when it is not 0.
    void SetItem(const std::string& name, bool map, const std::string& itemSpriteName, int amount);
};

// Registers the row's template; repeated calls do nothing.
void registerMapQuestItem();

// Spawns a row from `prefab` at the end of `grid`, fills it (SetItem) and centres the grid's
// line of rows; nullptr when the template builds no row.
MapQuestItem* addMapQuestItem(World& world, Grid& grid, const std::string& prefab, const std::string& name,
                              bool map, const std::string& itemSpriteName, int amount);

}  // namespace ts::game
