#pragma once
// What the shop's lists share: clearing a list's rows.

namespace ts {
class GameObject;
class World;
}  // namespace ts

namespace ts::game {

// Destroys every row below `list`, last first. Destruction waits for the end of the frame, so
// the rows also leave the layout now: a list filled again in this frame lays out only its own.
void destroyRows(World& world, GameObject& list);

}  // namespace ts::game
