#pragma once
// Hazards drawn with a pattern as well as their colour: with the hazard pattern setting on
// ("settings.hazardPattern"), every sprite under a marked hazard (saws, the crusher, spikes,
// barrels and bombs, fire, lasers, the tornado, arrows and blades) draws its picture's hatched
// twin, the same picture under high-contrast diagonal stripes, so a hazard reads without telling
// its colours apart. Safe props are never marked and stay plain. The setting is read every frame,
// so a change shows at once.
#include <string>

#include "engine/core/component.h"

namespace ts {
class GameObject;
}

namespace ts::game {

class HazardPattern : public Component {
public:
    void lateUpdate() override;
};

// Marks `hazard` and everything under it as a hazard.
void markHazard(GameObject& hazard);

// The suffix of a hatched twin's picture name.
inline constexpr const char* kHatchedSuffix = "#hatched";

// The name of `picture`'s hatched twin, made (from the picture's pixels) on first use; `picture`
// itself when it is unknown. The stripes are 0.12 units wide whatever the picture's size.
std::string hatchedPicture(const std::string& picture);

}  // namespace ts::game
