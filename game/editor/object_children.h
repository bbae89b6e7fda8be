#pragma once
// ObjectChildren: what a placed object of the editor (or the map's doll) knows about itself — its
// ids, its manipulation kind, and the parts of its template whose transforms make up its saved
// state. It turns a saved record into transforms when a map opens (the four restores, one per
// manipulation kind), reads them back for a save, shows and hides the selection, reports the
// object's extent for the thumbnail, and flips the spin of saws and looping spinners.
//
// Any part may be missing from a template: a restore skips it and a read-back gives its fallback
// (zero positions and angles, scale (1, 1, 1)).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/editor/game_data_editor_mode.h"

namespace ts {
class TweenRotation;
}

namespace ts::game {

class Saw;
class DragObjectMove;
class CheckCollision;

class ObjectChildren : public Component {
public:
    ObjectMap objectMap = ObjectMap::NONE_SCALE_ROTATE;  // set in the template, written into every record
    std::int32_t idObjectInMap = 0;                      // object id within the map; 0 for the doll
    std::int32_t idObject = 0;                           // the kind (template index); −1 for the doll
    std::int32_t sawRotateHs = 0;                        // the saw's spin direction as saved, ±1
    std::int32_t quatRotateHs = 0;                       // the looping rotation's direction as saved, ±1

    // Parts of the template.
    Ref<GameObject> parent;                 // root: position and (rotatable kinds) rotation
    Ref<GameObject> parentScale;            // scale pivot holder: its local position is saved
    Ref<GameObject> childrenScale;          // scalable body: its local scale is the object's size
    std::array<Ref<GameObject>, 6> child;   // auxiliary points 1–6: local positions saved
    std::array<Ref<GameObject>, 4> corner;  // corner markers: their world positions bound the object
    Ref<Saw> saw;                           // the blade of a saw
    Ref<TweenRotation> quatRotate;          // the spin of a looping spinner
    Ref<DragObjectMove> objectMove;
    Ref<CheckCollision> objectCollision;

    // Restores, one per manipulation kind; see the table in object_children.cpp.
    void SetTransformNoneScaleRotate(const Vec3& pos_parent);
    void SetTransformOnlyScale(const Vec3& pos_parent, const Vec3& pos_parent1, const Vec3& pos1,
                               const Vec3& pos2, const Vec3& pos3, const Vec3& pos4, const Vec3& scale,
                               int sawHs, int quatHs);
    void SetTranformOnlyRotate(const Vec3& pos_parent, const Vec3& rotate_parent, const Vec3& pos_parent1,
                               const Vec3& pos5, const Vec3& pos6);
    void SetTransformBothScaleRotate(const Vec3& pos_parent, const Vec3& rotate_parent,
                                     const Vec3& pos_parent1, const Vec3& pos1, const Vec3& pos2,
                                     const Vec3& pos3, const Vec3& pos4, const Vec3& pos5, const Vec3& pos6,
                                     const Vec3& scale);
    // The restore that `info.objectmap` calls for.
    void Restore(const ObjectMapInfo& info);

    // The saved state, read back.
    Vec3 posParent() const;
    Vec3 rotateParent() const;
    Vec3 posParentScale() const;
    Vec3 posChild(int n) const;  // n = 1 … 6
    Vec3 scaleObject() const;

    // The object's extent: smallest and largest x and y of the corner markers' world positions
    // (the root's position when it has no markers).
    float boundXmin() const;
    float boundXmax() const;
    float boundYmin() const;
    float boundYmax() const;

    // Selection display.
    void ActiveMask();
    void DisableMask();
    void DisableSelect();
    void ActiveScaleRotateObject();

    bool GetFlagCollision() const;

    // Adds (`assgin`) a callback on the mover's OnClickObject / OnClick and returns its handle;
    // the handle overloads remove one.
    using ClickHandle = Event<std::int32_t>::Handle;
    ClickHandle EventOnclick(std::function<void(std::int32_t)> action, bool assgin = true);
    void EventOnclick(ClickHandle handle);
    ClickHandle EventClickObject(std::function<void(std::int32_t)> action, bool assgin = true);
    void EventClickObject(ClickHandle handle);

    // Spin direction.
    void RotateSaw();
    void SetRotateSaw(int side);
    void RotateQuat();
    void SetRotateQuat(int side);

    // Overlap clean-up after a neighbour is destroyed.
    std::string GetNameCollision() const;
    void RemoveNameObjectDestroy(const std::string& name);

    void start() override;
};

// Fills the transform fields and spin directions of `info` from a placed object, every field
// (missing parts give their fallbacks); the caller sets idObject, idClassified, isExist, objectmap.
void SetTransformObject(ObjectMapInfo& info, const ObjectChildren& children);
// Sets a body part's local scale and rebuilds the colliders below it, which are shapes of the
// object's body and would otherwise keep their old size.
void setBodyScale(GameObject& body, const Vec3& scale);
// The full record of a placed object under the id `idObject`.
ObjectMapInfo RecordOf(const ObjectChildren& children, std::int32_t idObject);

}  // namespace ts::game
