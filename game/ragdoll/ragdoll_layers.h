#pragma once
// The physics layers the ragdoll works with.
#include "engine/physics/layers.h"

namespace ts::game {

// Every body part of a doll. A doll's own parts never collide with each other (the
// doll ignores those pairs one by one), but two dolls do collide.
inline constexpr int kDollLayer = 8;
// Level ground the parts' tunnelling guard tests (the dolls' groundLayer).
inline constexpr int kGroundLayer = 9;

// Names the layers above ("Doll", "Ground"). Safe to call more than once.
void registerRagdollLayers();

}  // namespace ts::game
