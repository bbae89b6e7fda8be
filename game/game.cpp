#include "game/game.h"

namespace ts::game {

void registerAll() {}

}  // namespace ts::game
