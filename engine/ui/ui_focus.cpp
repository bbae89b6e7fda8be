#include "engine/ui/ui_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/picture.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_skin.h"

namespace ts {
namespace {

struct FocusKeys {
    KeyCode tab = keyFromName("Tab");
    KeyCode leftShift = keyFromName("Left Shift"), rightShift = keyFromName("Right Shift");
    KeyCode up = keyFromName("Up"), down = keyFromName("Down");
    KeyCode left = keyFromName("Left"), right = keyFromName("Right");
    KeyCode enter = keyFromName("Return"), keypadEnter = keyFromName("Keypad Enter");
};
const FocusKeys& focusKeys() {
    static const FocusKeys k;
    return k;
}

// Frames between looks for a button while the focus shows on none.
constexpr std::uint64_t kLookEvery = 10;
// Above every canvas, below the development overlay.
constexpr int kRingOrder = Canvas::kOverlayOrder + 50000;

// A band between two rounded rects around `r` (output pixels): from `from` to `to` pixels
// outside its edges, with corners of `radius` grown by as much.
void roundedBand(RenderDevice& device, const UiRect& r, float radius, float from, float to, Color color) {
    constexpr int kArc = 8;  // segments a corner
    std::vector<Vertex> v;
    std::vector<int> idx;
    const float pi = 3.14159265f;
    // Corner centres, clockwise from the top-left, each with the angle its arc starts at.
    const float cr = std::min(radius, std::min(r.w, r.h) * 0.5f);
    const Vec2 centres[4] = {{r.left() + cr, r.top() + cr},
                             {r.right() - cr, r.top() + cr},
                             {r.right() - cr, r.bottom() - cr},
                             {r.left() + cr, r.bottom() - cr}};
    const float starts[4] = {pi, 1.5f * pi, 0, 0.5f * pi};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= kArc; ++i) {
            const float a = starts[c] + 0.5f * pi * static_cast<float>(i) / kArc;
            const Vec2 dir{std::cos(a), std::sin(a)};
            const Vec2 inner = centres[c] + dir * (cr + from);
            // Where two corners meet in one point (a disc, a square) the point comes once: a
            // triangle of no area draws nothing but may still rasterise as a stray line.
            if (!v.empty() && (inner - v[v.size() - 2].position).length() < 0.01f)
                continue;
            v.push_back({inner, color, {}});
            v.push_back({centres[c] + dir * (cr + to), color, {}});
        }
    }
    if ((v[0].position - v[v.size() - 2].position).length() < 0.01f)
        v.resize(v.size() - 2);
    const int n = static_cast<int>(v.size()) / 2;
    for (int i = 0; i < n; ++i) {
        const int a = 2 * i, b = 2 * ((i + 1) % n);
        idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    device.drawTriangles(nullptr, v, idx);
}

// The corner radius of a button's face, canvas units: round for a disc, the picture's own
// rounding for a sliced one, square for a plain rect.
float faceRadius(const Button& button, const UiRect& rect) {
    const UISprite* sprite = button.target();
    const float half = std::min(rect.w, rect.h) * 0.5f;
    if (!sprite)
        return 0;
    if (sprite->pictureName() == skin::kCircle || sprite->pictureName() == skin::kPill)
        return half;
    const Picture* picture = sprite->picture();
    if (picture && sprite->type() == UISprite::Type::Sliced && picture->borderTop > 0)
        return std::min(half,
                        std::min(picture->borderTop, picture->borderLeft) * sprite->borderScale() * 0.8f);
    // A square picture on a button is an icon, and the game's icons are round.
    if (picture && std::fabs(rect.w - rect.h) < 0.1f * std::max(rect.w, rect.h))
        return half;
    return 0;
}

}  // namespace

UiFocus::UiFocus(World& world) : world_(world) {
    world.system<Renderer>().addOverlay(kRingOrder, [this, alive = alive_](RenderDevice& device) {
        if (*alive)
            draw(device);
    });
}

UiFocus::~UiFocus() {
    // The world drops its systems together, the renderer perhaps first: the ring's overlay is
    // not looked up, only told that the focus has gone.
    *alive_ = false;
}

Button* UiFocus::focused() const {
    return shown_ ? focused_.get() : nullptr;
}

void UiFocus::hide() {
    shown_ = false;
    focused_.reset();
}

void UiFocus::setKeysTaken(const Component& owner, std::function<bool(KeyCode)> taken) {
    keysOwner_ = const_cast<Component*>(&owner);
    keysTaken_ = std::move(taken);
}

void UiFocus::clearKeysTaken(const Component& owner) {
    if (keysOwner_.get() == &owner) {
        keysOwner_.reset();
        keysTaken_ = nullptr;
    }
}

bool UiFocus::valid(const Button* button) const {
    return button && button->isEnabled() && world_.system<UiPointer>().reachable(*button);
}

std::vector<Button*> UiFocus::candidates() const {
    std::vector<Button*> all;
    for (Button* b : world_.findObjectsOfType<Button>()) {
        if (valid(b))
            all.push_back(b);
    }
    // Top to bottom; a button whose middle lies within half the height of the row's first
    // button joins that row; each row left to right.
    std::stable_sort(all.begin(), all.end(), [](const Button* a, const Button* b) {
        return a->canvasRect().center().y < b->canvasRect().center().y;
    });
    std::vector<Button*> out;
    for (size_t i = 0; i < all.size();) {
        const UiRect first = all[i]->canvasRect();
        size_t j = i + 1;
        while (j < all.size() && all[j]->canvasRect().center().y - first.center().y <= first.h * 0.5f)
            ++j;
        std::stable_sort(all.begin() + static_cast<std::ptrdiff_t>(i),
                         all.begin() + static_cast<std::ptrdiff_t>(j), [](const Button* a, const Button* b) {
                             return a->canvasRect().center().x < b->canvasRect().center().x;
                         });
        out.insert(out.end(), all.begin() + static_cast<std::ptrdiff_t>(i),
                   all.begin() + static_cast<std::ptrdiff_t>(j));
        i = j;
    }
    return out;
}

bool UiFocus::keyDown(const Input& input, KeyCode key) const {
    if (!input.getKeyDown(key))
        return false;
    return !(keysOwner_ && keysTaken_ && keysTaken_(key));
}

void UiFocus::process() {
    const std::uint64_t frame = world_.time().frameCount();
    if (frame == frame_)
        return;
    frame_ = frame;
    tookA_ = false;
    const Input* input = world_.findSystem<Input>();
    if (!input)
        return;
    UiPointer& pointer = world_.system<UiPointer>();

    // A held press goes on until A lets go.
    if (heldByA_) {
        if (!input->getPadButton(PadButton::A)) {
            if (pointer.keyHeld() == heldByA_.get())
                pointer.keyRelease();
            heldByA_.reset();
        }
        tookA_ = true;
        return;
    }

    bool touched = input->getMouseButtonDown(0);
    for (int i = 0; i < input->touchCount(); ++i)
        touched = touched || input->getTouch(i).phase == TouchPhase::Began;
    if (touched)
        hide();

    const FocusKeys& k = focusKeys();
    const bool keyboard = pointer.selected() == nullptr;  // a text field keeps its keys
    std::optional<Vec2> direction;
    int by = 0;
    if (keyboard && keyDown(*input, k.tab))
        by = input->getKey(k.leftShift) || input->getKey(k.rightShift) ? -1 : 1;
    const struct {
        KeyCode key;
        PadButton pad;
        Vec2 dir;
    } ways[] = {{k.up, PadButton::Up, {0, -1}},
                {k.down, PadButton::Down, {0, 1}},
                {k.left, PadButton::Left, {-1, 0}},
                {k.right, PadButton::Right, {1, 0}}};
    for (const auto& w : ways) {
        if (!direction && (input->padStep(w.pad) || (keyboard && keyDown(*input, w.key))))
            direction = w.dir;
    }

    if (shown_ && !valid(focused_.get()))
        focused_.reset();
    if (by != 0 || direction) {
        if (!shown_ || !focused_) {
            shown_ = true;
            const std::vector<Button*> all = candidates();
            focused_ = all.empty() ? nullptr : all.front();
            lastLook_ = frame;
        } else if (by != 0) {
            tab(by);
        } else {
            step(*direction);
        }
    } else if (shown_ && !focused_ && frame - lastLook_ >= kLookEvery) {
        // What it was on went: the first button of what is on top now.
        const std::vector<Button*> all = candidates();
        focused_ = all.empty() ? nullptr : all.front();
        lastLook_ = frame;
    }

    Button* target = focused();
    if (!target)
        return;
    if (input->getPadButtonDown(PadButton::A)) {
        tookA_ = true;
        if (pointer.keyPress(*target))
            heldByA_ = target;
    } else if (keyboard && (keyDown(*input, k.enter) || keyDown(*input, k.keypadEnter))) {
        pointer.keyTap(*target);
    }
}

void UiFocus::tab(int by) {
    const std::vector<Button*> all = candidates();
    if (all.empty())
        return;
    const auto at = std::find(all.begin(), all.end(), focused_.get());
    const int n = static_cast<int>(all.size());
    const int i = at == all.end() ? 0 : static_cast<int>(at - all.begin());
    focused_ = all[static_cast<size_t>(((i + by) % n + n) % n)];
}

void UiFocus::step(Vec2 d) {
    const Vec2 from = focused_->canvasRect().center();
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : candidates()) {
        if (b == focused_.get())
            continue;
        const Vec2 v = b->canvasRect().center() - from;
        const float ahead = v.x * d.x + v.y * d.y;
        if (ahead < 1)
            continue;
        const float aside = std::fabs(v.x * d.y - v.y * d.x);
        const float score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    if (best)
        focused_ = best;
}

void UiFocus::draw(RenderDevice& device) const {
    const Button* b = focused();
    if (!b || !b->visible())
        return;
    const Canvas::Letterbox box =
        Canvas::letterbox({static_cast<float>(device.width()), static_cast<float>(device.height())});
    const UiRect c = b->canvasRect();
    const UiRect out{c.x * box.scale + box.offset.x, c.y * box.scale + box.offset.y, c.w * box.scale,
                     c.h * box.scale};
    const float radius = faceRadius(*b, c) * box.scale;
    const float band = kRingGap + kRingPixels;
    roundedBand(device, out, radius, kRingGap - kRimPixels, band + kRimPixels,
                Color(0.06f, 0.06f, 0.1f, 0.9f));
    roundedBand(device, out, radius, kRingGap, band, Color(1.0f, 0.84f, 0.0f));
}

}  // namespace ts
