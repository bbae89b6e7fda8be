/*
 * Turns an object about a pivot while its handle is dragged. A press that hits this handle
 * disables the object's mover and the camera input, so neither reacts to the same drag. Each Hold
 * frame compares the pointer with its last position to get a direction and turns at a fixed rate.
 * Release undoes both switches, but only in a handle that took the press.
 */
#include "game/editor/drag_object_rotate.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "game/editor/drag_object_move.h"
#include "game/editor/editor_pointer.h"

namespace ts::game {

void DragObjectRotate::awake() {
    if (const GameObject* o = obj.get())
        posOld = posNew = o->transform().position();
}

void DragObjectRotate::update() {
    const EditorPointer::Frame& f = world().system<EditorPointer>().frame();
    GameObject* o = obj.get();
    switch (f.phase) {
        case PointerPhase::Press:
            isDrag = EditorPointer::handleHit(f, "Rotate", gameObject().name());
            if (isDrag) {
                posOld = posNew = f.point;
                if (DragObjectMove* move = objectMove.get())
                    move->setEnabled(false);
                setEditorCameraInput(false);
            }
            break;
        case PointerPhase::Hold: {
            if (!isDrag || !o)
                break;
            posNew = {f.point.x, f.point.y, 0};
            if ((posNew.xy() - posOld.xy()).length() > kDeadZone) {
                const Vec3 c0 = pivot ? pivot->transform().position() : o->transform().position();
                // Cross product of the old and new pointer arms from the pivot. With the pivot at
                // (0, 0), a move from (2, 0) to (2, 0.5) gives 2 × 0.5 − 0 × 2 = 1,
                // counter-clockwise; motion straight along the arm gives 0 and takes the clockwise
                // branch.
                const float c = (posOld.x - c0.x) * (posNew.y - c0.y) - (posOld.y - c0.y) * (posNew.x - c0.x);
                // The angle read back in [0°, 360°) is never negative, so only the motion decides:
                // counter-clockwise (c > 0) turns at +70, clockwise at −70.
                const float rate = c > 0 ? kRate : -kRate;
                const float step = rate * world().time().deltaTime();
                // Turn about the pivot: the angle grows and the position swings round it.
                const float rad = step * kDegToRad;
                // With no pivot set, c0 is the object's own position, so off is zero and the
                // object spins in place.
                const Vec3 off = o->transform().position() - c0;
                const Vec3 turned{off.x * std::cos(rad) - off.y * std::sin(rad),
                                  off.x * std::sin(rad) + off.y * std::cos(rad), off.z};
                Vec3 e = o->transform().localEulerAngles();
                e.z += step;
                o->transform().setLocalEulerAngles(e);
                o->transform().setPosition(c0 + turned);
            }
            // Updated even inside the dead zone, so slow moves don't add up: ten frames of 0.06
            // units turn nothing.
            posOld = posNew;
            break;
        }
        case PointerPhase::Release:
            if (isDrag) {
                isDrag = false;
                if (DragObjectMove* move = objectMove.get())
                    move->setEnabled(true);
                setEditorCameraInput(true);
            }
            break;
        case PointerPhase::None:
            break;
    }
}

}  // namespace ts::game
