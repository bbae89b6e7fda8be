#pragma once
// The pose prefixes the map editor draws a doll's pose from: one list for the plain
// doll 0 and one for every other doll. Their last entry is never drawn. Every
// entry is a prefix of the pose table (DollAnima), so whatever is drawn shows.
#include <span>
#include <string_view>

namespace ts::game {

inline std::span<const std::string_view> editorPrefixDefault() {
    static constexpr std::string_view list[] = {"Bike",      "Car",          "Container",    "FutureBike",
                                                "LoveChair", "Monstertruck", "NewMotorbike", "NoVehicle"};
    return list;
}

inline std::span<const std::string_view> editorPrefixPoseNotDefault() {
    static constexpr std::string_view list[] = {
        "ArmoredCar",       "Ball",       "Bike",      "Car",          "Container", "FashionCar",
        "FireworksMissile", "FutureBike", "LoveChair", "Monstertruck", "Motorbike", "NewMotorbike",
        "NoVehicle",        "OldCar",     "SchoolBus", "SportBike",    "UFO"};
    return list;
}

}  // namespace ts::game
