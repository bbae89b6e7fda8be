#pragma once
// SettingsInForce: the app-wide object that hands the player's sound levels to the mixer and the
// UI scale to the canvases every frame, so a change is heard or seen at once, a tune already
// playing included. The Sound
// switch stays as it was: off, no sound plays at all, whatever the levels.
#include "engine/core/component.h"

namespace ts::game {

class SettingsInForce : public Component {
public:
    void update() override;
};

// Sets the mixer's effects and music levels from the stored settings.
void applySoundLevels(World& world);

}  // namespace ts::game
