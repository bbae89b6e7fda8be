#pragma once
// The art of the main menu's presentation: the pictures of the settings cog, the sound and
// slow-motion switches and the loading cover's tumbler, and the animation clips that move the
// logo, the switches and the tumbler. The clips' names are the ones the menu plays.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace ts {
class GameObject;
class VectorCanvas;
class UIAnimator;
class UISprite;
}  // namespace ts

namespace ts::game {

namespace menu_art {
inline const std::string kCog = "menu/cog";
inline const std::string kSoundOn = "menu/sound_on";
inline const std::string kSoundOff = "menu/sound_off";
inline const std::string kSlowOn = "menu/slow_on";
inline const std::string kSlowOff = "menu/slow_off";
inline const std::string kTumbler = "menu/tumbler";
inline const std::string kSliders = "menu/sliders";  // the settings panel's button

// The logo's clips: it drops in, then sways.
inline const std::string kLogoDrop = "Roi xuong";
inline const std::string kLogoSway = "dung dua";
// A switch's clips: on (looping) and off.
inline const std::string kSwitchOn = "animation";
inline const std::string kSwitchOff = "animation 2";
// The folds of the switches' holders: out from under the settings button and back in.
inline const std::string kVolumeOut = "volume_button";
inline const std::string kVolumeIn = "volume_button_off";
inline const std::string kSlowOut = "slow_button";
inline const std::string kSlowIn = "slow_button_off";
inline const std::string kSettingsOut = "settings_button";
inline const std::string kSettingsIn = "settings_button_off";
// The tumbler's clips: it lands, then rolls on the spot (looping).
inline const std::string kTumblerIn = "animation";
inline const std::string kTumblerRoll = "animation 1";
}  // namespace menu_art

void registerMenuPresentationArt();

// A stick figure in the game's ink on a white halo, so that it reads on any sky: its limbs as
// strokes, a round head and two white eyes (picture pixels).
void drawInkFigure(VectorCanvas& c, const std::vector<std::vector<Vec2>>& limbs, Vec2 head, Vec2 leftEye,
                   Vec2 rightEye);

// The logo's drop and sway on `animator`, moving the logo `logo` (it sways), its figure
// `figure` (it tumbles in after the title) and its title `title` (it falls and bounces).
void addLogoClips(UIAnimator& animator, GameObject& logo, GameObject& figure, GameObject& title);

// A switch's on and off clips: `face` is tinted `onTint` or grey and `icon` shows `onPicture` or
// `offPicture`; while on the icon beats gently.
void addSwitchClips(UIAnimator& animator, UISprite& face, UISprite& icon, const std::string& onPicture,
                    const std::string& offPicture);

// Clips `outName` and `inName` that fold the switch `holder` out from under the settings button
// by `reach` canvas units to the right, and back in under it (faded out, so it takes no taps).
void addFoldClips(UIAnimator& animator, GameObject& holder, float reach, const std::string& outName,
                  const std::string& inName);

// The loading cover's tumbler: it drops in and lands, then rolls over and over.
void addTumblerClips(UIAnimator& animator, GameObject& figure);

}  // namespace ts::game
