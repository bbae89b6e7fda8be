#pragma once
// The HUD's icons: white glyphs with a soft drop shadow, drawn in code, meant to sit
// on a coloured button face. Each is 128 × 128 pixels, registered with Pictures
// under the names below (registerHudIcons() once; repeated calls do nothing).
#include <string>

namespace ts::game::hud_icon {

inline const std::string kDoll = "hud/doll";      // a stickman
inline const std::string kCar = "hud/car";        // a little car
inline const std::string kBomb = "hud/bomb";      // a bomb with a lit fuse
inline const std::string kHazard = "hud/hazard";  // a warning sign
inline const std::string kPoseNext = "hud/pose";  // a turning arrow
inline const std::string kPosePrev = "hud/pose_prev";
inline const std::string kEject = "hud/eject";
inline const std::string kBurst = "hud/burst";  // using the kit
inline const std::string kPause = "hud/pause";
inline const std::string kRestart = "hud/restart";
inline const std::string kLevels = "hud/levels";
inline const std::string kMap = "hud/map";
inline const std::string kPlay = "hud/play";
inline const std::string kHome = "hud/home";
inline const std::string kClose = "hud/close";
inline const std::string kHero = "hud/hero";    // the hero trial: a mask
inline const std::string kBroom = "hud/broom";  // clearing the props

// The hero power icon of the doll with this id (0 … 9); each is its own drawing.
std::string power(int dollId);
inline constexpr int kPowerIcons = 10;

void registerHudIcons();

}  // namespace ts::game::hud_icon
