#pragma once
// CheckCollisonDoll: on the editor doll. A press where the doll and placed objects overlap goes
// to one of those objects (the selected one first), so the doll never hides what is under it.
// EditorPointer resolves it with the press; this keeps the tracker it handed the press to.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts::game {

class CheckCollision;

class CheckCollisonDoll : public Component {
public:
    Ref<CheckCollision> objectCollision;  // the tracker the last press went to

    void update() override;
};

}  // namespace ts::game
