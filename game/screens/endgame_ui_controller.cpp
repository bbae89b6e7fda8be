#include "game/screens/endgame_ui_controller.h"

#include "engine/core/world.h"

namespace ts::game {

void EndgameUIController::show(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                               std::int64_t) {}

EndgameUIController* buildEndgameScreen(World&, GameObject* endgame) {
    return endgame ? endgame->addComponent<EndgameUIController>() : nullptr;
}

}  // namespace ts::game
