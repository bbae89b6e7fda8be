/*
 * Hides and shows a target in an endless routine, fetching it anew after each wait so that a null
 * one is merely skipped.
 */
#include "game/content/levels/level_blink.h"

#include "engine/core/game_object.h"

namespace ts::game {

void LevelBlink::start() {
    if (target && on > 0 && off > 0)
        startRoutine(blink());
}

Routine LevelBlink::blink() {
    for (;;) {
        co_await seconds(on);
        if (GameObject* t = target.get())
            t->setActive(false);
        co_await seconds(off);
        if (GameObject* t = target.get())
            t->setActive(true);
    }
}

}  // namespace ts::game
