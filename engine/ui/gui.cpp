/*
 * Answers button calls at once and draws them later in the frame. button() queues an item and
 * works out the click from the current mouse state; the overlay added by the constructor draws the
 * queue, and frameEnd() empties it, so a button shows only in frames that ask for it. All buttons
 * share one press point, as none has state of its own.
 */
#include "engine/ui/gui.h"

#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"

namespace ts {

Gui::Gui(World& world) : world_(world) {
    // Above every canvas.
    overlay_ =
        world.system<Renderer>().addOverlay(Canvas::kOverlayOrder + 100000, [this](RenderDevice& device) {
            const Vec2 size{static_cast<float>(device.width()), static_cast<float>(device.height())};
            const Canvas::Letterbox box = Canvas::letterbox(size);
            for (const Item& item : items_) {
                const Vec2 a = item.rect.center() - Vec2{item.rect.w, item.rect.h} * 0.5f;
                const Vec2 p = a * box.scale + box.offset;
                const float w = item.rect.w * box.scale, h = item.rect.h * box.scale;
                device.fillRect(
                    p.x, p.y, w, h,
                    item.pressed ? Color(0.18f, 0.2f, 0.25f, 0.95f) : Color(0.28f, 0.3f, 0.36f, 0.9f));
                TextStyle style;
                style.size = 32 * box.scale;
                style.align = TextAlign::Center;
                if (const Picture* text = device.textPicture(item.text, style)) {
                    const float tw = static_cast<float>(text->width()),
                                th = static_cast<float>(text->height());
                    const Vec2 o{p.x + (w - tw) * 0.5f, p.y + (h - th) * 0.5f};
                    device.drawQuad(text, o, {o.x + tw, o.y}, {o.x + tw, o.y + th}, {o.x, o.y + th},
                                    Color::white());
                }
            }
        });
}

// The overlay's callback holds a bare `this`, so it must not outlive this object.
Gui::~Gui() {
    if (Renderer* r = world_.findSystem<Renderer>())
        r->removeOverlay(overlay_);
}

bool Gui::button(const UiRect& rect, const std::string& text) {
    const Input& input = world_.system<Input>();
    const Vec2 at = Canvas::screenToCanvas(input.mousePosition(), input.screenSize());
    if (input.getMouseButtonDown(0)) {
        pressing_ = true;
        pressAt_ = at;
    }
    // Tested against where the press began, so a press dragged from one button onto another clicks
    // neither.
    const bool pressedHere = pressing_ && rect.contains(pressAt_);
    items_.push_back({rect, text, pressedHere && input.getMouseButton(0)});
    return input.getMouseButtonUp(0) && pressedHere && rect.contains(at);
}

void Gui::frameEnd() {
    items_.clear();
    // Dropped here and not in button(): in the frame of the release, each button still has to see
    // the press.
    if (!world_.system<Input>().getMouseButton(0))
        pressing_ = false;
}

}  // namespace ts
