/*
 * Reads the pointer once per frame and settles what a press means for the editor components that
 * ask. The first frame() call in a frame runs read and, on a press, resolvePress, which tries in
 * order: nothing hit, so deselect; an object that overlaps the doll; an interface or handle name,
 * so leave the grab alone; otherwise the picked object. The outcome stays in current_, which later
 * calls return until the frame count moves on. Handles test the same hit list through handleHit.
 */
#include "game/editor/editor_pointer.h"

#include <array>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/widget.h"
#include "game/camera/view_ray.h"
#include "game/editor/check_collision.h"
#include "game/editor/check_collison_doll.h"
#include "game/editor/drag_object_move.h"
#include "game/editor/game_editor_controller.h"

namespace ts::game {
namespace {

// Parts of names that belong to the interface or to a handle: a press on one of them is not a
// press on an object. The doll's list is the same without the bonus-item panel.
constexpr std::array<std::string_view, 13> kInterfaceNames = {
    "Item",          "Stickman",     "Button_Tab", "Button_Realize", "Button_Delete", "Button_Duplicate",
    "Button_Rotate", "PanelMapname", "PanelName",  "Scale",          "Rotate",        "PanelBonusItem",
    "Zoom_Camera"};

bool contains(const std::string& name, std::string_view part) {
    return name.find(part) != std::string::npos;
}

}  // namespace

// Matches any part of the name, case included: "Button_Rotate_2" and "ScaleLeft" count, "item"
// does not. A placed object whose name happens to contain one of the words is therefore treated as
// interface.
bool EditorPointer::interfaceName(const std::string& name, bool forDoll) {
    for (std::string_view part : kInterfaceNames) {
        if (forDoll && part == "PanelBonusItem")
            continue;
        if (contains(name, part))
            return true;
    }
    return false;
}

// Both words must be in the same collider's name. Hits are filled only on a press, so in other
// phases the answer is false. Since these are substring tests, a handle named "Rotate1" also
// answers for a collider named "Rotate10".
bool EditorPointer::handleHit(const Frame& f, const std::string& kindWord, const std::string& ownName) {
    for (const Ref<Collider>& c : f.hits) {
        const Collider* hit = c.get();
        if (hit && contains(hit->gameObject().name(), kindWord) &&
            contains(hit->gameObject().name(), ownName))
            return true;
    }
    return false;
}

int EditorPointer::pickIndex(const std::vector<Collider*>& hits, const Vec3& pointer) {
    if (hits.empty())
        return -1;
    // Each hit is held against the first hit's distance, not against the nearest found so far.
    const float d0 = (hits.front()->gameObject().transform().position() - pointer).magnitude();
    // Distances 2, 1, 1.5 and 3 pick index 2: both 1 and 1.5 are within the first hit's 2, and the
    // later one wins.
    int pick = 0;
    for (int i = 1; i < static_cast<int>(hits.size()); ++i) {
        if ((hits[static_cast<size_t>(i)]->gameObject().transform().position() - pointer).magnitude() <= d0)
            pick = i;
    }
    return pick;
}

const EditorPointer::Frame& EditorPointer::frame() {
    if (frame_ != world_.time().frameCount()) {
        // Stored before the press is resolved: a mover's StartDrag calls frame() again, and must
        // get current_ back instead of resolving the same press a second time.
        frame_ = world_.time().frameCount();
        read();
        if (current_.phase == PointerPhase::Press)
            resolvePress();
    }
    return current_;
}

void EditorPointer::read() {
    const Input& input = world_.system<Input>();
    // With no touch, or with several, this is null and only the mouse button can give a phase.
    const Touch* one = input.touchCount() == 1 ? &input.getTouch(0) : nullptr;
    Frame f;
    if ((one && one->phase == TouchPhase::Began) || input.getMouseButtonDown(0))
        f.phase = PointerPhase::Press;
    else if ((one && one->phase == TouchPhase::Moved) || input.getMouseButton(0))
        f.phase = PointerPhase::Hold;
    else if ((one && one->phase == TouchPhase::Ended) || input.getMouseButtonUp(0))
        f.phase = PointerPhase::Release;
    if (const Camera* cam = Camera::main(world_)) {
        const Vec2 m = input.mousePosition();
        f.mousePoint = cam->screenToWorldPoint({m.x, m.y, 0});
        if (one) {
            const Vec3 p = cam->screenToWorldPoint({one->position.x, one->position.y, 0});
            f.point = {p.x, p.y, -10};
        } else {
            f.point = f.mousePoint;
        }
    }
    f.grabbed = current_.grabbed;  // a press that stops early keeps the last grab
    current_ = std::move(f);
}

void EditorPointer::resolvePress() {
    Frame& f = current_;
    // Editor objects turn only about z, so every caster's forward axis is the view axis.
    const std::vector<Collider*> hits = viewRayAll(world_, f.point, {0, 0, 1});
    for (Collider* c : hits)
        f.hits.emplace_back(c);
    UiPointer& ui = world_.system<UiPointer>();
    ui.process();  // once a frame, whoever asks first
    const bool onUi = ui.pressStartedOnUi();
    f.onInterface = f.onInterfaceDoll = onUi;
    // One matching name anywhere in the stack is enough, even when it lies behind the object in
    // front.
    for (Collider* c : hits) {
        f.onInterface = f.onInterface || interfaceName(c->gameObject().name(), false);
        f.onInterfaceDoll = f.onInterfaceDoll || interfaceName(c->gameObject().name(), true);
    }
    GameEditorController* controller = GameEditorController::instate();

    if (hits.empty()) {
        f.grabbed = nullptr;
        if (controller) {
            controller->DisableMask(-1);
            controller->ActiveBtn(false);
            controller->ActiveBtnRotate(false);
        }
        return;
    }

    // A press through the doll goes to an object under it, the selected one first.
    CheckCollisonDoll* doll = nullptr;
    for (Collider* c : hits) {
        if ((doll = c->gameObject().getComponentInParent<CheckCollisonDoll>()))
            break;
    }
    if (doll && hits.size() > 1 && !f.onInterfaceDoll) {
        const std::string& dollName = doll->gameObject().name();
        CheckCollision* selected = nullptr;
        CheckCollision* first = nullptr;
        for (Collider* c : hits) {
            // The doll's own colliders are told apart by name, so its parts must carry the doll's
            // name to be passed over here.
            if (contains(c->gameObject().name(), dollName))
                continue;
            CheckCollision* tracker = c->gameObject().getComponentInParent<CheckCollision>();
            if (!tracker)
                continue;
            if (!first)
                first = tracker;
            if (!selected && tracker->isSelect)
                selected = tracker;
        }
        // If nothing else under the pointer has a tracker, this is null and the press goes on to
        // the ordinary pick below.
        if (CheckCollision* chosen = selected ? selected : first) {
            doll->objectCollision = chosen;
            // Set before StartDragObject, so a frame() call made during the grab already sees the
            // tracker.
            f.grabbed = chosen;
            if (controller)
                controller->ActiveBtn(true);
            chosen->StartDragObject();
            setEditorCameraInput(false);
            return;
        }
    }

    // Here grabbed still holds the tracker of an earlier press, carried over by read.
    if (f.onInterface)
        return;
    Collider* picked = hits[static_cast<size_t>(pickIndex(hits, f.point))];
    if (controller) {
        if (contains(picked->gameObject().name(), "Doll")) {
            controller->ActiveBtn(false);
            controller->ActiveBtnRotate(false);
        } else {
            controller->ActiveBtn(true);
        }
    }
    CheckCollision* tracker = picked->gameObject().getComponentInParent<CheckCollision>();
    // With no tracker above the collider this clears the grab, so the movers that copy it have
    // nothing to end on release.
    f.grabbed = tracker;
    if (tracker)
        tracker->StartDrag();
}

}  // namespace ts::game
