#pragma once
// IsVisibleByCam: whether an object is on screen, for hazards that act only while
// the player can see them. Tested every frame against the game's camera.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts {
class Camera;
}

namespace ts::game {

class IsVisibleByCam : public Component {
public:
    bool isVisible = false;
    Ref<Camera> cam;     // the camera that follows the doll; found when this starts
    Ref<GameObject> go;  // the object to test; it needs a collider

    void start() override;
    void update() override;
};

}  // namespace ts::game
