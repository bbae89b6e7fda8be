#pragma once
// ShieldShower: throws boomerang shields from points across its line, one a volley, when
// a doll part enters its trigger; Shoot() throws one at once (the shield hero's power).
#include <string>

#include "game/props/launcher.h"

namespace ts::game {

class ShieldShower : public Shower {
public:
    std::string captainShield;  // the shield template

    // One shield at once, at the scene's root.
    void Shoot();

protected:
    void shootOnce() override;

private:
    void throwShield(GameObject* parent);
};

}  // namespace ts::game
