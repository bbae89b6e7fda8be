#pragma once
// CheckCollision: what a placed object (or the doll) overlaps. The physics engine's trigger
// events on the object's trigger volume keep a list of the overlapping objects' names (one
// entry per overlap begun, duplicates allowed); the mask sprite shows red while the list holds
// anything, and green, only while the object is selected, when it is empty.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

namespace ts {
class SpriteRenderer;
}

namespace ts::game {

class DragObjectMove;

class CheckCollision : public Component {
public:
    // 8-bit red, green, blue, alpha (249, 135, 123, 101) and (119, 241, 117, 101).
    static constexpr Color kOverlapColor{249 / 255.0f, 135 / 255.0f, 123 / 255.0f, 101 / 255.0f};
    static constexpr Color kFreeColor{119 / 255.0f, 241 / 255.0f, 117 / 255.0f, 101 / 255.0f};

    Ref<SpriteRenderer> spriteMask;  // the mask over the body
    Ref<DragObjectMove> objectMove;
    bool isSelect = false;                   // this object is the selected one
    std::vector<std::string> listCollision;  // names of the objects overlapping now

    // Red, shown.
    void CollisionMask();
    // Green, shown only when `active`.
    void NonCollisionMask(bool active);
    // Drops the first entry that contains `name`; when one went, the mask follows the list.
    void RemoveNameCheckMask(const std::string& name);
    bool isStillCollison() const { return !listCollision.empty(); }
    // The name of this tracker's own object.
    const std::string& GetName() const;

    // Forwarded to the mover, when there is one.
    void StartDrag();
    void StartDragObject();
    void EndDrag();
    void EndDragObject();

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    // Colour and visibility as the list now stands.
    void refreshMask();
};

}  // namespace ts::game
