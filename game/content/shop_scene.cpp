#include "game/content/shop_scene.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/menu/menu_shop_ui.h"
#include "game/run/game_flow_data.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

// Opens the shop once the scene is up: the item pictures are photographed from the items'
// templates, which build only outside a scene's own build.
class OpenShopOnStart : public Component {
public:
    Ref<MenuShopUI> shop;
    void start() override {
        if (MenuShopUI* s = shop.get())
            s->ShowShopChar();
    }
};

void buildUi(World& world) {
    GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->backgroundColor = Color::hex(0x46607a);

    GameObject* root = world.createObject("shopUI");
    root->addComponent<Canvas>();

    // The main menu's stand-in: one button in the middle of the screen that opens the shop.
    const GameFlowData* flow = GameFlowData::instance();
    GameObject* menu = world.createObject("menuPanel", root);
    Button* open =
        ui::button(world, menu, "ShowShop", ui::theme::kCanvas * 0.5f,
                   {ui::theme::kButton.x * 1.4f, ui::theme::kButton.y}, flow ? flow->text("shop") : "",
                   ui::theme::kButtonPicture, ui::kOrange, ui::theme::kButtonText);

    MenuShopUI* shop = buildMenuShop(world, root);
    shop->menuPanel = menu;
    const Ref<MenuShopUI> self(shop);
    open->onClick.subscribe([self] {
        if (MenuShopUI* s = self.get())
            s->ShowShopChar();
    });
    root->addComponent<OpenShopOnStart>()->shop = shop;
}

}  // namespace

void registerShopScene() {
    Scenes::add("shop", buildUi);
}

}  // namespace ts::game
