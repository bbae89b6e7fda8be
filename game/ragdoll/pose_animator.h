#pragma once
// PoseAnimator: the doll's animator. Its states are the shared launch poses
// (doll_poses.h); playing one turns the parts below its object into that pose at
// once. It moves transforms only, so the parts it poses are kinematic bodies;
// once switched off (the launch) it leaves the parts to the physics.
#include <string>
#include <unordered_map>

#include "engine/core/component.h"

namespace ts {
class Transform;
}

namespace ts::game {

class PoseAnimator : public Component {
public:
    // Shows the pose of `state`. False, showing nothing, for a state no pose has
    // (logged) or while the animator is switched off.
    bool play(const std::string& state);
    // The state last shown; empty before the first.
    const std::string& state() const { return state_; }

private:
    Transform* part(const std::string& name);

    std::unordered_map<std::string, Ref<GameObject>> parts_;  // body parts below, by name
    std::string state_;
};

}  // namespace ts::game
