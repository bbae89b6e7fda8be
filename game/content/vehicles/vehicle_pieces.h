#pragma once
// What the vehicle families (cars.cpp, bikes.cpp, contraptions.cpp) build their definitions
// from: the house colours, a wheel, a hinged or fixed piece, a headlamp, and the
// catalogue fields every vehicle starts with. Each family gives its vehicles in any
// order; vehicleDefs() puts them in id order.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/vehicles/vehicle_defs.h"

namespace ts::game::vehicles {

using P = VehiclePainter;

inline Color hex(std::uint32_t rgb, float a = 1) {
    return Color::hex(rgb, a);
}
inline const Color kChrome = hex(0xc9ced6);
inline const Color kRubber = hex(0x2a2a30);
inline const Color kSteel = hex(0x5b6068);
inline const Color kLamp = hex(0xfff3b0);

// A wheel: a disc on a free hinge, drawn over the parts around it (order 12).
PartDef wheel(std::string name, std::string parent, Vec2 at, float r, float mass, WheelStyle style,
              Color rim);
PartDef piece(std::string name, std::string parent, Vec2 pivot, float mass, std::vector<Solid> solids,
              Look look, int order = 11, Hold hold = Hold::Hinge, float limit = 6);
void lamp(P& p, Vec2 at, float r = 0.1f);
// The catalogue entry with the rider seated at (0, seatY).
VehicleDef base(int id, int price, const char* name, const char* prefix, float seatY);

// The families.
std::vector<VehicleDef> carDefs();          // four wheels or more: car()
std::vector<VehicleDef> bikeDefs();         // two wheels: bike()
std::vector<VehicleDef> contraptionDefs();  // the ball, the cannon, the rocket, the saucer

}  // namespace ts::game::vehicles
