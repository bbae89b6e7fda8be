#include "game/props/random_hexagon.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/run/game_controller.h"
#include "game/run/level.h"

namespace ts::game {

void RandomHexagon::Reposition() {
    // The level the group belongs to; one placed outside a level reads the run's.
    const Level* level = gameObject().getComponentInParent<Level>();
    if (!level) {
        const GameController* gc = GameController::instance();
        level = gc ? gc->currentLevel.get() : nullptr;
    }
    if (!level)
        return;
    Random& random = world().random();
    for (GameObject* child : transform().children()) {
        const float x = random.range(level->xBound.x, level->xBound.y);
        const float y = random.range(level->yBound.x, level->yBound.y);
        child->transform().setLocalPosition({x, y, 0});
    }
}

}  // namespace ts::game
