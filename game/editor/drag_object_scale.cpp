/*
 * Resizes a body by dragging one of its handles. While the handle is held, scaleToward moves the
 * body's origin onto the pivot, turns the pointer's distance from the handle into a scale step and
 * has SetPoistion put the handle points back on their anchors. Release moves the origins of obj
 * and objParent to objOriginal. The mover and the camera input are off during the drag, so the
 * same motion doesn't also shift the object or the view.
 */
#include "game/editor/drag_object_scale.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/editor/drag_object_move.h"
#include "game/editor/editor_pointer.h"
#include "game/editor/object_children.h"

namespace ts::game {
namespace {

// Moves `holder`'s origin to q and its direct children back to where they were.
void movePivot(GameObject* holder, const Vec3& q) {
    if (!holder)
        return;
    // Children are shifted first because moving the holder carries them along. With the holder at
    // x 0 and q at 2, delta is −2: a child at 1 goes to −1, and the holder's move of +2 brings it
    // back to 1.
    const Vec3 delta = holder->transform().position() - q;
    for (GameObject* c : holder->transform().children())
        c->transform().setPosition(c->transform().position() + delta);
    holder->transform().setPosition(q);
}

void placeAt(const Ref<GameObject>& point, const Vec3& p, const Vec3& offset = {}) {
    GameObject* go = point.get();
    if (!go)
        return;
    go->transform().setPosition(p);
    // Added in the parent's units after the world placement, so the gap from the anchor grows and
    // shrinks with the parent's scale.
    if (!(offset == Vec3{}))
        go->transform().setLocalPosition(go->transform().localPosition() + offset);
    // A handle's collider is a shape of the object's body: it follows only when rebuilt.
    for (Collider* c : go->getComponents<Collider>())
        c->refresh();
}

void enableMover(const Ref<DragObjectMove>& move, bool on) {
    if (DragObjectMove* m = move.get())
        m->setEnabled(on);
}

}  // namespace

void DragObjectScale::PivotTo(const Vec3& q) {
    movePivot(obj.get(), q);
}

void DragObjectScale::PivotParent(const Vec3& q) {
    movePivot(objParent.get(), q);
}

void DragObjectScale::SetPoistion() {
    for (size_t i = 0; i < pointScalePoint.size() && i < positionScaleGameObject.size(); ++i) {
        if (const GameObject* anchor = positionScaleGameObject[i].get())
            placeAt(pointScalePoint[i], anchor->transform().position(),
                    i < pointOffset.size() ? pointOffset[i] : Vec3{});
    }
    if (pointRotatePoint.size() >= 2) {
        if (const GameObject* box = boxMask.get()) {
            const Collider* c = box->getComponent<Collider>();
            // Bounds of 4 by 2 give half (2, 1): around a centre at (5, 5) the two points land at
            // (7, 6) and (3, 4). Without a collider the box counts as 1 by 1.
            const Vec3 half = c ? Vec3{(c->bounds().max - c->bounds().min) / 2, 0} : Vec3{0.5f, 0.5f, 0};
            const Vec3 centre = box->transform().position();
            placeAt(pointRotatePoint[1], centre + half);
            placeAt(pointRotatePoint[0], centre - Vec3{half.x, half.y, -half.z});
        }
    }
    for (size_t i = 0; i < pointCorner.size() && i < positionCorner.size(); ++i) {
        if (const GameObject* anchor = positionCorner[i].get())
            placeAt(pointCorner[i], anchor->transform().position());
    }
}

void DragObjectScale::start() {
    SetPoistion();
}

void DragObjectScale::scaleToward(const Vec3& p) {
    GameObject* o = obj.get();
    if (!o)
        return;
    // Scaling acts about obj's own origin, so that goes onto the pivot first; toPivot below is
    // then measured from the pivot as well.
    if (const GameObject* pv = pivot.get())
        PivotTo(pv->transform().position());
    const Vec2 handle = transform().position().xy();
    const Vec2 toPointer = handle - p.xy();
    const Vec2 toPivot = handle - o->transform().position().xy();
    const float d = toPointer.length();
    const float lengths = d * toPivot.length();
    // With the pointer on the handle, or the handle on the pivot, there is no angle to take and
    // the division below would be by zero.
    if (lengths <= 1e-6f)
        return;
    // θ between (handle − p) and (handle − pivot), 0°…180°; s = sin(θ − 90°) = −cos θ: +1 beyond
    // the handle, away from the pivot, −1 between the handle and the pivot.
    const float cosTheta =
        std::clamp((toPointer.x * toPivot.x + toPointer.y * toPivot.y) / lengths, -1.0f, 1.0f);
    // On one line with the pivot at 0, the handle at 2 and the pointer at 3: d = 1, cos = −1, v =
    // +1, a step of 1/30. A pointer at 1 gives v = −1, and a pull square to the line gives 0.
    const float v = d * -cosTheta;
    Vec3 s = o->transform().localScale();
    if (isGround) {
        float& axis = isScaleX ? s.x : s.y;
        if (v < 0 && axis <= 1)
            return;
        axis += v / 30;
    } else {
        // One axis at its limit stops both. The limits gate the step and do not clamp its result.
        if (v < 0 && (s.x <= 1 || s.y <= 1))
            return;
        if (v > 0 && (s.x >= maxScale || s.y >= maxScale))
            return;
        s.y += v / 30;
        s.x += v / 30;
    }
    // The scale goes first, so that SetPoistion reads the anchors as they stand after it.
    setBodyScale(*o, s);
    SetPoistion();
}

void DragObjectScale::update() {
    const EditorPointer::Frame& f = world().system<EditorPointer>().frame();
    switch (f.phase) {
        case PointerPhase::Press:
            isDrag = EditorPointer::handleHit(f, "Scale", gameObject().name());
            if (isDrag) {
                enableMover(objectMove, false);
                setEditorCameraInput(false);
            }
            break;
        case PointerPhase::Hold:
            if (isDrag)
                scaleToward(f.point);
            break;
        case PointerPhase::Release:
            enableMover(objectMove, true);
            if (isDrag) {
                isDrag = false;
                // The drag left obj's origin on the pivot; without objOriginal it stays there.
                if (const GameObject* original = objOriginal.get()) {
                    PivotTo(original->transform().position());
                    PivotParent(original->transform().position());
                }
                setEditorCameraInput(true);
            }
            break;
        case PointerPhase::None:
            break;
    }
}

}  // namespace ts::game
