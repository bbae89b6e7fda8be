#include "game/data/help.h"

#include "engine/core/world.h"

namespace ts::game {

std::string Help::GiveAName(int type) {
    return GiveAName(type, world().random());
}

std::string Help::GiveAName(int type, Random&) {
    // The word lists come next; until then every player is nameless.
    return type < 1 ? "No Name" : "Base will be updated";
}

}  // namespace ts::game
