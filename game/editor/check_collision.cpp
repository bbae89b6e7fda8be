/*
 * Turns trigger events into the colour of an object's mask. An enter adds the other object's name
 * to the list and shows red at once; an exit takes one matching name out and recolours from what
 * is left. Drag calls pass straight through to the mover.
 */
#include "game/editor/check_collision.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/editor/drag_object_move.h"

namespace ts::game {

void CheckCollision::CollisionMask() {
    if (SpriteRenderer* mask = spriteMask.get()) {
        mask->color = kOverlapColor;
        mask->setEnabled(true);
    }
}

void CheckCollision::NonCollisionMask(bool active) {
    if (SpriteRenderer* mask = spriteMask.get()) {
        mask->color = kFreeColor;
        mask->setEnabled(active);
    }
}

void CheckCollision::refreshMask() {
    // Selection counts only when the list is empty; red shows on unselected objects too.
    if (listCollision.empty())
        NonCollisionMask(isSelect);
    else
        CollisionMask();
}

void CheckCollision::RemoveNameCheckMask(const std::string& name) {
    // Several objects of one kind share a name: the first entry that matches goes, whichever of
    // them it came from.
    auto it = std::find_if(listCollision.begin(), listCollision.end(),
                           [&](const std::string& entry) { return entry.find(name) != std::string::npos; });
    // Without a matching entry, list and mask stay as they were.
    if (it == listCollision.end())
        return;
    listCollision.erase(it);
    refreshMask();
}

const std::string& CheckCollision::GetName() const {
    return gameObject().name();
}

void CheckCollision::onTriggerEnter(Collider& other) {
    // Repeats are kept on purpose: with two overlapping objects of one name, the first exit leaves
    // one entry and the mask stays red.
    listCollision.push_back(other.gameObject().name());
    CollisionMask();
}

void CheckCollision::onTriggerExit(Collider& other) {
    RemoveNameCheckMask(other.gameObject().name());
}

void CheckCollision::StartDrag() {
    if (DragObjectMove* move = objectMove.get())
        move->StartDrag();
}
void CheckCollision::StartDragObject() {
    if (DragObjectMove* move = objectMove.get())
        move->StartDragObject();
}
void CheckCollision::EndDrag() {
    if (DragObjectMove* move = objectMove.get())
        move->EndDrag();
}
void CheckCollision::EndDragObject() {
    if (DragObjectMove* move = objectMove.get())
        move->EndDragObject();
}

}  // namespace ts::game
