/*
 * Keeps the lists of cameras, renderables and overlays and draws them as a frame. render() and
 * capture() both begin a frame on a device, pass it to drawAll() and end it, so screen and images
 * share one path; renderCamera() goes straight to drawCamera(). Cameras and renderables hold their
 * own list index, which addTo() and removeFrom() keep in step with the vectors. The pointers
 * aren't owned, so an object has to leave its list before it dies.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"

namespace ts {

Renderer::Renderer(World& world) : world_(world) {}

Renderer::~Renderer() {
    // Components outliving the renderer (never, in a world's teardown) must not point back.
    for (Camera* c : cameras_)
        c->registryIndex_ = -1;
    for (Renderable* r : renderables_)
        r->registryIndex_ = -1;
}

void Renderer::setDevice(std::unique_ptr<RenderDevice> device) {
    device_ = std::move(device);
}

int Renderer::addOverlay(int order, Overlay overlay) {
    const int handle = nextHandle_++;
    // Kept sorted by order; equal orders draw in the order they were added.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int o, const OverlayEntry& e) { return o < e.order; });
    // upper_bound finds the first greater order: adding 5 to orders 0, 5, 10 inserts at index 2,
    // after the existing 5.
    overlays_.insert(at, OverlayEntry{handle, order, std::move(overlay)});
    return handle;
}

void Renderer::removeOverlay(int handle) {
    std::erase_if(overlays_, [handle](const OverlayEntry& e) { return e.handle == handle; });
}

template <class T>
void Renderer::addTo(std::vector<T*>& list, T& item) {
    // A non-negative index means already listed, so a second add can't enter the item twice.
    if (item.registryIndex_ >= 0)
        return;
    item.registryIndex_ = static_cast<int>(list.size());
    list.push_back(&item);
}

// Swap-and-pop; the moved item learns its new place.
template <class T>
void Renderer::removeFrom(std::vector<T*>& list, T& item) {
    if (item.registryIndex_ < 0)
        return;
    const auto i = static_cast<size_t>(item.registryIndex_);
    list[i] = list.back();
    // Removing index 1 of 4 moves the item at 3 into slot 1. When the item is itself the last,
    // this writes to the item, so its -1 has to come afterwards.
    list[i]->registryIndex_ = item.registryIndex_;
    list.pop_back();
    item.registryIndex_ = -1;
}

void Renderer::add(Camera& camera) {
    addTo(cameras_, camera);
}
void Renderer::remove(Camera& camera) {
    removeFrom(cameras_, camera);
}
void Renderer::add(Renderable& renderable) {
    addTo(renderables_, renderable);
}
void Renderer::remove(Renderable& renderable) {
    removeFrom(renderables_, renderable);
}

void Renderer::drawCamera(Camera& camera, RenderDevice& device) {
    const CameraView view =
        camera.view({static_cast<float>(device.width()), static_cast<float>(device.height())});
    device.setClip(std::nullopt);
    if (camera.clearFlags == Camera::ClearFlags::SolidColor)
        device.clear(camera.backgroundColor);

    struct Item {
        Renderable* renderable;
        int order;
        float z;
        std::uint64_t created;
    };
    std::vector<Item> items;
    items.reserve(renderables_.size());
    const Bounds seen = view.worldBounds();
    for (Renderable* r : renderables_) {
        // An object being destroyed is gone from the frame it was destroyed in.
        if (r->gameObject().destroying())
            continue;
        if (!(camera.cullingMask & Layers::bit(r->gameObject().layer())))
            continue;
        if (!r->bounds().intersects(seen))
            continue;
        items.push_back({r, r->sortingOrder, r->transform().position().z, r->creationOrder()});
    }
    // With orders 0, 0, 1 and z 2, 5, 9, the drawing sequence is z 5, 2, 9: order outranks depth.
    // Creation numbers settle full ties, as std::sort alone gives equal items no fixed order.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order)
            return a.order < b.order;
        if (a.z != b.z)
            return a.z > b.z;  // farther first
        return a.created < b.created;
    });
    for (const Item& item : items)
        item.renderable->draw(device, view);
}

void Renderer::drawAll(RenderDevice& device) {
    // Sorts a copy, because reordering cameras_ itself would break the registryIndex_ each camera
    // holds. Equal depths keep their list order.
    std::vector<Camera*> order = cameras_;
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : order)
        drawCamera(*camera, device);
    device.setClip(std::nullopt);
    // By index over what was there when the pass began: an overlay may add or remove overlays.
    const std::vector<int> handles = [this] {
        std::vector<int> h;
        for (const OverlayEntry& e : overlays_)
            h.push_back(e.handle);
        return h;
    }();
    for (int handle : handles) {
        // Looked up afresh each time, as an earlier overlay may have shifted or removed entries;
        // one added during the pass waits for the next.
        auto it = std::find_if(overlays_.begin(), overlays_.end(),
                               [handle](const OverlayEntry& e) { return e.handle == handle; });
        if (it == overlays_.end() || !it->draw)
            continue;
        const Overlay draw = it->draw;  // the overlay may remove itself while it draws
        draw(device);
        device.setClip(std::nullopt);
    }
}

// One device serves captures of different sizes and is resized on each later use, so the returned
// pointer stays owned here and the former contents are lost.
RenderDevice* Renderer::offscreen(int width, int height) {
    if (!offscreen_) {
        offscreen_ = RenderDevice::createOffscreen(width, height);
    } else {
        offscreen_->resize(width, height);
    }
    return offscreen_.get();
}

Image Renderer::capture(int width, int height) {
    RenderDevice* d = offscreen(width, height);
    if (!d)
        return {};
    d->beginFrame(Color::black());
    drawAll(*d);
    d->endFrame();
    return d->readPixels();
}

Vec2 Renderer::screenSize() const {
    if (device_)
        return {static_cast<float>(device_->width()), static_cast<float>(device_->height())};
    return {1280, 720};
}

Image Renderer::captureScreen() {
    const Vec2 size = screenSize();
    return capture(static_cast<int>(size.x), static_cast<int>(size.y));
}

Image Renderer::renderCamera(Camera& camera, int width, int height) {
    RenderDevice* d = offscreen(width, height);
    if (!d)
        return {};
    // Starts from Color::clear() where capture() uses black, which shows wherever a camera without
    // the SolidColor flag draws nothing.
    d->beginFrame(Color::clear());
    drawCamera(camera, *d);
    d->endFrame();
    return d->readPixels();
}

void Renderer::render() {
    if (!device_)
        return;  // headless: nothing to show
    device_->beginFrame(Color::black());
    drawAll(*device_);
    device_->endFrame();
}

}  // namespace ts
