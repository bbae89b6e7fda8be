#include "game/editor/check_collison_doll.h"

#include "game/editor/check_collision.h"
#include "game/editor/drag_object_move.h"
#include "game/editor/editor_pointer.h"

namespace ts::game {

void CheckCollisonDoll::update() {
    // The press itself is resolved by EditorPointer (it sets objectCollision); only the release
    // is left here.
    const EditorPointer::Frame& f = world().system<EditorPointer>().frame();
    if (f.phase != PointerPhase::Release)
        return;
    setEditorCameraInput(true);
    if (CheckCollision* tracker = objectCollision.get())
        tracker->EndDragObject();
}

}  // namespace ts::game
