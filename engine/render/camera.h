#pragma once
// Camera: an orthographic view of the world. It looks down the z axis from its
// transform's position (cameras do not rotate); `orthographicSize` is half the
// view's height in world units, and the width follows the output's aspect.
//
// Screen points are pixels of the output with the origin at the bottom-left and
// y up (as Input reports the mouse), for an output size that defaults to the
// Renderer's device, or 1280×720 when there is none (headless). Their z is the
// distance in front of the camera (world z − camera z).
#include "engine/core/component.h"
#include "engine/physics/layers.h"
#include "engine/render/bounds.h"
#include "engine/render/camera_view.h"
#include "engine/render/color.h"
#include "engine/store/image.h"

namespace ts {

class World;

class Camera : public Component {
public:
    ~Camera() override;

    enum class ClearFlags {
        SolidColor,  // fills the output with backgroundColor before drawing
        Nothing,     // draws over what earlier cameras drew
    };

    float orthographicSize = 5;                    // world units, half the view height
    Color backgroundColor = Color::hex(0x30343c);  // alpha 0 gives a transparent image
    ClearFlags clearFlags = ClearFlags::SolidColor;
    float depth = 0;                     // cameras draw in increasing depth
    LayerMask cullingMask = kAllLayers;  // layers of the objects it draws

    // The first live camera tagged "MainCamera", else the live camera of least depth; nullptr if none.
    static Camera* main(World& world);

    // The size screen points refer to by default: the Renderer's device, or 1280×720.
    Vec2 outputSize() const;
    CameraView view(Vec2 outputSize) const;
    CameraView view() const { return view(outputSize()); }

    Vec3 worldToScreenPoint(const Vec3& world, Vec2 outputSize) const;
    Vec3 worldToScreenPoint(const Vec3& world) const { return worldToScreenPoint(world, outputSize()); }
    Vec3 screenToWorldPoint(const Vec3& screen, Vec2 outputSize) const;
    Vec3 screenToWorldPoint(const Vec3& screen) const { return screenToWorldPoint(screen, outputSize()); }

    // Whether a world box overlaps the view (touching counts).
    bool sees(const Bounds& box, Vec2 outputSize) const;
    bool sees(const Bounds& box) const { return sees(box, outputSize()); }

    // What this camera alone shows at width × height, as an image (its background
    // included): thumbnails and item icons.
    Image renderToImage(int width, int height);

    void onEnable() override;
    void onDisable() override;

private:
    friend class Renderer;
    int registryIndex_ = -1;
};

}  // namespace ts
