#include "game/run/level.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/camera/ingame_camera.h"
#include "game/menu/ingame_shop_ui.h"
#include "game/run/game_controller.h"

namespace ts::game {

void PropPlacer::awake() { gameController = GameController::instance(); }

void PropPlacer::Choose() {
    GameController* gc = gameController.get() ? gameController.get() : GameController::instance();
    if (IngameShopUI* shop = gc ? gc->ingameShopUI.get() : nullptr) shop->showList(SHOP_TYPE::PROP, this);
}

void PropPlacer::PlaceProp(InstantiateObject* p) {
    RemoveProp();
    if (p) p->transform().setPosition(transform().position());
    currentProp = p;
}

void PropPlacer::RemoveProp() {
    if (InstantiateObject* p = currentProp.get()) world().destroy(&p->gameObject());
    currentProp.reset();
}

void PropPlacer::ResetProp() {
    InstantiateObject* p = currentProp.get();
    if (!p) return;
    const int id = p->id;
    RemoveProp();
    if (GameController* gc = gameController.get() ? gameController.get() : GameController::instance()) {
        gc->placeProp(id, this);
    }
}

void PropPlacer::Show() { gameObject().setActive(true); }

void PropPlacer::Hide() { gameObject().setActive(false); }

void Level::awake() {
    placers.clear();
    for (PropPlacer* p : gameObject().getComponentsInChildren<PropPlacer>(true)) placers.push_back(p);
    hidePropPlacers();
}

void Level::ResetLevel() {
    for (const Ref<PropPlacer>& p : placers) {
        if (PropPlacer* placer = p.get()) placer->ResetProp();
    }
    // The hazards of the last run (arrows, blades, turrets, gloves) reset here as they arrive.
}

void Level::showPropPlacers() {
    for (const Ref<PropPlacer>& p : placers) {
        if (PropPlacer* placer = p.get()) placer->Show();
    }
}

void Level::hidePropPlacers() {
    for (const Ref<PropPlacer>& p : placers) {
        if (PropPlacer* placer = p.get()) placer->Hide();
    }
}

void Level::exportPropPlacers(IngameCamera& ic) const {
    for (const Ref<PropPlacer>& p : placers) {
        if (PropPlacer* placer = p.get()) ic.loadedPropPlacers.push_back(&placer->gameObject());
    }
}

void Level::clearProps() {
    for (const Ref<PropPlacer>& p : placers) {
        if (PropPlacer* placer = p.get()) placer->RemoveProp();
    }
}

}  // namespace ts::game
