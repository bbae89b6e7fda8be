/*
 * Playing a state looks up its pose, places and turns the hip, turns the other posed parts, and
 * last moves the hip again so that a standing pose rests at the height of the doll's own object.
 * Parts are found by name below that object and remembered in parts_.
 */
#include "game/ragdoll/pose_animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/ragdoll/doll_poses.h"

namespace ts::game {
namespace {

// Searches depth first, so of several objects with the same name the first one met in child order
// wins.
GameObject* findBelow(GameObject& root, const std::string& name) {
    for (GameObject* child : root.transform().children()) {
        if (child->name() == name)
            return child;
        if (GameObject* found = findBelow(*child, name))
            return found;
    }
    return nullptr;
}

// The lowest point the part sprites reach, in world y.
float lowestSpritePoint(GameObject& root) {
    // This huge start value survives when no sprite counts, and play takes anything from 1e29 up
    // as nothing to measure.
    float lowest = 1e30f;
    for (SpriteRenderer* sprite : root.getComponentsInChildren<SpriteRenderer>(true)) {
        if (sprite->gameObject().name() != "sprite")
            continue;
        const Bounds b = sprite->bounds();
        if (!b.empty())
            lowest = std::min(lowest, b.min.y);
    }
    return lowest;
}

}  // namespace

Transform* PoseAnimator::part(const std::string& name) {
    Ref<GameObject>& slot = parts_[name];
    // A part not found leaves its slot empty and is searched for again at the next call.
    if (!slot)
        slot = findBelow(gameObject(), name);
    GameObject* go = slot.get();
    return go ? &go->transform() : nullptr;
}

bool PoseAnimator::play(const std::string& state) {
    if (!enabled())
        return false;
    const DollPose* pose = findDollPose(state);
    if (!pose) {
        log::warn("doll '", gameObject().name(), "' has no pose '", state, "'");
        return false;
    }
    state_ = state;
    Transform* hip = part("Hip");
    if (hip) {
        hip->setLocalPosition({pose->hip.x, pose->hip.y, hip->localPosition().z});
        hip->setLocalEulerAngles({0, 0, pose->hipAngle});
    }
    for (size_t i = 0; i < kPosedParts.size(); ++i) {
        // A doll lacking one of the posed parts is still posed with the rest.
        if (Transform* t = part(std::string(kPosedParts[i])))
            t->setLocalEulerAngles({0, 0, pose->angles[i]});
    }
    // This has to follow the turning of all parts, since their angles decide how low the sprites
    // reach. With the object at y 10 and the lowest sprite point at 12, drop is 2 and the hip's
    // local y goes down by 2.
    if (hip && pose->onFeet) {
        const float lowest = lowestSpritePoint(gameObject());
        if (lowest < 1e29f) {
            const float drop = lowest - transform().position().y;
            const Vec3 p = hip->localPosition();
            hip->setLocalPosition({p.x, p.y - drop, p.z});
        }
    }
    return true;
}

}  // namespace ts::game
