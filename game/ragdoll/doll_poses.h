#pragma once
// The launch poses every doll can stand, sit or ride in, by animator state name
// (the prefix followed by the index: "NoVehicle0", "SportBike2" …). All dolls share
// one skeleton, so one table serves them all.
//
// Angles are the hinge angles of each part relative to the part it hangs from, in
// degrees, 0 in the template's straight standing pose, counter-clockwise positive.
// The dolls face +x, so a negative spine leans forward, a positive arm or leg
// swings forward and up, a negative knee bends and a positive elbow bends.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace ts::game {

// The parts a pose turns, in the order of DollPose::angles.
inline constexpr std::array<std::string_view, 13> kPosedParts = {
    "Spine",    "Chest",     "Head",    "RightArm", "RightHand", "LeftArm", "LeftHand",
    "RightLeg", "RightKnee", "LeftLeg", "LeftKnee", "RightFoot", "LeftFoot"};

struct DollPose {
    const char* name;  // the animator state
    // Where the hip sits in the doll's root space, and its tilt (degrees). A riding
    // pose puts the doll's root at the vehicle's seat.
    Vec2 hip;
    float hipAngle = 0;
    // Standing: the doll is lowered or raised until its lowest point rests on the root.
    bool onFeet = false;
    std::array<float, kPosedParts.size()> angles{};
};

// The pose of an animator state; nullptr for a name no pose has.
const DollPose* findDollPose(std::string_view state);
// Every pose, for tests and tools.
std::span<const DollPose> allDollPoses();

}  // namespace ts::game
