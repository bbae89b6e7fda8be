/*
 * Builds the physics course: a long floor, the component that runs the demo, a slow-motion trigger
 * and a camera. The walls are templates that the demo component knows only by name, so
 * registerMenuDemo has to run before one is created. Each frame MenuDemoAim passes the current
 * doll to the camera pack.
 */
#include "game/content/menu_demo.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/camera/followers.h"
#include "game/camera/physic_visual_menu.h"
#include "game/content/dolls/dolls.h"
#include "game/ragdoll/doll.h"
#include "game/ragdoll/ground.h"
#include "game/ragdoll/ragdoll_layers.h"
#include "game/run/game_time_manager.h"

namespace ts::game {
namespace {

// A sandbox crate of `size` units; dynamic unless `fixed`.
GameObject* crate(World& world, GameObject* parent, Vec2 at, float size, bool fixed) {
    // The body sits on the parent and the picture on a child, so scaling the art leaves the
    // collider's size alone. A fixed crate gets a collider but no Rigidbody, so nothing moves it.
    GameObject* go = world.createObject("crate", parent);
    go->transform().setLocalPosition({at.x, at.y, 0});
    if (!fixed)
        go->addComponent<Rigidbody>()->setMass(0.8f);
    go->addComponent<BoxCollider>(Vec2{size, size});
    GameObject* art = world.createObject("crateArt", go);
    art->transform().setLocalScale({size, size, 1});
    art->addComponent<SpriteRenderer>("sandbox_crate")->sortingOrder = 2;
    return go;
}

// Stone-grey ground the doll can stand and slide on.
GameObject* floor(World& world, GameObject* parent, Vec2 centre, Vec2 size) {
    GameObject* go = world.createObject("floor", parent);
    go->transform().setLocalPosition({centre.x, centre.y, 0});
    go->setLayer(kGroundLayer);
    go->addComponent<BoxCollider>(size);
    go->addComponent<Ground>();
    GameObject* art = world.createObject("floorArt", go);
    // Lines the picture's top up with the collider's top. For a floor 4 high the offset is 4 / 2 -
    // 1 = 1, so the 2-unit picture covers 0 to 2 above the centre, and 2 is the collider's upper
    // edge.
    art->transform().setLocalPosition({0, size.y / 2 - 1, 0});
    art->transform().setLocalScale({size.x / 8, 1, 1});  // the ground picture is 8 × 2 units
    art->addComponent<SpriteRenderer>("sandbox_ground")->sortingOrder = 1;
    return go;
}

// Keeps the demo camera on whichever doll the demo has now.
class MenuDemoAim : public Component {
public:
    Ref<PhysicVisualMenu> menu;
    Ref<CameraDemoPack> pack;
    void update() override {
        // Looked up afresh each frame, since the demo replaces its doll. While there is none, the
        // camera pack keeps its last target.
        CameraDemoPack* p = pack.get();
        const PhysicVisualMenu* m = menu.get();
        const Doll* d = m ? m->currentDoll.get() : nullptr;
        if (p && d)
            p->target = d->transformToFollow();
    }
};

}  // namespace

void registerMenuDemo() {
    // The sandbox and the menu both show the demo.
    static bool done = false;
    if (done)
        return;
    done = true;
    // A loose stack of crates, five high.
    Templates::add("menuDemo/wall0", [](GameObject& root) {
        // Rows are centred at 0.6, 1.8, up to 5.4, so the crates just touch and the stack stands
        // from 0 to 6. The template's origin is therefore the middle of the wall's foot.
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col)
                crate(root.world(), &root, {-1.2f + 1.2f * col, 0.6f + 1.2f * row}, 1.2f, false);
        }
    });
    // A fixed pillar with a crown of loose crates.
    Templates::add("menuDemo/wall1", [](GameObject& root) {
        // Four crates of 1.5 reach from 0 to 6, the same height as the other wall.
        for (int row = 0; row < 4; ++row)
            crate(root.world(), &root, {0, 0.75f + 1.5f * row}, 1.5f, true);
        // The lowest crate is centred at 6.5 and rests on the pillar's top at 6; each next one
        // sits a unit higher and half a unit to the right.
        for (int i = 0; i < 3; ++i)
            crate(root.world(), &root, {-0.5f + 0.5f * i, 6.5f + 1.0f * i}, 1.0f, false);
    });
}

MenuDemo buildMenuDemo(World& world, float x, float y) {
    MenuDemo demo;
    demo.root = world.createObject("PhysicVisualMenu");
    demo.root->transform().setPosition({x, y, 0});
    // Relative to the root, the floor spans x from -105 to 45 and its top lies at y = -17.6 + 2 =
    // -15.6.
    floor(world, demo.root, {-30, -17.6f}, {150, 4});

    PhysicVisualMenu* menu = demo.root->addComponent<PhysicVisualMenu>();
    menu->doll = dollTemplateName(0);
    menu->spawnableVehiclePrefabs = {"vehicle1", "vehicle2", "vehicle5", "vehicle6", "vehicle10"};
    menu->walls = {"menuDemo/wall0", "menuDemo/wall1"};
    demo.menu = menu;

    // Just before the walls: the crash plays in slow motion.
    GameObject* slow = world.createObject("slowTimeOnHit", demo.root);
    // With the 3 by 9 box this covers x from 10.5 to 13.5 and y from -15.5 to -6.5, starting just
    // above the floor's top, so a doll sliding along the ground meets it too.
    slow->transform().setLocalPosition({12, -11, 0});
    slow->addComponent<BoxCollider>(Vec2{3, 9})->setTrigger(true);
    SlowTimeOnHit* trigger = slow->addComponent<SlowTimeOnHit>();
    trigger->physicVisualMenu = menu;
    // The trigger and the menu component refer to each other, so both links are set here once both
    // exist.
    menu->slowTrigger = trigger;

    GameObject* cam = world.createObject("menuDemoCamera", demo.root);
    demo.camera = cam->addComponent<Camera>();
    demo.camera->orthographicSize = 4.5f;
    demo.camera->backgroundColor = Color::hex(0xcfe9f7);
    // Starts switched off; the menu scene enables it and tags it as the main camera when the demo
    // is to fill the screen.
    demo.camera->setEnabled(false);
    CameraDemoPack* pack = cam->addComponent<CameraDemoPack>();
    pack->modY = true;
    pack->yModValue = 1.5f;
    MenuDemoAim* aim = cam->addComponent<MenuDemoAim>();
    aim->menu = menu;
    aim->pack = pack;
    return demo;
}

}  // namespace ts::game
