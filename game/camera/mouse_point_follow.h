#pragma once
// MousePointFollow: the builder scene's stretch tool. While the button is held, the
// pointer's reach past the arrow, measured along the line from the ground up through
// the arrow, stretches the square sideways, more each frame the pointer stays out there.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts::game {

class MousePointFollow : public Component {
public:
    Ref<GameObject> arrow, ground, Square;
    Vec3 mouse;            // the pointer in the world
    float scale = 0;       // this frame's stretch, units
    float localScale = 0;  // the square's x scale at the last press or release

    // The stretch for the pointer at `pointer`: its distance from the arrow times
    // sin(θ − 90°), θ the angle between pointer→arrow and ground→arrow.
    float stretchFor(Vec2 pointer) const;
    // Loads the builder scene afresh, in the background.
    void Reset();

    void update() override;
};

}  // namespace ts::game
