#pragma once
// The shop scene: the menu shop on its own, over a stand-in for the main menu (a button that
// opens the shop), to see and script it before the main menu hosts it.

namespace ts::game {

// Registers the "shop" scene.
void registerShopScene();

}  // namespace ts::game
