#pragma once
// DragObjectRotate: on a rotate handle. Dragging the handle round the pivot turns the object at a
// fixed 70 degrees a second in the direction of the motion; pointer moves of 0.1 units or less a
// frame turn nothing. The object's mover ignores the pointer meanwhile.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts::game {

class DragObjectMove;

class DragObjectRotate : public Component {
public:
    static constexpr float kRate = 70;        // degrees per second
    static constexpr float kDeadZone = 0.1f;  // units a frame

    Ref<GameObject> obj;    // turns
    Ref<GameObject> pivot;  // turned about
    Ref<DragObjectMove> objectMove;
    Vec3 posOld, posNew;
    bool isDrag = false;

    void awake() override;
    void update() override;
};

}  // namespace ts::game
