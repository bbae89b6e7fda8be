#pragma once
// GrapplingHook: the hook of a hero doll. Fired, it shoots a line toward the
// camera's hook marker; when it catches, the doll is reeled in toward the point,
// faster the farther it is, until it is within kNear of it.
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

class GrapplingHook : public Component {
public:
    Ref<LineRenderer> line;  // hidden until the hook catches
    Ref<Rigidbody> rb;       // the body it reels in: its own, taken when created
    Vec3 targetPosition;     // where the hook aims, then where it caught
    float moveSpeed = 3;     // velocity per unit of distance to the point, 1/s
    bool allowMove = false;  // reeling in now
    LayerMask layerMask = kGrapplingLayers;
    float distance = 0;  // to the point, at the last frame

    static constexpr float kReach = 100;  // units the hook flies at most
    static constexpr float kNear = 10;    // units from the point where reeling stops

    // Fires the hook.
    void StartSkill();

    void awake() override;
    void update() override;
};

}  // namespace ts::game
