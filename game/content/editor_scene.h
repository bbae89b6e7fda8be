#pragma once
// The map editor's scene "gameplayeditormode": the map on its backdrop under a camera the player
// pans and zooms, the editor's controller, and its four screens (the grid of maps shown first).

namespace ts::game {

void registerEditorScene();

}  // namespace ts::game
