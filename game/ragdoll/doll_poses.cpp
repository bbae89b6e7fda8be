#include "game/ragdoll/doll_poses.h"

#include <algorithm>

namespace ts::game {
namespace {

// Seated poses put the hip just above the seat point.
constexpr Vec2 kSeat{0, 0.12f};
constexpr Vec2 kStand{0, 1.0f};

//                 spine chest head  rArm rHand lArm lHand  rLeg rKnee lLeg lKnee rFoot lFoot
const DollPose kPoses[] = {
    // On foot, pushed off the launch point.
    {"NoVehicle0", kStand, 0, true, {0, 0, 0, 8, 12, -6, 10, 4, -2, -4, -2, 0, 0}},  // standing easy
    {"NoVehicle1",
     kStand,
     0,
     true,
     {-25, -10, 22, -45, 20, -55, 25, 75, -115, 60, -110, 40, 50}},  // crouched to spring
    {"NoVehicle2",
     kStand,
     0,
     true,
     {4, 4, 12, 165, 15, 30, 110, 18, -4, -16, -4, -14, 20}},  // fist in the air

    {"ArmoredCar0", kSeat, 0, false, {0, 0, 0, 40, 50, 35, 55, 85, -85, 85, -85, 0, 0}},  // up in the hatch
    {"ArmoredCar1", kSeat, 0, false, {0, 0, 5, 150, 135, 5, 5, 85, -85, 85, -85, 0, 0}},  // saluting
    {"ArmoredCar2",
     kSeat,
     0,
     false,
     {0, -10, 10, 95, 0, 20, 60, 85, -85, 85, -85, 0, 0}},  // pointing the way

    {"Car0", kSeat, 15, false, {-5, -5, -5, 75, 35, 70, 40, 80, -70, 75, -65, 10, 10}},  // hands on the wheel
    {"Car1", kSeat, 15, false, {-5, -5, 0, 165, 20, 70, 40, 80, -70, 75, -65, 10, 10}},  // waving one-handed

    {"Bicycle0", kSeat, -10, false, {-20, -15, 25, 75, 25, 70, 30, 95, -60, 55, -100, 10, 20}},  // pedalling
    {"Bicycle1",
     {0.05f, 0.35f},
     -15,
     false,
     {-20, -10, 25, 65, 25, 60, 30, 40, -30, 70, -70, 0, 10}},  // up on the pedals

    {"UFO0", kSeat, 0, false, {-10, -5, 10, 60, 40, 55, 45, 90, -90, 90, -90, 0, 0}},  // at the controls
    {"UFO1", kSeat, 0, false, {0, 0, 20, 170, 15, 160, 25, 90, -90, 90, -90, 0, 0}},   // hands up in panic
    {"UFO2", kSeat, 10, false, {5, 0, 0, 20, 120, 25, 115, 90, -90, 90, -90, 0, 0}},   // arms crossed, cool

    {"Container0",
     kSeat,
     -10,
     false,
     {-30, -20, 20, 60, 50, 55, 55, 130, -140, 125, -140, 20, 20}},  // hugging the knees
    {"Container1",
     kSeat,
     0,
     false,
     {0, 0, 10, 60, 75, 80, 60, 110, -130, 105, -130, 20, 20}},  // peeking over the edge
    {"Container2", kSeat, 0, false, {0, 0, 15, 160, 20, 150, 30, 100, -120, 100, -120, 20, 20}},  // arms up

    {"Ball0",
     {0, 0},
     0,
     false,
     {-40, -35, -30, 90, 120, 85, 125, 130, -150, 125, -150, -20, -20}},  // curled up tight
    {"Ball1", {0, -0.4f}, 0, false, {10, 5, 10, 150, 10, 140, 15, 30, -30, -20, -30, 0, 0}},  // braced inside

    {"SchoolBus0", kSeat, 5, false, {0, 0, 0, 30, 60, 25, 65, 85, -85, 85, -85, 0, 0}},  // hands on the lap
    {"SchoolBus1",
     kSeat,
     5,
     false,
     {0, 0, 10, 150, 40, 25, 65, 85, -85, 85, -85, 0, 0}},  // waving from the window
    {"SchoolBus2", kSeat, 5, false, {-10, -10, -35, 10, 40, 20, 40, 85, -85, 85, -85, 0, 0}},  // asleep

    {"FutureBike0",
     kSeat,
     -20,
     false,
     {-35, -20, 40, 80, 10, 75, 15, 110, -110, 100, -115, 20, 25}},  // low racing tuck

    {"SportBike0",
     kSeat,
     -15,
     false,
     {-30, -20, 35, 85, 15, 80, 20, 105, -120, 100, -120, 25, 25}},  // racing crouch
    {"SportBike1",
     kSeat,
     10,
     false,
     {10, 5, -5, 70, 5, 65, 10, 80, -75, 80, -75, 0, 0}},  // wheelie, leaning back
    {"SportBike2",
     kSeat,
     -15,
     false,
     {-30, -20, 35, 155, 20, 80, 20, 105, -120, 100, -120, 25, 25}},  // one hand for show

    {"Motorbike0",
     kSeat,
     5,
     false,
     {0, 0, 0, 110, 20, 105, 25, 75, -55, 75, -55, 0, 0}},  // cruiser, high bars
    {"Motorbike1",
     kSeat,
     -5,
     false,
     {-15, -10, 15, 85, 20, 80, 25, 90, -90, 90, -90, 0, 0}},  // leaning into it

    {"LoveChair0",
     kSeat,
     25,
     false,
     {10, 5, -25, 165, 140, 160, 145, 75, -25, 70, -40, 10, 10}},  // hands behind the head
    {"LoveChair1", kSeat, 10, false, {0, 0, 0, 20, 70, 25, 60, 95, -50, 80, -95, 0, 0}},  // legs crossed

    {"Cannon0",
     kStand,
     -40,
     false,
     {0, 0, 0, 175, 0, 172, 0, 0, 0, 0, 0, -30, -30}},  // diving, arms ahead, along the barrel

    {"OldCar0", kSeat, 0, false, {0, 0, 0, 70, 40, 65, 45, 85, -85, 85, -85, 0, 0}},    // driving upright
    {"OldCar1", kSeat, 0, false, {0, 0, 5, 160, 110, 65, 45, 85, -85, 85, -85, 0, 0}},  // tipping the hat

    {"Monstertruck0",
     kSeat,
     5,
     false,
     {-10, -5, 10, 80, 30, 75, 35, 85, -80, 85, -80, 0, 0}},  // gripping the wheel
    {"Monstertruck1",
     kSeat,
     5,
     false,
     {0, 0, 20, 165, 60, 160, 70, 85, -80, 85, -80, 0, 0}},  // fists up, cheering

    {"FashionCar0",
     kSeat,
     15,
     false,
     {-5, 0, 0, 10, 80, 75, 40, 80, -60, 80, -60, 0, 0}},  // elbow on the door
    {"FashionCar1", kSeat, 20, false, {5, 5, -20, 165, 140, 160, 145, 80, -60, 80, -60, 0, 0}},  // lounging
    {"FashionCar2",
     kSeat,
     15,
     false,
     {-5, 0, 10, 100, 0, 75, 40, 80, -60, 80, -60, 0, 0}},  // pointing at the crowd

    {"FireworksMissile0",
     kSeat,
     -20,
     false,
     {-40, -20, 40, 100, 30, 95, 35, 60, -90, 40, -80, 20, 20}},  // hugging the rocket
    {"FireworksMissile1",
     kSeat,
     0,
     false,
     {0, 5, 0, 170, 20, 60, 40, 60, -90, 40, -80, 20, 20}},  // rodeo, one arm up

    {"Bike0", kSeat, -5, false, {-15, -10, 20, 80, 30, 75, 35, 100, -90, 65, -110, 10, 20}},  // pedalling
    {"Bike1",
     kSeat,
     -5,
     false,
     {-15, -10, 20, 80, 30, 75, 35, 50, -10, 40, -15, -20, -20}},  // feet off the pedals

    {"NewMotorbike0",
     kSeat,
     -10,
     false,
     {-20, -10, 25, 80, 25, 75, 30, 95, -100, 95, -100, 10, 10}},  // sport touring
    {"NewMotorbike1",
     {0.05f, 0.35f},
     -10,
     false,
     {-20, -10, 25, 70, 30, 70, 30, 45, -50, 50, -55, 5, 5}},  // on the pegs
};

}  // namespace

const DollPose* findDollPose(std::string_view state) {
    const auto it = std::find_if(std::begin(kPoses), std::end(kPoses),
                                 [state](const DollPose& p) { return state == p.name; });
    return it == std::end(kPoses) ? nullptr : &*it;
}

std::span<const DollPose> allDollPoses() {
    return kPoses;
}

}  // namespace ts::game
