/*
 * On each update, target() picks the sprite and refresh renders the camera into the named picture
 * at that sprite's size. Subclasses redirect the output by overriding target() alone.
 */
#include "game/camera/camera_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/ui/ui_sprite.h"

namespace ts::game {

UISprite* CameraPicture::target() const {
    return view.get();
}

void CameraPicture::refresh(UISprite& sprite) {
    Camera* camera = cam.get();
    if (!camera || pictureName.empty())
        return;
    const Vec2 size = sprite.size();
    // Keeps the image at least one pixel each way when the sprite's size rounds to zero.
    const int w = std::max(1, static_cast<int>(std::lround(size.x)));
    const int h = std::max(1, static_cast<int>(std::lround(size.y)));
    Pictures::addImage(pictureName, camera->renderToImage(w, h));
    if (sprite.pictureName() != pictureName)
        sprite.setPictureName(pictureName);
}

void CameraPicture::update() {
    UISprite* sprite = target();
    if (!sprite || !sprite->gameObject().activeInHierarchy()) {
        shown_ = false;
        return;
    }
    // A view just shown is drawn at once, so it never opens on a stale picture.
    const std::uint64_t frame = world().time().frameCount();
    // With everyFrames 3, a view first shown on frame 4 draws then, and next on 6 and 9. Testing
    // for more than 1 first also avoids a modulo by zero.
    if (shown_ && everyFrames > 1 && frame % static_cast<std::uint64_t>(everyFrames) != 0)
        return;
    shown_ = true;
    refresh(*sprite);
}

}  // namespace ts::game
