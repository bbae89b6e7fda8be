#pragma once
// DontGoThroughThings: a tunnelling guard for small, fast bodies. Every physics step
// it casts a ray over the way the body went since the last step; when the body
// passed through something on layerMask it is put back in front of it (or, for a
// trigger, the trigger hears that the body entered it).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/layers.h"

namespace ts {
class Collider;
class Rigidbody;
}  // namespace ts

namespace ts::game {

class DontGoThroughThings : public Component {
public:
    LayerMask layerMask = kAllLayers;  // what the ray tests; the doll sets its groundLayer
    float skinWidth = 0.1f;            // share of the extent left between the body and what it hit
    float minimumExtent = 0;           // half the collider's smaller side, units
    float partialExtent = 0;           // minimumExtent × (1 − skinWidth)
    float sqrMinimumExtent = 0;        // minimumExtent², units²
    Vec3 previousPosition;             // the body's position after the last step
    Ref<Rigidbody> myRigidbody;
    Ref<Collider> myCollider;

    void start() override;
    void fixedUpdate() override;
};

}  // namespace ts::game
