#pragma once
// Item pictures: "doll3", "vehicle0", "kit2", "prop5" — the type word and the catalogue id.
// Each is the item's own template photographed once, on first asking, so the shop shows the
// real doll or vehicle. The id -1 names the empty choice ("vehicle-1"), drawn by the shop art.
#include <string>

#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "game/data/shop_type.h"

namespace ts {
class GameObject;
class UISprite;
class World;
}  // namespace ts

namespace ts::game {

struct CatalogueEntry;

// What the sprites below `root` cover, world units; empty when none draws.
Bounds spriteBounds(GameObject& root);

// "doll", "vehicle", "kit" or "prop" followed by the id in decimal; "" for the other types.
std::string itemPictureName(SHOP_TYPE t, int id);

// Makes sure the entry's picture exists: when it does not yet, its template is built far from
// the play area, rendered into a transparent picture and destroyed again (at the end of the frame).
// Returns the picture's name. An entry whose template builds nothing visible gets no picture.
std::string ensureItemPicture(World& world, SHOP_TYPE t, const CatalogueEntry& entry);

// Makes sure the picture of this name exists when it is one the game photographs on asking: an
// item's ("prop5", as itemPictureName) or a level's ("level12" or plain "12"), built from the
// catalogue entry of that id. Any other name is left as it is. True when the picture is there.
bool ensureNamedPicture(World& world, const std::string& name);

// Puts the item's picture on `sprite`, sized to the picture and shrunk to fit `box` (canvas
// units). An item that has no picture hides the sprite rather than showing a blank tile.
void showItemPicture(UISprite& sprite, SHOP_TYPE t, int id, Vec2 box);

}  // namespace ts::game
