#include "game/editor/dragger.h"

#include "engine/core/game_object.h"
#include "engine/ui/scroll_view.h"
#include "game/editor/drag_object_move.h"

namespace ts::game {

void Dragger::holdCamera(bool hold) {
    setEditorCameraInput(!hold);
}

void Dragger::update() {
    ScrollView* view = list.get() ? list.get() : gameObject().getComponent<ScrollView>();
    const bool now = view && view->isDragging();
    if (now)
        holdCamera(true);  // on the drag's first frame and on every step of it
    else if (dragging_)
        holdCamera(false);
    dragging_ = now;
}

void Dragger::onDisable() {
    // A list hidden in mid-drag gives the camera back.
    if (dragging_)
        holdCamera(false);
    dragging_ = false;
}

}  // namespace ts::game
