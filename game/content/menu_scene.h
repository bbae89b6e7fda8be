#pragma once
// The "menu" scene: the main menu over the physics demo, which plays full screen behind it, with
// the app's coin counter.

namespace ts::game {

// Registers the "menu" scene.
void registerMenuScene();

}  // namespace ts::game
