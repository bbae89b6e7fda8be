#pragma once
// SpriteRenderer: draws a picture on its object. Its world size is the picture's
// pixels / pixelsPerUnit, times the transform's scale; it turns with the
// transform. The pivot (0..1 across the picture, (0.5, 0.5) the centre, y up) sits
// on the object's position.
#include <string>

#include "engine/core/math.h"
#include "engine/render/color.h"
#include "engine/render/renderable.h"

namespace ts {

struct Picture;

class SpriteRenderer : public Renderable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string pictureName) : pictureName_(std::move(pictureName)) {}

    Color color = Color::white();  // multiplies the picture
    bool flipX = false;            // mirrored left–right
    bool flipY = false;            // mirrored top–bottom
    Vec2 pivot{0.5f, 0.5f};

    // The named picture from Pictures, looked up (and rasterised) on first use.
    void setPicture(std::string name);
    // A picture of one's own; it must outlive this sprite.
    void setPicture(const Picture* picture);
    const std::string& pictureName() const { return pictureName_; }
    const Picture* picture() const;

    // World size before the transform's scale, in units; zero without a picture.
    Vec2 size() const;
    Bounds bounds() const override;
    void draw(RenderDevice& device, const CameraView& view) override;

private:
    // The four corners in world space: top-left, top-right, bottom-right, bottom-left.
    bool corners(Vec2 out[4]) const;

    std::string pictureName_;
    mutable const Picture* picture_ = nullptr;
    mutable bool looked_ = false;  // the name was looked up (once, so a missing name logs once)
};

}  // namespace ts
