/*
 * Turns the shared pointer reading into selecting, holding and dropping one object. StartDrag and
 * StartDragObject both lead into grabAt, which selects through ActiveMask, stores the grab offset
 * and raises isBeingHeld; update then moves obj during Hold only while that flag is up. Release
 * lowers the flag and gives the camera back, as EndDrag does, so a change to one usually belongs
 * in the other too.
 */
#include "game/editor/drag_object_move.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/camera/pinch_and_zoom.h"
#include "game/editor/check_collision.h"
#include "game/editor/editor_pointer.h"
#include "game/editor/game_editor_controller.h"
#include "game/editor/object_children.h"

namespace ts::game {

void setEditorCameraInput(bool on) {
    if (PinchAndZoom* hand = PinchAndZoom::instance())
        hand->isZoom = on;
}

void DragObjectMove::SetSpriteMask(bool active) {
    if (SpriteRenderer* mask = spriteMask.get())
        mask->setEnabled(active);
}

void DragObjectMove::SetScaleRotateObject(bool active) {
    isObjectSelect = active;
    if (GameObject* group = parentScaleRotate.get(); group && group->activeSelf() != active)
        group->setActive(active);
}

void DragObjectMove::SetCorner(bool active) {
    if (GameObject* group = corner.get(); group && group->activeSelf() != active)
        group->setActive(active);
}

// The controller's id and the tracker's flag are set before the events, so listeners already see
// the new selection. The mask and handles come last, so they end up shown even if a listener hid
// them. Without objectChildren the id is 0.
void DragObjectMove::ActiveMask() {
    const std::int32_t id = objectChildren ? objectChildren->idObjectInMap : 0;
    if (GameEditorController* controller = GameEditorController::instate())
        controller->id_active_object = id;
    if (CheckCollision* tracker = objectChildren ? objectChildren->objectCollision.get() : nullptr)
        tracker->isSelect = true;
    OnClickObject.raise(id);
    OnClick.raise(id);
    SetSpriteMask(true);
    SetScaleRotateObject(true);
}

void DragObjectMove::grabAt(float x, float y) {
    ActiveMask();
    // Pointer x 5 on an object at local x 3 stores 2; when the pointer reaches 9, update puts the
    // object at 7, so it keeps its place under the pointer instead of jumping to it.
    if (!isSnapping) {
        if (const GameObject* o = obj.get()) {
            startPosX = x - o->transform().localPosition().x;
            startPosY = y - o->transform().localPosition().y;
        }
    }
    isBeingHeld = true;
    setEditorCameraInput(false);
}

void DragObjectMove::StartDrag() {
    const Vec3 p = world().system<EditorPointer>().frame().point;
    grabAt(p.x, p.y);
}

void DragObjectMove::StartDragObject() {
    const Vec3 p = world().system<EditorPointer>().frame().mousePoint;
    grabAt(p.x, p.y);
}

void DragObjectMove::EndDrag() {
    isBeingHeld = false;
    setEditorCameraInput(true);
}

void DragObjectMove::EndDragObject() {
    EndDrag();
}

void DragObjectMove::update() {
    // The first frame() call of a frame also resolves the press, so a mover can already be held
    // when it gets to the Press case.
    const EditorPointer::Frame& f = world().system<EditorPointer>().frame();
    switch (f.phase) {
        case PointerPhase::Press:
            // The press was resolved once for every mover; each remembers what it grabbed (a
            // press on the interface keeps the last grab).
            objectCollision = f.grabbed;
            break;
        case PointerPhase::Hold:
            if (isBeingHeld) {
                if (GameObject* o = obj.get())
                    o->transform().setLocalPosition({f.point.x - startPosX, f.point.y - startPosY, 0});
            }
            break;
        // Movers share one remembered tracker, so its EndDrag can be called by several of them on
        // the same release and must bear repeating.
        case PointerPhase::Release:
            if (CheckCollision* tracker = objectCollision.get())
                tracker->EndDrag();
            isBeingHeld = false;
            setEditorCameraInput(true);
            break;
        case PointerPhase::None:
            break;
    }
}

void DragObjectMove::onDestroy() {
    OnClickObject.clear();
    OnClick.clear();
}

}  // namespace ts::game
