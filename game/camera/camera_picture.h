#pragma once
// CameraPicture: shows what a second camera sees inside a UI sprite — the run's
// mini-map, a demo seen through a window. Every few frames, while the sprite is
// shown, the camera draws into a named picture at the sprite's size and the sprite
// takes that picture. The camera itself should be disabled so that it never draws
// over the main view: a disabled camera still draws on request.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_sprite.h"

namespace ts {
class Camera;
}

namespace ts::game {

class CameraPicture : public Component {
public:
    Ref<Camera> cam;
    Ref<UISprite> view;
    std::string pictureName;  // the picture drawn into (one per view)
    int everyFrames = 3;      // how often it is drawn again

    // Draws the camera into the picture now and puts it on the sprite.
    void refresh(UISprite& sprite);

    void update() override;

protected:
    // The sprite drawn into: `view`, unless a subclass finds it elsewhere.
    virtual UISprite* target() const;

private:
    bool shown_ = false;  // the sprite was shown last frame
};

}  // namespace ts::game
