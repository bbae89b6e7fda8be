#include "game/props/explosive.h"

#include "engine/core/world.h"

namespace ts::game {

void Explosive::BlowUp() { world().destroy(&gameObject()); }

}  // namespace ts::game
