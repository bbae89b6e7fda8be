#include "game/game.h"

#include "engine/core/templates.h"
#include "game/content/sandbox_scene.h"

namespace ts::game {

void registerAll() {
    static bool done = false;
    if (done) return;
    done = true;
    Scenes::add("empty", [](World&) {});
    registerSandbox();
}

const std::string& defaultScene() {
    // Until the game's own scenes exist the binary opens the sandbox.
    static const std::string name = "sandbox";
    return name;
}

Script::Hooks scriptHooks() {
    Script::Hooks hooks;
    // Until the run exists there is no run state: `expect state` fails with a clear line.
    hooks.dumpState = [](World& world) {
        Json state = Json::object();
        state["scene"] = world.sceneName();
        return state;
    };
    return hooks;
}

}  // namespace ts::game
