#pragma once
// DragObjectMove: on every placed object and on the doll. A press picks one object under the
// pointer (EditorPointer makes the pick once for all movers), selects it and grabs it with the
// offset at which it was pressed; while held it follows the pointer (z = 0); a release lets go.
// The editor camera's own pan and zoom are off while an object is held.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace ts {
class SpriteRenderer;
}

namespace ts::game {

class ObjectChildren;
class CheckCollision;

class DragObjectMove : public Component {
public:
    Ref<GameObject> obj;                // follows the pointer: the object's root
    Ref<GameObject> parentScaleRotate;  // the handle group, shown while selected
    Ref<SpriteRenderer> spriteMask;
    Ref<ObjectChildren> objectChildren;
    Ref<GameObject> corner;               // the corner-marker group, shown while selected
    Ref<CheckCollision> objectCollision;  // the tracker the last press grabbed through
    bool isSnapping = false;              // a grab keeps the previous grab offset
    float startPosX = 0, startPosY = 0;   // grab offset: pointer − obj's local position
    bool isBeingHeld = false;
    bool isObjectSelect = false;
    Event<std::int32_t> OnClickObject;  // raised first when grabbed, with the object id
    Event<std::int32_t> OnClick;        // then this

    void StartDrag();
    void StartDragObject();
    void EndDrag();
    void EndDragObject();
    void SetSpriteMask(bool active);
    void SetScaleRotateObject(bool active);
    void SetCorner(bool active);
    // Select and announce.
    void ActiveMask();

    void update() override;
    void onDestroy() override;

private:
    void grabAt(float x, float y);
};

// Switches the editor camera's pan and zoom (when the scene has one).
void setEditorCameraInput(bool on);

}  // namespace ts::game
