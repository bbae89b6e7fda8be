#include "game/props/kit.h"

namespace ts::game {

void Kit::Attach(Doll*) {}

void Kit::StartSimulate(Doll*) {}

int Kit::useKit() {
    if (useCount > 0) --useCount;
    return useCount;
}

void Kit::Detach() {}

}  // namespace ts::game
