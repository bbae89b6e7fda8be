#pragma once
// The map editor button's two markers: "labelLockEditor", a padlock on its corner while the
// editor is closed, and "lableUnlockEditor", a tag saying it is free to use. Built showing the
// padlock; the menu's start calls MenuUIController::ShowLockEditor (defined here), and the editor
// is always open.
namespace ts {
class Button;
class World;
}  // namespace ts

namespace ts::game {

class MenuUIController;

// Builds both markers on `editorButton`, wired to `menu`.
void buildEditorMarkers(World& world, Button* editorButton, MenuUIController* menu);

}  // namespace ts::game
