#pragma once
// The kit scene: the UI kit's parts on their own — a titled panel with a tab bar, list rows and
// price buttons, and a confirmation it opens — to see and script them before a screen uses them.

namespace ts::game {

// Registers the "uikit" scene.
void registerUiKitScene();

}  // namespace ts::game
