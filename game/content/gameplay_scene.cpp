#include "game/content/gameplay_scene.h"

#include <string>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/camera/camera_overview.h"
#include "game/camera/ingame_camera.h"
#include "game/camera/ingame_raycast_prop.h"
#include "game/content/catalogue.h"
#include "game/content/editor/editor_kinds.h"
#include "game/editor/prefab_map.h"
#include "game/ragdoll/game_particles_manager.h"
#include "game/run/game_controller.h"
#include "game/run/game_time_manager.h"
#include "game/run/level.h"
#include "game/screens/ingame_hud.h"

namespace ts::game {
namespace {

Ref<AudioSource> sound(World& world, GameObject* parent, const std::string& name, const std::string& clip) {
    GameObject* go = world.createObject(name, parent);
    AudioSource* a = go->addComponent<AudioSource>();
    a->setPlayOnAwake(false);
    a->setClip(AudioClips::find(clip));
    return a;
}

void buildController(World& world) {
    ensureAppObjects(world);

    GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({-8, 7, -10});
    Camera* camera = cam->addComponent<Camera>();
    // The chase zooms to half of this with the doll in reach, and out as it pulls away.
    camera->orthographicSize = 8;
    camera->backgroundColor = Color::hex(0x9ad8f5);
    IngameCamera* follow = cam->addComponent<IngameCamera>();
    follow->cam = camera;
    cam->addComponent<IngameRaycastProp>();  // taps on the prop placers in the prop view
    // A full-power launch leaves at about 45 units a second. The chase closes the gap in
    // three dimensions, the camera standing 10 back, so it gains on the doll sideways
    // only at a fraction of this: the doll pulls ahead and the view widens, and the
    // camera catches up as it lands. The cap keeps a doll in flight big enough to read.
    follow->moveForwardVal = 60;
    follow->maxZoom = 24;
    // A doll at rest is framed close, 4 units each way (a lying doll reads at a glance); each
    // unit it pulls away widens the view by 1.28, so from 10 units off a flight is framed as
    // wide as before, up to the cap.
    follow->zoomVal = 0.5f;
    follow->_zoom = 0.32f;
    // What the grappling gadgets aim at: down ahead of the view, where a level has ground to
    // catch on (the sky above a run is open). The hook aims farther, since it lets go within
    // ten units of its catch.
    follow->ropeTargetPoint = world.createObject("ropeTargetPoint", cam);
    follow->ropeTargetPoint->transform().setLocalPosition({10, -4, 10});
    follow->batManTargetPoint = world.createObject("batManTargetPoint", cam);
    follow->batManTargetPoint->transform().setLocalPosition({15, -5, 10});

    // The mini-map's camera: it frames the whole level and draws only into the HUD's
    // minimap view, never over the main view (its camera stays disabled).
    GameObject* overview = world.createObject("Overview Camera");
    Camera* overviewCamera = overview->addComponent<Camera>();
    overviewCamera->backgroundColor = camera->backgroundColor;
    overviewCamera->setEnabled(false);
    CameraOverview* framing = overview->addComponent<CameraOverview>();
    framing->cam = overviewCamera;
    framing->sceneView = true;
    // The view is as tall as the level is wide: lifted, it shows the ground along its
    // bottom and the height flights reach.
    framing->offset2 = {0, 70, 0};
    OverviewMinimap* minimap = overview->addComponent<OverviewMinimap>();
    minimap->cam = overviewCamera;
    minimap->pictureName = "hud/minimap_live";

    GameObject* root = world.createObject("GameController");
    root->addComponent<GameTimeManager>();
    GameController* gc = root->addComponent<GameController>();
    gc->iCamera = follow;
    gc->cameraOverview = framing;
    gc->gameParticles = world.createObject("GameParticles", root)->addComponent<GameParticlesManager>();
    gc->explodeAudio = sound(world, root, "explodeAudio", "explosion");
    gc->gameActive = sound(world, root, "gameActive", "whoosh");
    gc->gameActiveClip = AudioClips::find("whoosh");
    gc->countDownAudio = sound(world, root, "countDownAudio", "countdown");
    gc->countDownClip = AudioClips::find("countdown");
    gc->endGameAudio = sound(world, root, "endGameAudio", "end_game");
    gc->camFollow = world.createObject("camFollow", root);

    // The level every custom map is built into: out of the world until a custom-map run takes it.
    GameObject* maps = world.createObject("PrefabMap");
    PrefabMap* prefabMap = maps->addComponent<PrefabMap>();
    GameObject* customLevel = world.createObject("customMapLevel", maps);
    buildCustomMapLevel(*customLevel);
    customLevel->setActive(false);
    prefabMap->level = customLevel->getComponent<Level>();
    for (int n = 0; n < static_cast<int>(editorKinds().size()); ++n)
        prefabMap->listItems.push_back(playTemplateName(n));
    gc->prefabMap = prefabMap;
    GameObject* bolt = world.createObject("set", root);
    bolt->setActive(false);
    gc->set = bolt;
}

void buildHud(World& world) {
    // The controller built in the step before has not woken yet: find it.
    GameController* gc = world.findObjectOfType<GameController>(true);
    if (!gc)
        return;
    buildIngameHud(world, *gc);
    // The hero trial belongs to the catalogue's levels; a custom map plays its own doll.
    GameEditorInGame* inGame = world.createObject("GameEditorInGame")->addComponent<GameEditorInGame>();
    inGame->simulate = gc->tryDollButton;
}

}  // namespace

void registerGameplayScene() {
    registerCatalogueContent();
    Scenes::add("gameplay", std::vector<Scenes::Builder>{buildController, buildHud});
}

}  // namespace ts::game
