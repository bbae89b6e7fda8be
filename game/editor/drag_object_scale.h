#pragma once
// DragObjectScale: on a scale handle. Dragging away from the pivot grows the body, towards it
// shrinks it, by distance ÷ 30 a frame: a ground kind along its one axis with no upper limit,
// the others on both axes between 1 and maxScale. The handle points follow the outline.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts::game {

class DragObjectMove;

class DragObjectScale : public Component {
public:
    float maxScale = 3;
    Ref<GameObject> obj;          // whose local scale changes
    Ref<GameObject> objParent;    // its holder
    Ref<GameObject> objOriginal;  // where the pivot goes back to on release (the body's centre)
    Ref<GameObject> pivot;        // scaled about
    Ref<GameObject> boxMask;      // the mask box: its corners place pointRotatePoint
    Ref<DragObjectMove> objectMove;
    std::vector<Ref<GameObject>> pointScalePoint, positionScaleGameObject;  // handle, anchor pairs
    std::vector<Vec3> pointOffset;  // per pair: where the handle sits from its anchor, in its parent's units
    std::vector<Ref<GameObject>> pointRotatePoint;  // two, or none
    std::vector<Ref<GameObject>> pointCorner, positionCorner;
    bool isGround = false;
    bool isScaleX = true;
    bool isSnapping = false;
    bool isDrag = false;

    // Moves obj's (objParent's) origin to q without moving what it shows.
    void PivotTo(const Vec3& q);
    void PivotParent(const Vec3& q);
    // Puts the handle points on their anchors.
    void SetPoistion();

    void start() override;
    void update() override;

private:
    // One frame of scaling with the pointer at p.
    void scaleToward(const Vec3& p);
};

}  // namespace ts::game
