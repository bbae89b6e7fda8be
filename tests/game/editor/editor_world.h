#pragma once
// A small editor scene for tests: the controller over a temporary data folder, the create-map
// panel's three buttons, a camera of size 10 at the origin (36 pixels a unit at 1280 × 720), a
// centre point, and the pointer driven through Input as the script driver drives it.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/store/storage.h"
#include "game/content/editor/editor_templates.h"
#include "game/editor/check_collision.h"
#include "game/editor/game_editor_controller.h"
#include "game/editor/object_children.h"
#include "game/editor/ui_panel_creat_map.h"
#include "tests/engine/store/test_support.h"

namespace ts::game::test {

struct EditorWorld {
    store_test::TempFolder folder;
    World world{1};
    Camera* camera = nullptr;
    GameObject* centre = nullptr;
    GameObject* level = nullptr;
    GameObject *btnRotate = nullptr, *btnDuplicate = nullptr, *btnDelete = nullptr;
    GameEditorController* controller = nullptr;

    explicit EditorWorld(Vec3 centrePoint = {0, 0, 0}) {
        world.system<Storage>().open(DataFolder(folder.path()));
        registerEditorTemplates();
        GameObject* cam = world.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        camera = cam->addComponent<Camera>();
        camera->orthographicSize = 10;
        centre = world.createObject("centePoint");
        centre->transform().setPosition(centrePoint);
        level = world.createObject("levelParent");
        World::BuildScope scope(world);
        GameObject* panel = world.createObject("PanelCreatMap");
        UIPanelCreatMap* p = panel->addComponent<UIPanelCreatMap>();
        p->btnRotate = btnRotate = world.createObject("Button_Rotate", panel);
        p->btnDuplicate = btnDuplicate = world.createObject("Button_Duplicate", panel);
        p->btnDelete = btnDelete = world.createObject("Button_Delete", panel);
        GameObject* go = world.createObject("GameEditorController");
        controller = go->addComponent<GameEditorController>();
        controller->centePoint = centre;
        controller->levelParent = level;
        controller->mainCamera = cam;
    }

    DataFolder& data() { return world.system<Storage>().data(); }
    void frames(int n = 1) { world.runFrames(n, 1.0 / 60); }

    // The placed object i of the controller's list, and its parts.
    ObjectChildren& object(size_t i) {
        return *controller->map_current.at(i)->getComponent<ObjectChildren>();
    }
    CheckCollision& tracker(size_t i) { return *object(i).objectCollision; }
    ObjectChildren& doll() { return *controller->dolls.at(0)->getComponent<ObjectChildren>(); }

    // The pointer at a world point.
    Vec2 screen(Vec3 at) const {
        const Vec3 s = camera->worldToScreenPoint(at);
        return {s.x, s.y};
    }
    void feed(InputEvent::Type type, Vec3 at) {
        InputEvent e;
        e.type = type;
        e.position = screen(at);
        world.system<Input>().feed(e);
    }
    void press(Vec3 at) {
        feed(InputEvent::Type::PointerMove, at);
        feed(InputEvent::Type::PointerDown, at);
        frames();
    }
    void move(Vec3 at) {
        feed(InputEvent::Type::PointerMove, at);
        frames();
    }
    void release(Vec3 at) {
        feed(InputEvent::Type::PointerUp, at);
        frames();
    }
};

}  // namespace ts::game::test
