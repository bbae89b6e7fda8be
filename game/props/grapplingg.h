#pragma once
// Grapplingg: the rope of a hero doll. Fired, it shoots a line toward the camera's
// rope marker; when the line catches on something the doll is hauled along to the
// right for two seconds, the line drawn from startPoint to where it caught.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/layers.h"
#include "game/props/grappling_aim.h"

namespace ts {
class LineRenderer;
class Rigidbody;
}  // namespace ts

namespace ts::game {

class Grapplingg : public Component {
public:
    Ref<LineRenderer> line;  // hidden until the rope catches
    Ref<Rigidbody> rb;       // the body it hauls: its own, taken when created
    Vec3 targetPosition;     // where the rope aims, then where it caught
    float moveSpeed = 25;    // units/s to the right while hauling
    bool allowMove = false;  // hauling now
    LayerMask layerMask = kGrapplingLayers;
    Ref<GameObject> startPoint;  // where the line starts; the gadget itself when unset

    static constexpr float kReach = 100;   // units the rope flies at most
    static constexpr float kPullTime = 2;  // seconds of hauling (game time)

    // Fires the rope.
    void StartSkill();

    void awake() override;
    void update() override;

private:
    Routine rope(Vec3 aim);
};

}  // namespace ts::game
