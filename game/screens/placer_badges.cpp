#include "game/screens/placer_badges.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_sprite.h"
#include "game/menu/item_pictures.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/run/level.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

// The face picture, pixels: the disk, then the tail under it down to its tip.
constexpr float kFaceWidth = 128, kFaceHeight = 150, kDiskRadius = 62;
// Canvas units per face pixel, and where the disk's centre sits in the face.
constexpr float kFaceScale = PlacerBadges::kDiameter / kFaceWidth;
constexpr float kDiskCentreY = kDiskRadius + 2;
// From the disk's centre down to the tail's tip, canvas units.
constexpr float kTipBelowCentre = (kFaceHeight - kDiskCentreY) * kFaceScale;
// The prop's picture is fitted inside a circle this far within the rim.
constexpr float kPictureRadius = PlacerBadges::kDiameter / 2 - 9;
// Space between the tail's tip and the top of the prop, canvas units.
constexpr float kGap = 4;

// The part of an image that is not see-through, pixels (x, y, w, h; rows top down).
UiRect opaquePart(const Image& im) {
    int left = im.width, top = im.height, right = -1, bottom = -1;
    for (int y = 0; y < im.height; ++y) {
        for (int x = 0; x < im.width; ++x) {
            if (im.rgba[(static_cast<size_t>(y) * im.width + x) * 4 + 3] < 8)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {0, 0, static_cast<float>(im.width), static_cast<float>(im.height)};
    return UiRect::fromEdges(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right + 1),
                             static_cast<float>(bottom + 1));
}

// The highest point the prop is drawn at, world units (its placer's height when it draws nothing).
float propTop(const GameObject& prop, float placerY) {
    float top = placerY;
    for (const SpriteRenderer* s : prop.getComponentsInChildren<SpriteRenderer>()) {
        const Bounds b = s->bounds();
        if (!b.empty())
            top = std::max(top, b.max.y);
    }
    return top;
}

bool overlaps(const UiRect& a, const UiRect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

}  // namespace

void registerPlacerBadgePicture() {
    if (Pictures::contains(kPlacerBadgePicture))
        return;
    Pictures::add(
        kPlacerBadgePicture,
        {static_cast<int>(kFaceWidth), static_cast<int>(kFaceHeight), 100, 0, 0, 0, 0, [](VectorCanvas& c) {
             const Vec2 centre{kFaceWidth / 2, kDiskCentreY};
             // A soft shadow, the tail, then the disk: rim, white ring and the stage.
             c.fillCircle(centre + Vec2{0, 3}, kDiskRadius, Paint(Color(0, 0, 0, 0.25f)));
             const Vec2 tail[] = {
                 {centre.x - 20, centre.y + 50}, {centre.x + 20, centre.y + 50}, {centre.x, kFaceHeight - 1}};
             c.fillPolygon(tail, Paint(ui::kOrange));
             c.fillCircle(centre, kDiskRadius - 1, Paint(ui::kOrange));
             c.fillCircle(centre, kDiskRadius - 7, Paint(Color::white()));
             c.fillCircle(centre, kDiskRadius - 11, Paint(ui::kStage));
         }});
}

Button* PlacerBadges::badge(size_t i) const {
    return i < badges_.size() ? badges_[i].button.get() : nullptr;
}

PropPlacer* PlacerBadges::placerOf(size_t i) const {
    return i < badges_.size() ? badges_[i].placer.get() : nullptr;
}

PlacerBadges::Badge& PlacerBadges::badgeFor(size_t i) {
    while (badges_.size() <= i) {
        World& w = world();
        registerPlacerBadgePicture();
        const std::string name = "placerBadge" + std::to_string(badges_.size());
        const Vec2 size{kDiameter, kFaceHeight * kFaceScale};
        Button* button =
            ui::faceButton(w, &gameObject(), name, {0, 0}, size, kPlacerBadgePicture, Color::white());
        UISprite* face = button->gameObject().getComponent<UISprite>();
        face->setType(UISprite::Type::Simple);
        face->setPivot({0.5f, kDiskCentreY / kFaceHeight});  // the object stands at the disk's centre
        UISprite* picture = ui::widget<UISprite>(w, &button->gameObject(), name + "Picture", {0, 0}, {0, 0});
        const size_t index = badges_.size();
        const Ref<PlacerBadges> self(this);
        button->onClick.subscribe([self, index] {
            if (PlacerBadges* b = self.get()) {
                if (PropPlacer* p = b->placerOf(index))
                    p->Choose();
            }
        });
        button->gameObject().setActive(false);
        badges_.push_back({button, picture, {}, {}, 0});
    }
    return badges_[i];
}

// The prop's picture, its drawn part fitted inside the disk and centred on it.
void PlacerBadges::showProp(Badge& b, int propId) {
    UISprite* sprite = b.picture.get();
    if (!sprite)
        return;
    std::string name = itemPictureName(SHOP_TYPE::PROP, propId);
    const GameFlowData* flow = GameFlowData::instance();
    const CatalogueEntry* entry = flow ? getPrefab(flow->propPoolPrefab, propId) : nullptr;
    if (entry && !Pictures::contains(name))
        name = ensureItemPicture(world(), SHOP_TYPE::PROP, *entry);
    const Picture* p = Pictures::contains(name) ? Pictures::find(name) : nullptr;
    if (name == b.pictureName && p && p->serial == b.pictureSerial)
        return;
    b.pictureName = name;
    b.pictureSerial = p ? p->serial : 0;
    sprite->setPictureName(name);
    sprite->gameObject().setActive(p != nullptr);
    if (!p || p->width() <= 0 || p->height() <= 0)
        return;
    const UiRect drawn = opaquePart(p->image);
    // The largest box of the drawn part's proportions inside the circle.
    const float diagonal = std::hypot(drawn.w, drawn.h);
    const float k = 2 * kPictureRadius / diagonal;
    sprite->setSize({static_cast<float>(p->width()) * k, static_cast<float>(p->height()) * k});
    const Vec2 off =
        drawn.center() - Vec2{static_cast<float>(p->width()), static_cast<float>(p->height())} * 0.5f;
    sprite->setLocalPosition(off * -k);
}

std::vector<UiRect> PlacerBadges::obstacles() const {
    std::vector<UiRect> rects;
    for (const Ref<GameObject>& root : keepClear) {
        const GameObject* r = root.get();
        if (!r || !r->activeInHierarchy())
            continue;
        for (const Widget* w : r->getComponentsInChildren<Widget>()) {
            if (w->gameObject().transform().isChildOf(gameObject()) || !w->visible())
                continue;
            const UiRect rect = w->canvasRect();
            if (!rect.empty())
                rects.push_back(rect.expanded(kClearance, kClearance, kClearance, kClearance));
        }
    }
    return rects;
}

UiRect PlacerBadges::keepOut(UiRect rect, std::span<const UiRect> obstacles, UiRect area) {
    const auto inside = [&](UiRect r) {
        r.x = std::clamp(r.x, area.left(), std::max(area.left(), area.right() - r.w));
        r.y = std::clamp(r.y, area.top(), std::max(area.top(), area.bottom() - r.h));
        return r;
    };
    rect = inside(rect);
    // A few rounds: a push out of one obstacle may land the badge on another.
    for (int round = 0; round < 8; ++round) {
        const UiRect* hit = nullptr;
        for (const UiRect& o : obstacles) {
            if (overlaps(rect, o)) {
                hit = &o;
                break;
            }
        }
        if (!hit)
            return rect;
        // The four ways out, the shortest that stays inside the area first.
        const Vec2 moves[] = {{hit->left() - rect.right(), 0},
                              {hit->right() - rect.left(), 0},
                              {0, hit->top() - rect.bottom()},
                              {0, hit->bottom() - rect.top()}};
        float best = std::numeric_limits<float>::max();
        UiRect next = rect;
        for (const Vec2 m : moves) {
            const UiRect moved{rect.x + m.x, rect.y + m.y, rect.w, rect.h};
            const bool fits = inside(moved) == moved;
            const float cost = std::fabs(m.x) + std::fabs(m.y) + (fits ? 0 : 1e6f);
            if (cost < best) {
                best = cost;
                next = inside(moved);
            }
        }
        rect = next;
    }
    return rect;
}

void PlacerBadges::hide(size_t i) {
    if (i >= badges_.size())
        return;
    badges_[i].placer.reset();
    if (Button* b = badges_[i].button.get())
        b->gameObject().setActive(false);
}

void PlacerBadges::lateUpdate() {
    if (!gc)
        gc = GameController::instance();
    const GameController* controller = gc.get();
    const Level* level = controller ? controller->currentLevel.get() : nullptr;
    Camera* camera = Camera::main(world());
    const bool propView = level && camera && controller->State() == GAMESTATE::PREGAME_PROPS;
    const size_t placers = level ? level->placers.size() : 0;
    std::vector<UiRect> keep;
    bool measured = false;
    for (size_t i = 0; i < std::max(placers, badges_.size()); ++i) {
        PropPlacer* placer = i < placers ? level->placers[i].get() : nullptr;
        const InstantiateObject* prop = placer ? placer->currentProp.get() : nullptr;
        if (!propView || !prop) {
            hide(i);
            continue;
        }
        // Where the placer's prop shows on the canvas; while the camera is still on its way
        // and the placer is out of the picture, so is its badge.
        const Vec2 output = camera->outputSize();
        const Vec3 at = placer->transform().position();
        const Vec2 foot = Canvas::screenToCanvas(camera->worldToScreenPoint(at, output).xy(), output);
        if (!UiRect::fromEdges(0, 0, Canvas::kWidth, Canvas::kHeight).contains(foot)) {
            hide(i);
            continue;
        }
        Badge& b = badgeFor(i);
        b.placer = placer;
        showProp(b, prop->id);
        // The badge's tail points at the top of the prop.
        const Vec3 top = camera->worldToScreenPoint({at.x, propTop(prop->gameObject(), at.y), at.z}, output);
        const Vec2 tip = Canvas::screenToCanvas(top.xy(), output);
        Button* button = b.button.get();
        UISprite* face = button->gameObject().getComponent<UISprite>();
        const UiRect local = face->localRect();
        const Vec2 centre{tip.x, tip.y - kGap - kTipBelowCentre};
        if (!measured) {
            keep = obstacles();
            measured = true;
        }
        const UiRect placed = keepOut({centre.x + local.x, centre.y + local.y, local.w, local.h}, keep,
                                      UiRect::fromEdges(kClearance, kClearance, Canvas::kWidth - kClearance,
                                                        Canvas::kHeight - kClearance));
        face->setLocalPosition({placed.x - local.x, placed.y - local.y});
        button->gameObject().setActive(true);
    }
}

}  // namespace ts::game
