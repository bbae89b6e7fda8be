/*
 * Looks up how many poses each prefix has and passes play requests on to a PoseAnimator. The two
 * sides are independent: playPose does not consult the table, so a caller that needs a listed pose
 * settles the index through checkHasPose or getMaxPose first.
 */
#include "game/ragdoll/doll_anima.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/ragdoll/pose_animator.h"

namespace ts::game {

DollAnima::DollAnima()
    : poseDictionary{{"NoVehicle", 3},
                     {"ArmoredCar", 3},
                     {"Car", 2},
                     {"Bicycle", 2},
                     {"UFO", 3},
                     {"Container", 3},
                     {"Ball", 2},
                     {"SchoolBus", 3},
                     {"FutureBike", 1},
                     {"SportBike", 3},
                     {"Motorbike", 2},
                     {"LoveChair", 2},
                     {"Cannon", 1},
                     {"OldCar", 2},
                     {"Monstertruck", 2},
                     {"FashionCar", 3},
                     {"FireworksMissile", 2},
                     {"Bike", 2},
                     {"NewMotorbike", 2}} {}

void DollAnima::awake() {
    // An animator assigned before awake is kept; the object is searched only when the reference is
    // empty.
    if (!anima)
        anima = getComponent<PoseAnimator>();
}

void DollAnima::playPose(const std::string& poseName, int index) {
    if (PoseAnimator* a = anima.get())
        a->play(poseName + std::to_string(index));
}

bool DollAnima::checkHasPose(const std::string& poseName, int index) const {
    const auto it = poseDictionary.find(poseName);
    if (it == poseDictionary.end()) {
        log::info("no pose name!");
        return false;
    }
    // The count is an exclusive bound: "Car" has 2, so 0 and 1 pass while 2 and -1 fail.
    return index >= 0 && index < it->second;
}

int DollAnima::getMaxPose(const std::string& poseName) const {
    const auto it = poseDictionary.find(poseName);
    return it == poseDictionary.end() ? -1 : it->second;
}

void DollAnima::disable() {
    if (PoseAnimator* a = anima.get())
        a->setEnabled(false);
}

}  // namespace ts::game
