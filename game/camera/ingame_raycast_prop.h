#pragma once
// IngameRaycastProp: picks the prop placer under the finger in the prop view. A tap
// that lands on no widget is turned into a world point of the main camera; a ray from
// there along this object's forward axis, at most kReach long, opens the prop list of
// the first placer it meets.
#include "engine/core/component.h"
#include "engine/physics/layers.h"

namespace ts::game {

class IngameRaycastProp : public Component {
public:
    static constexpr float kReach = 100;    // units along the ray
    LayerMask propPlacerMask = kAllLayers;  // layers the placers' colliders are on

    // Chooses the placer under the last pointer position, if any.
    void InteractScreen();

    // Watches for taps while the player is placing props.
    void update() override;
};

}  // namespace ts::game
