#include "game/game.h"

int main() {
    ts::game::registerAll();
    return 0;
}
