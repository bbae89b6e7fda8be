#pragma once
// The levels scene: the menu's level list on its own, open, to see and script it before the
// menu hosts it. Choosing a level plays it in the gameplay scene.

namespace ts::game {

// Registers the "levels" scene.
void registerLevelsScene();

}  // namespace ts::game
