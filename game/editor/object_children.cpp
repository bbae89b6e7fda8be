/*
 * Turns one editor object into a saved map record and back, and passes selection, overlap and spin
 * requests to its parts. Restoring picks a setter by the record's manipulation kind, and that
 * setter writes only the parts this kind can change. Saving reads all the same parts back,
 * whatever the kind. Both directions must use the same space for each value: world position for
 * the root, local values for the rest. Parts are optional references, so each access checks for
 * null and either does nothing or gives a neutral value. The spin directions are kept in fields
 * beside the live saw and tween, because the record is filled from the fields.
 */
#include "game/editor/object_children.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/ui/tweens.h"
#include "game/editor/check_collision.h"
#include "game/editor/drag_object_move.h"
#include "game/props/saw.h"

namespace ts::game {
namespace {

// World space, to match posParent(), which reads the root's world position for the record. A part
// the template doesn't have is skipped, here and in the helpers below.
void setWorld(const Ref<GameObject>& part, const Vec3& p) {
    if (GameObject* go = part.get())
        go->transform().setPosition(p);
}
void setLocal(const Ref<GameObject>& part, const Vec3& p) {
    if (GameObject* go = part.get())
        go->transform().setLocalPosition(p);
}
void setEuler(const Ref<GameObject>& part, const Vec3& e) {
    if (GameObject* go = part.get())
        go->transform().setLocalEulerAngles(e);
}
// Goes through setBodyScale rather than straight to the transform, so that the colliders under the
// part are refreshed along with the new scale.
void setScale(const Ref<GameObject>& part, const Vec3& s) {
    if (GameObject* go = part.get())
        setBodyScale(*go, s);
}
// A missing part reads as the zero vector, which setLocal then ignores when the record is restored
// to an object that also lacks the part.
Vec3 localOf(const Ref<GameObject>& part) {
    const GameObject* go = part.get();
    return go ? go->transform().localPosition() : Vec3{};
}

}  // namespace

void setBodyScale(GameObject& body, const Vec3& scale) {
    body.transform().setLocalScale(scale);
    // Shapes are read relative to their body: a rescaled part rebuilds its colliders.
    for (Collider* c : body.getComponentsInChildren<Collider>())
        c->refresh();
}

// What each restore sets (a dash keeps the template's own value):
//
//   kind               root pos  root angles  pivot holder  points 1–4  points 5–6  body scale  spins
//   NONE_SCALE_ROTATE  yes       —            —             —           —           —           —
//   ONLY_SCALE         yes       —            yes           yes         —           yes         yes
//   ONLY_ROTATE        yes       yes          yes           —           yes         —           —
//   BOTH_SCALE_ROTATE  yes       yes          yes           yes         yes         yes         —
void ObjectChildren::SetTransformNoneScaleRotate(const Vec3& pos_parent) {
    setWorld(parent, pos_parent);
}

void ObjectChildren::SetTransformOnlyScale(const Vec3& pos_parent, const Vec3& pos_parent1, const Vec3& pos1,
                                           const Vec3& pos2, const Vec3& pos3, const Vec3& pos4,
                                           const Vec3& scale, int sawHs, int quatHs) {
    setWorld(parent, pos_parent);
    setLocal(parentScale, pos_parent1);
    const Vec3 points[] = {pos1, pos2, pos3, pos4};
    for (size_t i = 0; i < 4; ++i)
        setLocal(child[i], points[i]);
    setScale(childrenScale, scale);
    // The spins last, so the restored directions are the ones that show.
    sawRotateHs = sawHs;
    // The field has to be set as well as the tween: start() applies quatRotateHs again and would
    // otherwise undo the restored direction.
    quatRotateHs = quatHs;
    SetRotateSaw(sawRotateHs);
    SetRotateQuat(quatRotateHs);
}

void ObjectChildren::SetTranformOnlyRotate(const Vec3& pos_parent, const Vec3& rotate_parent,
                                           const Vec3& pos_parent1, const Vec3& pos5, const Vec3& pos6) {
    setWorld(parent, pos_parent);
    setEuler(parent, rotate_parent);
    setLocal(parentScale, pos_parent1);
    setLocal(child[4], pos5);
    setLocal(child[5], pos6);
}

void ObjectChildren::SetTransformBothScaleRotate(const Vec3& pos_parent, const Vec3& rotate_parent,
                                                 const Vec3& pos_parent1, const Vec3& pos1, const Vec3& pos2,
                                                 const Vec3& pos3, const Vec3& pos4, const Vec3& pos5,
                                                 const Vec3& pos6, const Vec3& scale) {
    // The rotate-only restore covers the root, the pivot holder and points 5 and 6; only the four
    // scale points and the body scale remain to be set here.
    SetTranformOnlyRotate(pos_parent, rotate_parent, pos_parent1, pos5, pos6);
    const Vec3 points[] = {pos1, pos2, pos3, pos4};
    for (size_t i = 0; i < 4; ++i)
        setLocal(child[i], points[i]);
    setScale(childrenScale, scale);
}

// Saved points count from zero, so c[0] to c[3] are points 1 to 4 and c[4] and c[5] are points 5
// and 6. There is no default case: a record with any other kind value leaves the object as its
// template made it.
void ObjectChildren::Restore(const ObjectMapInfo& r) {
    const auto& c = r.posChild;
    switch (r.objectmap) {
        case ObjectMap::NONE_SCALE_ROTATE:
            SetTransformNoneScaleRotate(r.posObject);
            break;
        case ObjectMap::ONLY_SCALE:
            SetTransformOnlyScale(r.posObject, r.posParent, c[0], c[1], c[2], c[3], r.scaleObject,
                                  r.sawRotate, r.quatRotate);
            break;
        case ObjectMap::ONLY_ROTATE:
            SetTranformOnlyRotate(r.posObject, r.rotObject, r.posParent, c[4], c[5]);
            break;
        case ObjectMap::BOTH_SCALE_ROTATE:
            SetTransformBothScaleRotate(r.posObject, r.rotObject, r.posParent, c[0], c[1], c[2], c[3], c[4],
                                        c[5], r.scaleObject);
            break;
    }
}

Vec3 ObjectChildren::posParent() const {
    const GameObject* go = parent.get();
    return go ? go->transform().position() : Vec3{};
}
Vec3 ObjectChildren::rotateParent() const {
    const GameObject* go = parent.get();
    return go ? go->transform().localEulerAngles() : Vec3{};
}
Vec3 ObjectChildren::posParentScale() const {
    return localOf(parentScale);
}
// Points are numbered from 1, as in the setters' parameters: n = 5 reads child[4]. A number
// outside 1 to 6 gives the zero vector instead of indexing past the array.
Vec3 ObjectChildren::posChild(int n) const {
    return n >= 1 && n <= 6 ? localOf(child[static_cast<size_t>(n - 1)]) : Vec3{};
}
// The fallback is one, not zero, so that an object without a scalable body records a neutral
// scale.
Vec3 ObjectChildren::scaleObject() const {
    const GameObject* go = childrenScale.get();
    return go ? go->transform().localScale() : Vec3::one();
}

namespace {
// Min or max of x or y over the corner markers' world positions.
float cornerExtent(const ObjectChildren& o, bool y, bool max) {
    // Tells "no marker yet" apart from a real extent of 0, so the starting value of v never takes
    // part in the comparison.
    bool any = false;
    float v = 0;
    for (const Ref<GameObject>& c : o.corner) {
        const GameObject* go = c.get();
        if (!go)
            continue;
        const Vec3 p = go->transform().position();
        const float a = y ? p.y : p.x;
        // The first marker found sets the value and later ones only widen it: for a minimum over x
        // = 2, -1, 3, v goes 2, -1, -1.
        v = !any ? a : (max ? std::max(v, a) : std::min(v, a));
        any = true;
    }
    // Without markers the object counts as a single point at its root, so its minimum and maximum
    // are equal.
    if (!any) {
        const Vec3 p = o.posParent();
        return y ? p.y : p.x;
    }
    return v;
}
}  // namespace

float ObjectChildren::boundXmin() const {
    return cornerExtent(*this, false, false);
}
float ObjectChildren::boundXmax() const {
    return cornerExtent(*this, false, true);
}
float ObjectChildren::boundYmin() const {
    return cornerExtent(*this, true, false);
}
float ObjectChildren::boundYmax() const {
    return cornerExtent(*this, true, true);
}

void ObjectChildren::ActiveMask() {
    if (DragObjectMove* move = objectMove.get()) {
        move->SetSpriteMask(true);
        move->SetScaleRotateObject(true);
        move->SetCorner(true);
    }
}

// Undoes ActiveMask except for the sprite mask, which follows the overlap state. An object without
// a collision tracker counts as not overlapping, so its mask goes off.
void ObjectChildren::DisableMask() {
    if (DragObjectMove* move = objectMove.get()) {
        // An overlapping object stays red when deselected.
        move->SetSpriteMask(GetFlagCollision());
        move->SetScaleRotateObject(false);
        move->SetCorner(false);
    }
}

void ObjectChildren::DisableSelect() {
    if (CheckCollision* tracker = objectCollision.get())
        tracker->isSelect = false;
}

void ObjectChildren::ActiveScaleRotateObject() {
    if (DragObjectMove* move = objectMove.get())
        move->SetScaleRotateObject(true);
}

bool ObjectChildren::GetFlagCollision() const {
    const CheckCollision* tracker = objectCollision.get();
    return tracker && tracker->isStillCollison();
}

// Subscribes to the mover's OnClickObject, while EventClickObject uses OnClick. A handle must go
// back to the overload of the same name, since each unsubscribes from its own event. The result is
// 0 when nothing was subscribed, either because there is no mover or because assgin is false.
ObjectChildren::ClickHandle ObjectChildren::EventOnclick(std::function<void(std::int32_t)> action,
                                                         bool assgin) {
    DragObjectMove* move = objectMove.get();
    return move && assgin ? move->OnClickObject.subscribe(std::move(action)) : 0;
}
void ObjectChildren::EventOnclick(ClickHandle handle) {
    if (DragObjectMove* move = objectMove.get())
        move->OnClickObject.unsubscribe(handle);
}
ObjectChildren::ClickHandle ObjectChildren::EventClickObject(std::function<void(std::int32_t)> action,
                                                             bool assgin) {
    DragObjectMove* move = objectMove.get();
    return move && assgin ? move->OnClick.subscribe(std::move(action)) : 0;
}
void ObjectChildren::EventClickObject(ClickHandle handle) {
    if (DragObjectMove* move = objectMove.get())
        move->OnClick.unsubscribe(handle);
}

// Changes the live saw only; sawRotateHs, the value that gets saved, is left to the caller.
void ObjectChildren::SetRotateSaw(int side) {
    if (Saw* s = saw.get())
        s->rotateSide = side;
}

void ObjectChildren::RotateSaw() {
    if (Saw* s = saw.get()) {
        s->rotateSide = -s->rotateSide;
        // Copies the new direction into the saved field, so a flip from 1 to -1 is still there
        // after saving and reopening. Without a saw the field keeps its value.
        sawRotateHs = s->rotateSide;
    }
}

void ObjectChildren::SetRotateQuat(int side) {
    TweenRotation* tween = quatRotate.get();
    if (!tween)
        return;
    tween->setEnabled(true);
    tween->setStyle(TweenStyle::Loop);
    // Side 1 turns from 0 to 360 degrees, and every other value from 360 to 0. Either way the ends
    // are a full turn apart, so the loop restarts at the same orientation.
    tween->setFrom(side == 1 ? 0.0f : 360.0f);
    tween->setTo(side == 1 ? 360.0f : 0.0f);
}

void ObjectChildren::RotateQuat() {
    if (TweenRotation* tween = quatRotate.get()) {
        // Swapping the ends reverses the turn: 0 to 360 becomes 360 to 0, the same pair
        // SetRotateQuat(-1) sets.
        const float from = tween->from();
        tween->setFrom(tween->to());
        tween->setTo(from);
    }
    // Keeps the saved direction in step with the swapped tween: 1 becomes -1, and a second flip
    // brings back 1. This happens with or without a tween.
    quatRotateHs = -quatRotateHs;
}

// An object without a tracker answers with its own game object's name.
std::string ObjectChildren::GetNameCollision() const {
    const CheckCollision* tracker = objectCollision.get();
    return tracker ? tracker->GetName() : gameObject().name();
}

void ObjectChildren::RemoveNameObjectDestroy(const std::string& name) {
    if (CheckCollision* tracker = objectCollision.get())
        tracker->RemoveNameCheckMask(name);
}

// Gives the tween its direction and looping style even when no restore has done so, as for a newly
// created object. After a restore it repeats the same setting from the field.
void ObjectChildren::start() {
    SetRotateQuat(quatRotateHs);
}

// Fills in only the placement, scale and spin values and leaves the ids, the kind and isExist
// alone, so it can also refresh an existing record. Values the object's kind doesn't use are
// written too; Restore passes over them.
void SetTransformObject(ObjectMapInfo& info, const ObjectChildren& o) {
    info.posObject = o.posParent();
    info.rotObject = o.rotateParent();
    info.posParent = o.posParentScale();
    for (int n = 1; n <= 6; ++n)
        info.posChild[static_cast<size_t>(n - 1)] = o.posChild(n);
    info.scaleObject = o.scaleObject();
    info.sawRotate = o.sawRotateHs;
    info.quatRotate = o.quatRotateHs;
}

ObjectMapInfo RecordOf(const ObjectChildren& o, std::int32_t idObject) {
    ObjectMapInfo info;
    info.idObject = idObject;
    // Two different ids meet here: the object's own idObject is its template kind and goes to
    // idClassified, while the record's idObject is the number the caller passes in.
    info.idClassified = o.idObject;
    // Records with isExist false are left out of a map export, so a live object has to be marked
    // as existing.
    info.isExist = true;
    info.objectmap = o.objectMap;
    SetTransformObject(info, o);
    return info;
}

}  // namespace ts::game
