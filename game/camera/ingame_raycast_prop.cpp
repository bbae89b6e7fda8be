#include "game/camera/ingame_raycast_prop.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/run/game_controller.h"
#include "game/run/level.h"

namespace ts::game {

void IngameRaycastProp::InteractScreen() {
    Camera* camera = Camera::main(world());
    if (!camera) return;
    const Vec2 screen = world().system<Input>().mousePosition();
    const Vec3 point = camera->screenToWorldPoint({screen.x, screen.y, 0});
    // A ray along the view axis: what contains the point, nearest the viewer first.
    for (Collider* c : world().system<Physics>().pointQuery(point.xy(), propPlacerMask, QueryTriggers::Collide)) {
        if (PropPlacer* placer = c->gameObject().getComponentInParent<PropPlacer>()) {
            placer->Choose();
            return;
        }
    }
}

void IngameRaycastProp::update() {
    const GameController* gc = GameController::instance();
    if (!gc || gc->State() != GAMESTATE::PREGAME_PROPS) return;
    Input& input = world().system<Input>();
    if (!input.getMouseButtonUp(0)) return;
    // A tap on a button (or on the open prop list) is the UI's, not the level's.
    if (Canvas::hitTestAll(world(), Canvas::screenToCanvas(input.mousePosition(), input.screenSize()))) return;
    InteractScreen();
}

}  // namespace ts::game
