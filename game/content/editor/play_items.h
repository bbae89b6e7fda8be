#pragma once
// The play-mode twins of the map editor's kinds: the template "Item/Item" + n builds what a run
// puts where the player placed kind n. A twin's root stands for the centre of the kind's box
// (editorKinds()[n].size), so a run that scales the root about it grows the twin the way the
// editor grows its body. Kinds with a runFactor are built that many times smaller.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ts::game {

// Registers every twin and the editor's pictures (once). Needs the props registered first: the
// hazards are the props' own templates.
void registerPlayItems();

// A strip of spikes: a doll part that lands on it is hurt by how hard it came down and is thrown
// back up off the points.
class SpikeStrip : public Component {
public:
    int baseDamage = 20;    // every touch
    float perSpeed = 2.5f;  // and this much for each unit per second of impact speed
    float kick = 18;        // upward speed change given to the part, units per second

    void onCollisionEnter(const Collision& collision) override;
};

// A catapult arm: whatever with a body touches it is flung along the arm's own up-and-forward
// direction (turned with the object), at a fixed speed.
class Fling : public Component {
public:
    float speed = 32;            // units per second given along the fling direction
    Vec2 direction{0.6f, 0.8f};  // in the object's own axes

    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace ts::game
