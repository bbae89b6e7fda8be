/*
 * Builds the "uikit" scene: a camera, a canvas, and a panel holding tabs, a list of items and a
 * button that brings up a confirmation. The list has no state of its own beyond its rows:
 * fillRows() clears and rebuilds it for the first tab at build time and again on each tab
 * selection. Prices are compared with the player's coins while the rows are made.
 */
#include "game/content/uikit_scene.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/canvas.h"
#include "game/data/player_persistent_data.h"
#include "game/ui/list_row.h"
#include "game/ui/panel.h"
#include "game/ui/price_button.h"
#include "game/ui/tab_bar.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

// `name` goes to the row and, with "Buy" added, to its price button: "dollDora" gives
// "dollDoraBuy".
struct Item {
    const char* name;
    const char* caption;
    int price;  // 0: owned
};

// The rows of one tab: owned items end in "Owned", the others in their price.
const std::vector<std::vector<Item>>& itemsByTab() {
    // The outer index is the tab's index, so this order must match the captions given to tabBar()
    // in buildUi().
    static const std::vector<std::vector<Item>> items = {
        {{"dollRick", "Ragdoll Rick", 0},
         {"dollDora", "Daredevil Dora", 250},
         {"dollMax", "Mighty Max", 90000}},
        {{"carCart", "Crash cart", 0}, {"carRocket", "Rocket sled with a very long name", 800}},
        {{"kitJet", "Jet pack", 400}},
        {{"propSpring", "Spring board", 150}, {"propWall", "Brick wall", 90}},
    };
    return items;
}

// What the player owns decides which prices are in reach.
int coins() {
    // Without player data the count is 0, which puts every priced item out of reach.
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    return player ? player->Coin() : 0;
}

// `tab` indexes the table directly and must be from 0 to 3.
void fillRows(World& world, BoxLayout* list, int tab) {
    // A copy of the child list, so that destroying rows cannot disturb the loop over it.
    const std::vector<GameObject*> old = list->transform().children();
    for (GameObject* row : old)
        world.destroy(row);
    const float width = list->size().x;
    int i = 0;
    for (const Item& item : itemsByTab()[tab]) {
        const ui::ListRow row = ui::listRow(world, &list->gameObject(), item.name, i++, width, item.caption,
                                            item.price ? "" : "Owned");
        // Having exactly the price is enough: 250 coins reach the item at 250. The answer is fixed
        // when the row is built, until the next fill.
        if (item.price)
            ui::priceButton(world, &row.right->gameObject(), std::string(item.name) + "Buy", item.price,
                            item.price <= coins());
    }
}

void buildUi(World& world) {
    GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->backgroundColor = Color::hex(0x46607a);

    GameObject* root = world.createObject("uikitUI");
    root->addComponent<Canvas>();

    const ui::TitledPanel shop =
        ui::titledPanel(world, root, "shopPanel", "Shop", {1100, 640}, "HideShopPanel");
    GameObject* content = &shop.content->gameObject();
    ui::TabBar* tabs = ui::tabBar(
        world, content, "shopTabs",
        {{"tabDolls", "Dolls"}, {"tabVehicles", "Vehicles"}, {"tabKits", "Kits"}, {"tabProps", "Props"}});
    // Tall enough for three rows and the two gaps between them, which is what the longest tab
    // needs.
    BoxLayout* list =
        ui::widget<ColumnBox>(world, content, "shopList", {0, 0},
                              {shop.content->size().x, 3 * ui::theme::kRowHeight + 2 * ui::theme::kRowGap});
    list->setGap(ui::theme::kRowGap);
    // The first tab is filled by hand, as the handler that fills the list is subscribed only
    // below.
    fillRows(world, list, 0);
    World* w = &world;
    // The handler holds a Ref and tests it, so a selection after the list is gone does nothing.
    // The world is held as a plain pointer and must outlive the handler.
    const Ref<BoxLayout> listRef(list);
    tabs->onSelect.subscribe([w, listRef](int tab) {
        if (BoxLayout* l = listRef.get())
            fillRows(*w, l, tab);
    });

    const ui::Confirmation reset = ui::confirmation(
        world, root, "resetConfirm", "Start over? Every coin, doll and level you have earned goes.",
        "OnYesReset", "OnNoReset");
    Button* startOver =
        ui::button(world, content, "askReset", {0, 0}, {ui::theme::kButton.x * 1.4f, ui::theme::kButton.y},
                   "Start over", ui::theme::kButtonPicture, ui::kOrange, ui::theme::kButtonText);
    // The button works on the veil, the object that carries the confirmation, and again through a
    // Ref that may have become null.
    const Ref<GameObject> confirmVeil(reset.veil);
    startOver->onClick.subscribe([confirmVeil] {
        if (GameObject* v = confirmVeil.get())
            v->setActive(true);
    });
    // Opened last, when its tabs, list and button are in place.
    shop.open();
}

}  // namespace

void registerUiKitScene() {
    Scenes::add("uikit", buildUi);
}

}  // namespace ts::game
