#pragma once
// The UI's own pictures, drawn in code and registered with Pictures under these
// names. They are drawn in white and greys so that a sprite's colour tints them:
// a green "ui/button" is a UISprite of that picture coloured green. Use them
// sliced; their nine-slice borders keep the corners round at any size.
//
//   ui/panel          rounded panel, soft top-to-bottom shade and a faint rim
//   ui/panel_dark     translucent dark rounded panel (HUD, dialogs over play)
//   ui/shadow         soft rounded shadow to lay under a panel, a little larger
//   ui/button         raised rounded button: lit top, shaded body, a lip below
//   ui/button_pressed the same pressed down onto its lip (same size and borders)
//   ui/pill           fully rounded bar (progress bars, toggles, badges)
//   ui/circle         shaded disc (round buttons, radial timers)
//   ui/outline        rounded ring (selection, focus)
#include <string>

namespace ts {

// Registers the pictures above; repeated calls do nothing. The canvas calls it,
// so any UI finds them.
void registerUiSkin();

// Convenient names.
namespace skin {
inline const std::string kPanel = "ui/panel";
inline const std::string kPanelDark = "ui/panel_dark";
inline const std::string kShadow = "ui/shadow";
inline const std::string kButton = "ui/button";
inline const std::string kButtonPressed = "ui/button_pressed";
inline const std::string kPill = "ui/pill";
inline const std::string kCircle = "ui/circle";
inline const std::string kOutline = "ui/outline";
}  // namespace skin

}  // namespace ts
