#pragma once
// The kits' art and sounds: every kit picture drawn in units (the kit's own origin,
// y up) in the dolls' outlined style, and the synthesised clips of the rocket's
// hiss and the pinwheel's whirr.
#include "engine/core/math.h"
#include "engine/render/color.h"
#include "game/content/dolls/doll_art.h"

namespace ts::game::kits {

// Pictures: "kit/bomb", "kit/bomb_big", "kit/rocket", "kit/rocket_heavy", "kit/flame",
// "kit/pinwheel_stick", "kit/pinwheel_bar", "kit/pinwheel_a", "kit/pinwheel_b",
// "kit/pinwheel_blur"; clips "kit/sizzle", "kit/whirr". Safe to call more than once.
void registerKitArt();

// Where a picture's sprite sits on its kit: the centre of the frame it was drawn over.
Vec2 bombSpriteAt();
Vec2 rocketSpriteAt(bool heavy);
Vec2 pinwheelStickSpriteAt();

// The bomb's radius and the fuse tip, in units at scale 1.
inline constexpr float kBombRadius = 0.2f;
inline constexpr Vec2 kFuseTip{0.16f, 0.33f};
// The rocket's half width, and its nozzle's mouth below the origin, in units.
struct RocketShape {
    float halfWidth, top, bottom;
};
RocketShape rocketShape(bool heavy);
// The pinwheel's pole: the head sits this far above the strap.
inline constexpr float kPoleLength = 0.9f;
// The twin pinwheel's heads, either side of the pole's top.
inline constexpr float kTwinSpread = 0.33f;

}  // namespace ts::game::kits
