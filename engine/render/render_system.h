#pragma once
// Renderer: draws the world every frame (in the frame's render phase) through its
// RenderDevice: each active Camera in depth order draws the sprites, lines and
// particles it sees, then the overlays (the UI) draw on top.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/render_device.h"
#include "engine/store/image.h"

namespace ts {

class Renderer : public System {
public:
    explicit Renderer(World& world);
    ~Renderer() override;

    // The device frames go to (the window's). Without one, frames are not drawn
    // (headless), but capture() still works.
    void setDevice(std::unique_ptr<RenderDevice> device);
    RenderDevice* device() const { return device_.get(); }

    // Something drawn after the cameras, in output pixels; lower `order` first.
    using Overlay = std::function<void(RenderDevice& device)>;
    int addOverlay(int order, Overlay overlay);
    void removeOverlay(int handle);

    // Draws the current frame at w×h into an offscreen image (screenshots, thumbnails).
    Image capture(int width, int height);
    // Draws everything into `device` (cameras, then overlays), without begin/end.
    void drawAll(RenderDevice& device);

    void render() override;

private:
    struct OverlayEntry {
        int handle;
        int order;
        Overlay draw;
    };
    World& world_;
    std::unique_ptr<RenderDevice> device_;
    std::vector<OverlayEntry> overlays_;
    int nextHandle_ = 1;
};

}  // namespace ts
