#pragma once
// The main menu's presentation, laid over the menu that buildMenuUi has built: the main buttons'
// rise and the side columns' slide-in, the logo's drop and sway, the markers on the buttons, the
// settings button with its sound and slow-motion switches, the caption by Play, the news toast,
// the menu's texts, and the slide-in and pop-in of its panels and popups. With --dev, a button
// that adds a million coins.

namespace ts {
class GameObject;
class World;
}  // namespace ts

namespace ts::game {

class MenuButtonAnimation;
class MenuUIController;

// `root` is the object on the menu's canvas that holds the menu's screens.
MenuButtonAnimation* buildMenuPresentation(World& world, MenuUIController& menu, GameObject* root);

}  // namespace ts::game
