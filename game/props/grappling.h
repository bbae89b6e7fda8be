#pragma once
// Grappling: a swing gadget. Fired, it shoots a line toward the camera's rope
// marker and, where it catches, pins the gadget's body to that point with a hinge
// for 1.5 seconds, so the doll swings round it.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/layers.h"
#include "game/props/grappling_aim.h"

namespace ts {
class HingeJoint;
class LineRenderer;
}  // namespace ts

namespace ts::game {

class Grappling : public Component {
public:
    Ref<LineRenderer> line;  // shown while the swing is tried
    Vec3 grapPoint;          // where it caught
    Vec3 _targetPosition;    // where it aimed
    LayerMask layerMask = kGrapplingLayers;
    float maxDistance = 100;  // units the line flies at most
    Ref<HingeJoint> joint;    // the pin while swinging

    static constexpr float kSwingTime = 1.5f;  // seconds (game time)

    // Fires the line. Needs a Rigidbody on the gadget's object to swing.
    void StartSkill();

    void awake() override;
    void update() override;

private:
    Routine swing(Vec3 aim);
};

}  // namespace ts::game
