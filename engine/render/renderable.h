#pragma once
// Renderable: a component the cameras draw (sprites, lines, particles). While it
// is live (enabled, on an active object) the Renderer knows it; a camera draws it
// when the object's layer is in the camera's culling mask and its bounds are in
// view. Cameras draw in order of sortingOrder, then z (larger z is farther and
// drawn first), then creation.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/camera_view.h"

namespace ts {

class RenderDevice;

class Renderable : public Component {
public:
    ~Renderable() override;

    int sortingOrder = 0;  // higher draws later, on top

    // World box of what it draws, for culling; empty() when there is nothing to draw.
    virtual Bounds bounds() const = 0;
    // Draws itself through the view into the device.
    virtual void draw(RenderDevice& device, const CameraView& view) = 0;

    std::uint64_t creationOrder() const { return creationOrder_; }

    // Register with the Renderer; subclasses overriding these must call them.
    void onEnable() override;
    void onDisable() override;

protected:
    Renderable();

private:
    friend class Renderer;
    std::uint64_t creationOrder_;
    int registryIndex_ = -1;  // place in the Renderer's list while live
};

}  // namespace ts
