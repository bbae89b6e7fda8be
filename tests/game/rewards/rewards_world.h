#pragma once
// A menu to try the lucky wheel and the online gift on, with the calendar clock to move them.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/wall_clock.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/player_persistent_data.h"
#include "game/services/applovin_bridge.h"
#include "tests/game/gameplay_world.h"

namespace ts::game {

struct RewardsMenu {
    World world;
    PlayerPersistentData* player = nullptr;

    explicit RewardsMenu(const char* adMode = "nofill") {
        test::openMenu(world, adMode);
        player = PlayerPersistentData::instance();
    }
    GameObject* find(const std::string& name) { return world.find(name); }
    std::string text(const std::string& name) {
        GameObject* go = find(name);
        return go ? go->getComponent<Label>()->text() : "<none: " + name + ">";
    }
    bool shown(const std::string& name) {
        GameObject* go = find(name);
        return go && go->activeInHierarchy();
    }
    void tap(const std::string& name, int frames = 1) {
        if (GameObject* go = find(name))
            go->getComponent<Button>()->onClick.raise();
        world.runFrames(frames);
    }
    // Moves the calendar clock (and with it the launch clock) by `seconds`.
    void clock(long long seconds) { world.system<WallClock>().advance(seconds); }
    void sitThroughAdvert() { test::sitThroughAdvert(world); }
};

}  // namespace ts::game
