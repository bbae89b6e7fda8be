#pragma once
// Renderer: draws the world every frame (in the frame's render phase) through its
// RenderDevice: each active Camera in depth order draws the sprites, lines and
// particles it sees, then the overlays (the UI) draw on top. With no camera the
// frame is cleared to black before the overlays.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/render_device.h"
#include "engine/store/image.h"

namespace ts {

class Camera;
class Renderable;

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
    // The screen's size in pixels: the device's, or 1280×720 when there is none (headless).
    Vec2 screenSize() const;
    // The whole screen as it shows this frame, at its own size (headless: the software frame).
    Image captureScreen();
    // Draws everything into `device` (cameras, then overlays), without begin/end.
    void drawAll(RenderDevice& device);

    // What `camera` alone shows at w×h (Camera::renderToImage).
    Image renderCamera(Camera& camera, int width, int height);
    // Draws what `camera` sees into `device` at the device's size, background first.
    void drawCamera(Camera& camera, RenderDevice& device);

    // Live cameras and renderables, in no particular order.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderable*>& renderables() const { return renderables_; }

    void render() override;

private:
    friend class Camera;
    friend class Renderable;
    void add(Camera& camera);
    void remove(Camera& camera);
    void add(Renderable& renderable);
    void remove(Renderable& renderable);
    RenderDevice* offscreen(int width, int height);
    template <class T>
    static void addTo(std::vector<T*>& list, T& item);
    template <class T>
    static void removeFrom(std::vector<T*>& list, T& item);

    struct OverlayEntry {
        int handle;
        int order;
        Overlay draw;
    };
    World& world_;
    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<RenderDevice> offscreen_;  // for capture and renderToImage, kept between uses
    std::vector<OverlayEntry> overlays_;
    int nextHandle_ = 1;
    std::vector<Camera*> cameras_;
    std::vector<Renderable*> renderables_;
};

}  // namespace ts
