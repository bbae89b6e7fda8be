/*
 * Puts up a camera and a canvas with the level panel, and opens the list by itself. Choosing a
 * level stores its catalogue entry in GameFlowData and then loads the gameplay scene, so the
 * choice is in place before the scene changes.
 */
#include "game/content/levels_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/menu/level_panel.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

// Opens the list on the first frame, as a tap would: the level pictures are taken of live levels.
class OpenLevels : public Component {
public:
    Ref<LevelPanel> panel;
    void start() override {
        if (LevelPanel* p = panel.get())
            p->ShowLevels();
    }
};

void buildUi(World& world) {
    GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->backgroundColor = Color::hex(0x46607a);
    GameObject* root = world.createObject("levelsUI");
    root->addComponent<Canvas>();
    LevelPanel* panel = buildLevelPanel(world, root);
    World* w = &world;
    // Runs long after buildUi has returned, so it captures the world as a pointer by value. With
    // no flow object or no entry for the id, levelPrefab keeps its earlier value.
    panel->onPlay = [w](int levelId, bool) {
        GameFlowData* flow = GameFlowData::instance();
        if (const CatalogueEntry* e = flow ? getPrefab(flow->levelList, levelId) : nullptr)
            flow->levelPrefab = *e;
        w->loadScene("gameplay");
    };
    root->addComponent<OpenLevels>()->panel = panel;
}

}  // namespace

void registerLevelsScene() {
    Scenes::add("levels", buildUi);
}

}  // namespace ts::game
