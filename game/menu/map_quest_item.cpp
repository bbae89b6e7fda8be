/*
 * Builds reward tiles and fills them. The registered template creates the tile with empty labels
 * and hands them to a MapQuestItem, and addMapQuestItem() spawns one into a grid, fills it through
 * SetItem() and centres the line again. Registration has to come before the first spawn from
 * kMapQuestItemTemplate.
 */
#include "game/menu/map_quest_item.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/ui/grid.h"
#include "game/menu/item_pictures.h"
#include "game/screens/endgame_art.h"
#include "game/ui/ui_kit.h"

namespace ts::game {

void MapQuestItem::SetItem(const std::string& name, bool map, const std::string& itemSpriteName, int amount) {
    if (Label* l = itemName.get())
        l->setText(name);
    if (Label* l = coinAmount.get())
        l->setText(amount != 0 ? std::to_string(amount) : "");
    UISprite* sprite = itemSprite.get();
    if (!sprite)
        return;
    // Item and level pictures are photographed on first asking, whichever screen asks first.
    std::string picture = itemSpriteName;
    // The picture is asked for first, whatever `map` says; the flag only decides whether a failure
    // falls back to the level thumbnail.
    if (!ensureNamedPicture(world(), picture) && map)
        picture = "tally/level_thumb";
    const Picture* p = Pictures::contains(picture) ? Pictures::find(picture) : nullptr;
    // Set both ways, so filling a tile again brings back a picture that an earlier call had
    // hidden.
    sprite->gameObject().setActive(p != nullptr);
    if (!p)
        return;
    sprite->setPictureName(picture);
    Vec2 size{static_cast<float>(p->width()), static_cast<float>(p->height())};
    // Both sides shrink by the same factor, which keeps the proportions: 300 by 240 becomes 150 by
    // 120. Only the height is limited, so a wide, low picture keeps its full width.
    if (size.y > 120)
        size = size * (120 / size.y);
    sprite->setSize(size);
}

void registerMapQuestItem() {
    static bool done = false;
    if (done)
        return;
    // Set before the work, so the template and the art are registered by the first call alone.
    done = true;
    registerEndgameArt();
    Templates::add(kMapQuestItemTemplate, [](GameObject& root) {
        World& world = root.world();
        UISprite* tile = root.addComponent<UISprite>("ui/panel", UISprite::Type::Sliced);
        tile->setSize({230, 250});
        tile->setColor(ui::kStripe);
        MapQuestItem* item = root.addComponent<MapQuestItem>();
        item->itemSprite = ui::widget<UISprite>(world, &root, "itemSprite", {0, -40}, {120, 120});
        Label* amount = ui::label(world, &root, "coinAmount", {0, 50}, "", 40, ui::kCoinInk);
        amount->setBold(true);
        item->coinAmount = amount;
        Label* name = ui::label(world, &root, "itemName", {0, 94}, "", 32);
        name->setBold(true);
        name->setFitToBox(true);
        name->setSize({210, 44});
        item->itemName = name;
    });
}

MapQuestItem* addMapQuestItem(World& world, Grid& grid, const std::string& prefab, const std::string& name,
                              bool map, const std::string& itemSpriteName, int amount) {
    GameObject* row = world.spawn(prefab, &grid.gameObject());
    MapQuestItem* item = row ? row->getComponent<MapQuestItem>() : nullptr;
    // Covers both a spawn that gave nothing and a template without a MapQuestItem.
    if (!item)
        return nullptr;
    item->SetItem(name, map, itemSpriteName, amount);
    // Each added row changes the line's length, so it is centred again every time.
    grid.repositionCentred();
    return item;
}

}  // namespace ts::game
