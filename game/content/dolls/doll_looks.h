#pragma once
// The ten dolls of the catalogue: how each looks and how its template is tuned.
// Doll 0 is the plain stickman; dolls 1 to 9 are the heroes.
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "game/content/dolls/doll_art.h"

namespace ts::game::dolls {

// A costume piece that keeps its own colours (a cape, a backpack): a sprite on a part.
struct Decoration {
    std::string part;     // the body part it hangs on
    std::string picture;  // its picture
    Vec2 at;              // centre of the sprite in the part's units
    float angle = 0;      // degrees
    int sortingOrder = 1;
};

struct DollLook {
    int id = 0;
    std::string itemName;
    int price = 0;
    Costume costume;
    Color mainColor = Color::white();
    Color alterColor = Color(0.78f, 0.78f, 0.8f, 1);
    bool oldDoll = false;
    bool redDoll = false;
    std::vector<Decoration> decorations;
    std::string idleClip;  // empty: no idle sound
    // Tuning of the template.
    float partMass = 5;
    int partBreakForce = 35;
    int partJointBreakForce = 20000;
    int minDamage = 6;
    // About 45 units/s at full power for a doll of partMass 5: heavier dolls push harder.
    float pushForce = 360;
    float springForce = 40;
    float flyDownPhaseTime = 0.5f;
    // Well below partJointBreakForce: a hard landing throws the rider off before it tears a limb.
    // A vehicle's holdMultiple raises it.
    float holderBreakForce = 3000;
};

// The looks, by catalogue id (entry i has id i). Registers their pictures on first use.
std::span<const DollLook> dollLooks();

}  // namespace ts::game::dolls
