#pragma once
// Prop: a hazard from the prop catalogue that the player buys and stands on a prop
// placer before a run. It adds nothing to the catalogue item; it marks the object
// as placeable. The hazards that act (Steam, Boxing …) derive from it or sit on it.
#include "game/run/instantiate_object.h"

namespace ts::game {

class Prop : public InstantiateObject {};

}  // namespace ts::game
