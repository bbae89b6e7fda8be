#pragma once
// DollAnima: the doll's launch poses. Each vehicle's pose prefix has a number of
// poses, animator states named by the prefix and the index ("NoVehicle0",
// "SportBike2"); the table is fixed when the component is made.
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ts::game {

class PoseAnimator;

class DollAnima : public Component {
public:
    DollAnima();

    Ref<PoseAnimator> anima;                    // the animator, found on this object
    std::map<std::string, int> poseDictionary;  // pose prefix → number of poses

    // Plays the state poseName + index.
    void playPose(const std::string& poseName, int index);
    // Whether the prefix is known and 0 ≤ index < its count; an unknown prefix logs "no pose name!".
    bool checkHasPose(const std::string& poseName, int index) const;
    // The prefix's number of poses; -1 for an unknown prefix.
    int getMaxPose(const std::string& poseName) const;
    // Switches the animator off: from now on the physics moves the parts.
    void disable();

    void awake() override;
};

}  // namespace ts::game
