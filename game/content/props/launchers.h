#pragma once
// The projectile, shield and meteor templates and the turret props' bodies.
#include <string>

namespace ts {
class GameObject;
}

namespace ts::game {

class Turret;

inline const std::string kArrowTemplate = "launch/arrow";
inline const std::string kBladeTemplate = "launch/blade";
inline const std::string kShieldTemplate = "launch/shield";
inline const std::string kMeteorTemplate = "launch/meteor";

// The templates above and their pictures, once.
void registerLaunchers();
// A turret on its stand at the root: its trigger, base, aimer and barrel. `blades`: the
// blade turret's look and shot.
void buildTurret(GameObject& root, Turret& turret, bool blades);

}  // namespace ts::game
