#include "game/content/menu_scene.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/back_button.h"
#include "engine/ui/canvas.h"
#include "game/content/catalogue.h"
#include "game/content/menu_demo.h"
#include "game/content/music/menu_music.h"
#include "game/menu/level_pictures.h"
#include "game/menu/menu_ui_controller.h"
#include "game/menu/shop_coin_ui.h"

namespace ts::game {
namespace {

void buildWorld(World& world) {
    ensureAppObjects(world);
    // The demo's own camera is the menu's view: the ride and the crash fill the screen.
    const MenuDemo demo = buildMenuDemo(world, 0, 0);
    demo.camera->gameObject().setTag("MainCamera");
    demo.camera->setEnabled(true);
}

void buildUi(World& world) {
    GameObject* root = world.createObject("menuUI");
    root->addComponent<Canvas>();
    root->addComponent<BackKeys>();  // Escape and B close the panel on top
    buildMenuUi(world, root);
    root->addComponent<LevelPicturePrefetch>();
    if (ShopCoinUI* coin = ShopCoinUI::instance())
        coin->SetCoin(true);
}

}  // namespace

void registerMenuScene() {
    registerMenuDemo();
    registerMenuMusic();
    Scenes::add("menu", std::vector<Scenes::Builder>{buildWorld, buildUi});
}

}  // namespace ts::game
