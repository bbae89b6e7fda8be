#pragma once
// Back: what a phone's back button does, on the keyboard's Escape and a controller's B. A panel's
// close button (and a question's "no") carries a BackButton; back presses the one a tap would reach
// now, so the panel on top closes and the ones below stay. With none on top, back does nothing.
//
// BackKeys reads the keys in scenes that have no keys of their own for it; a scene that does (the
// run, where Escape pauses) calls pressBack first and falls back to its own when it returns false.
#include "engine/core/component.h"

namespace ts {

class World;

// Marks a button as its panel's way back.
class BackButton : public Component {};

// Taps the first back button a tap would reach now; false when none is.
bool pressBack(World& world);

// Presses back on Escape or a controller's B, unless a text field is being typed into (its keys are
// the field's).
class BackKeys : public Component {
public:
    void update() override;
};

}  // namespace ts
