#include "game/content/editor/editor_templates.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_canvas.h"
#include "engine/ui/tweens.h"
#include "game/content/editor/editor_kinds.h"
#include "game/editor/check_collision.h"
#include "game/editor/check_collison_doll.h"
#include "game/editor/drag_object_move.h"
#include "game/editor/drag_object_rotate.h"
#include "game/editor/drag_object_scale.h"
#include "game/editor/object_children.h"
#include "game/props/saw.h"

namespace ts::game {
namespace {

constexpr const char* kBox = "editor/box";
constexpr const char* kHandleRotatePicture = "editor/handle_rotate";
constexpr const char* kHandleScalePicture = "editor/handle_scale";
constexpr const char* kDollStick = "editor/doll_stick";

// How far a handle sits outside the outline, world units: even a thin body keeps its middle free
// for moving it, and a handle held still lies under the pointer, so it scales nothing.
constexpr float kHandleGap = kHandleRadius + 0.2f;

// Drawing order: the floor behind, then body, picture, mask, handles.
constexpr int kOrderBody = 10, kOrderArt = 11, kOrderMask = 12, kOrderHandle = 13;

void registerArt() {
    // One unit square: tinted and scaled, it is every box of the editor.
    Pictures::add(kBox, {100, 100, 100, 0, 0, 0, 0, [](VectorCanvas& c) { c.clear(Color::white()); }});
    const float px = kHandleRadius * 2 * 100;
    Pictures::add(kHandleRotatePicture,
                  {static_cast<int>(px), static_cast<int>(px), 100, 0, 0, 0, 0, [px](VectorCanvas& c) {
                       const Vec2 m{px / 2, px / 2};
                       c.fillCircle(m, px / 2, Color::hex(0x2f6fd6));
                       c.strokeCircle(m, px * 0.28f, px * 0.08f, Color::white());
                       const Vec2 head[] = {{m.x + px * 0.18f, m.y - px * 0.42f},
                                            {m.x + px * 0.42f, m.y - px * 0.28f},
                                            {m.x + px * 0.16f, m.y - px * 0.12f}};
                       c.fillPolygon(head, Color::white());
                   }});
    Pictures::add(
        kHandleScalePicture,
        {static_cast<int>(px), static_cast<int>(px), 100, 0, 0, 0, 0, [px](VectorCanvas& c) {
             c.fillRoundedRect(px * 0.08f, px * 0.08f, px * 0.84f, px * 0.84f, px * 0.18f,
                               Color::hex(0xe8a21f));
             c.strokeLine({px * 0.28f, px * 0.72f}, {px * 0.72f, px * 0.28f}, px * 0.1f, Color::white());
             const Vec2 tip[] = {{px * 0.78f, px * 0.22f}, {px * 0.5f, px * 0.26f}, {px * 0.74f, px * 0.5f}};
             c.fillPolygon(tip, Color::white());
         }});
    // A standing stick figure, 1 × 2.2 units, feet at the bottom.
    Pictures::add(kDollStick, {100, 220, 100, 0, 0, 0, 0, [](VectorCanvas& c) {
                                   const Color ink = Color::hex(0x26303a);
                                   c.fillCircle({50, 28}, 22, ink);
                                   c.strokeLine({50, 50}, {50, 140}, 12, ink);
                                   c.strokeLine({50, 70}, {14, 120}, 10, ink);
                                   c.strokeLine({50, 70}, {86, 120}, 10, ink);
                                   c.strokeLine({50, 140}, {22, 214}, 11, ink);
                                   c.strokeLine({50, 140}, {78, 214}, 11, ink);
                               }});
}

GameObject* child(GameObject& parent, const std::string& name, Vec3 at = {}) {
    GameObject* go = parent.world().createObject(name, &parent);
    go->transform().setLocalPosition(at);
    return go;
}

SpriteRenderer* sprite(GameObject& parent, const std::string& name, const std::string& picture, Vec2 size,
                       Color color, int order) {
    GameObject* go = child(parent, name);
    SpriteRenderer* s = go->addComponent<SpriteRenderer>(picture);
    s->color = color;
    s->sortingOrder = order;
    const Vec2 native = s->size();
    if (native.x > 0 && native.y > 0)
        go->transform().setLocalScale({size.x / native.x, size.y / native.y, 1});
    return s;
}

// What counts as an overlap: the shape a little inside its outline, so that objects may touch
// (a platform on its tower, a doll standing on a block) and only objects that run into each other
// show red and keep the map from being played.
Vec2 overlapVolume(Vec2 size) {
    constexpr float kInset = 0.15f;  // world units off each side, at most a quarter of the side
    return {std::max(size.x - 2 * kInset, size.x / 2), std::max(size.y - 2 * kInset, size.y / 2)};
}

// The body that carries an editor object's trigger: it ignores gravity and never turns by itself,
// and is a dynamic body only so that its trigger meets the other objects'.
void addStillBody(GameObject& root) {
    Rigidbody* body = root.addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setFreezeRotation(true);
}

// The movers and the tracker of one object, wired to each other.
struct Wiring {
    ObjectChildren* children;
    CheckCollision* tracker;
    DragObjectMove* move;
};
Wiring wire(GameObject& root, SpriteRenderer* mask) {
    Wiring w{root.addComponent<ObjectChildren>(), root.addComponent<CheckCollision>(),
             root.addComponent<DragObjectMove>()};
    w.children->parent = &root;
    w.children->objectMove = w.move;
    w.children->objectCollision = w.tracker;
    w.tracker->spriteMask = mask;
    w.tracker->objectMove = w.move;
    w.move->obj = &root;
    w.move->spriteMask = mask;
    w.move->objectChildren = w.children;
    mask->color = CheckCollision::kFreeColor;
    mask->setEnabled(false);
    return w;
}

// A handle: a grab circle on the handle layer with its picture.
GameObject* handle(GameObject& group, const std::string& name, const char* picture) {
    GameObject* go = child(group, name);
    go->setLayer(kEditorHandleLayer);
    go->addComponent<CircleCollider>(kHandleRadius)->setTrigger(true);
    sprite(*go, "Picture", picture, Vec2{kHandleRadius, kHandleRadius} * 2, Color::white(), kOrderHandle);
    return go;
}

void buildKind(GameObject& root, int n) {
    const EditorKind& k = editorKinds()[static_cast<size_t>(n)];
    root.setName(k.name);
    // Handles touch nothing: only the pointer finds them.
    Physics& physics = root.world().system<Physics>();
    // (Once per world: changing the matrix re-filters every contact.)
    if (!physics.getIgnoreLayerCollision(kEditorHandleLayer, kLayerDefault)) {
        for (int layer = 0; layer < 32; ++layer)
            physics.ignoreLayerCollision(kEditorHandleLayer, layer);
    }
    addStillBody(root);

    GameObject* pivot = child(root, "Pivot");
    GameObject* body = child(*pivot, k.name);
    body->addComponent<BoxCollider>(overlapVolume(k.size))->setTrigger(true);
    // The kind's picture; a tinted box stands in for a kind that has none.
    const Color tint = Color::hex(0x9aa7b4).withAlpha(0.85f);
    SpriteRenderer* art = nullptr;
    if (Pictures::contains(editorKindPicture(n)))
        art = sprite(*body, "Art", editorKindPicture(n), k.size, Color::white(), kOrderArt);
    else
        sprite(*body, "Shape", kBox, k.size, tint, kOrderBody);
    SpriteRenderer* mask = sprite(*body, "Mask", kBox, k.size, CheckCollision::kFreeColor, kOrderMask);

    const Wiring w = wire(root, mask);
    w.children->objectMap = k.objectMap;
    w.children->idObject = n;
    w.children->parentScale = pivot;
    w.children->childrenScale = body;
    w.children->sawRotateHs = k.sawRotate;
    w.children->quatRotateHs = k.quatRotate;

    const Vec2 h = k.size / 2;
    GameObject* corners = child(*body, "Corners");
    const Vec3 at[] = {{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
    for (size_t i = 0; i < 4; ++i)
        w.children->corner[i] = child(*corners, "Corner" + std::to_string(i + 1), at[i]);
    corners->setActive(false);
    w.move->corner = corners;

    if (n == kSawKind) {
        GameObject* blade = art ? &art->gameObject()
                                : &sprite(*body, "Blade", kBox, k.size * 0.5f, tint, kOrderArt)->gameObject();
        Saw* saw = body->addComponent<Saw>();
        saw->rotator = blade;
        saw->rotateSide = k.sawRotate;
        w.children->saw = saw;
    }
    if (n == kLoopKind) {
        GameObject* spinner =
            art ? &art->gameObject()
                : &sprite(*body, "Spin", kBox, {k.size.x, k.size.y * 0.5f}, tint, kOrderArt)->gameObject();
        TweenRotation* tween = spinner->addComponent<TweenRotation>(0.0f, 360.0f);
        tween->setDuration(2);
        tween->setStyle(TweenStyle::Loop);
        tween->setEnabled(false);
        w.children->quatRotate = tween;
    }

    // Handles, on the outline: rotate at the top edge's middle, scale at the top right corner
    // (a ground kind: at the middle of the end it grows along).
    const bool rotates = k.objectMap == ObjectMap::ONLY_ROTATE || k.objectMap == ObjectMap::BOTH_SCALE_ROTATE;
    const bool scales = k.objectMap == ObjectMap::ONLY_SCALE || k.objectMap == ObjectMap::BOTH_SCALE_ROTATE;
    GameObject* handles = child(root, "Handles");
    w.move->parentScaleRotate = handles;
    GameObject* rotateAnchor = child(*body, "RotateAnchor", {0, h.y, 0});
    GameObject* rotate = nullptr;
    if (rotates) {
        rotate = handle(*handles, "HandleRotate", kHandleRotatePicture);
        rotate->transform().setLocalPosition({0, h.y + kHandleGap, 0});
        DragObjectRotate* turn = rotate->addComponent<DragObjectRotate>();
        turn->obj = &root;
        turn->pivot = pivot;
        turn->objectMove = w.move;
    }
    if (scales) {
        const Vec3 anchorAt = !k.isGround  ? Vec3{h.x, h.y, 0}
                              : k.isScaleX ? Vec3{h.x, 0, 0}
                                           : Vec3{0, h.y, 0};
        GameObject* anchor = child(*body, "ScaleAnchor", anchorAt);
        const Vec2 out = !k.isGround  ? Vec2{kHandleGap, kHandleGap} * 0.75f
                         : k.isScaleX ? Vec2{kHandleGap, 0}
                                      : Vec2{0, kHandleGap};
        GameObject* grow = handle(*handles, "HandleScale", kHandleScalePicture);
        grow->transform().setLocalPosition(anchorAt + Vec3{out, 0});
        DragObjectScale* scale = grow->addComponent<DragObjectScale>();
        scale->maxScale = k.maxScale;
        scale->isGround = k.isGround;
        scale->isScaleX = k.isScaleX;
        scale->obj = body;
        scale->objParent = pivot;
        scale->objOriginal = body;
        scale->pivot = body;
        scale->boxMask = body;
        scale->objectMove = w.move;
        scale->pointScalePoint = {grow};
        scale->positionScaleGameObject = {anchor};
        scale->pointOffset = {Vec3{out, 0}};
        if (rotate) {
            scale->pointScalePoint.emplace_back(rotate);
            scale->positionScaleGameObject.emplace_back(rotateAnchor);
            scale->pointOffset.push_back({0, kHandleGap, 0});
        }
    }
    handles->setActive(false);
}

void buildDoll(GameObject& root, int d) {
    root.setName("Doll" + std::to_string(d));
    addStillBody(root);
    // The doll stands on its origin, as a run's doll stands on its start: the figure rises from it.
    const Vec2 size{1, 2.2f};
    const Vec3 middle{0, size.y / 2, 0};
    BoxCollider* trigger = root.addComponent<BoxCollider>(overlapVolume(size));
    trigger->setTrigger(true);
    trigger->setCenter({middle.x, middle.y});
    const std::string picture = Pictures::contains(editorDollPicture(d)) ? editorDollPicture(d) : kDollStick;
    sprite(root, "Figure", picture, size, Color::white(), kOrderArt)->transform().setLocalPosition(middle);
    SpriteRenderer* mask = sprite(root, "Mask", kBox, size, CheckCollision::kFreeColor, kOrderMask);
    mask->transform().setLocalPosition(middle);
    const Wiring w = wire(root, mask);
    w.children->idObjectInMap = 0;
    w.children->idObject = -1;
    root.addComponent<CheckCollisonDoll>();
}

}  // namespace

std::vector<std::string> editorItemTemplates() {
    std::vector<std::string> names;
    for (size_t n = 0; n < editorKinds().size(); ++n)
        names.push_back(editorTemplateName(static_cast<int>(n)));
    return names;
}

std::vector<std::string> editorDollTemplates() {
    std::vector<std::string> names;
    for (int d = 0; d < kEditorDollCount; ++d)
        names.push_back(editorDollTemplateName(d));
    return names;
}

void registerEditorTemplates() {
    static bool done = false;
    if (done)
        return;
    done = true;
    Layers::setName(kEditorHandleLayer, "EditorHandle");
    registerArt();
    for (size_t n = 0; n < editorKinds().size(); ++n) {
        const int kind = static_cast<int>(n);
        Templates::add(editorTemplateName(kind), [kind](GameObject& root) { buildKind(root, kind); });
    }
    for (int d = 0; d < kEditorDollCount; ++d)
        Templates::add(editorDollTemplateName(d), [d](GameObject& root) { buildDoll(root, d); });
}

}  // namespace ts::game
