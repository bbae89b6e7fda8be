#include "game/game.h"

#include "engine/core/templates.h"

namespace ts::game {

void registerAll() {
    static bool done = false;
    if (done) return;
    done = true;
    // Until the game's own scenes exist the binary opens an empty one.
    Scenes::add("empty", [](World&) {});
}

const std::string& defaultScene() {
    static const std::string name = "empty";
    return name;
}

}  // namespace ts::game
