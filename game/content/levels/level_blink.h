#pragma once
// LevelBlink: switches one child of a level piece on and off for ever, `on` game seconds
// shown and `off` hidden (a laser beam that blinks). Off, the child's colliders go too, so
// what stood in it leaves it.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts::game {

class LevelBlink : public Component {
public:
    Ref<GameObject> target;
    float on = 2, off = 1;  // game seconds

    void start() override;

private:
    Routine blink();
};

}  // namespace ts::game
