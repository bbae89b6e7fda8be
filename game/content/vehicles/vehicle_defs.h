#pragma once
// The vehicle catalogue as data: each vehicle is a list of parts (bodies with their
// shapes, joint and look) plus its tuning. vehicles.cpp turns a definition into a
// template; the definitions themselves are in cars.cpp, bikes.cpp and contraptions.cpp.
// Coordinates are vehicle units: the vehicle's root rests on the ground at
// the origin, facing +x; the rider's root sits at `seat`.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/content/vehicles/vehicle_art.h"

namespace ts::game::vehicles {

// How a part hangs from its parent part.
enum class Hold { None, Hinge, Fixed, Wheel };

// One collider: a convex or concave polygon, or a disc when radius > 0.
struct Solid {
    std::vector<Vec2> points;
    Vec2 center;
    float radius = 0;
};
Solid box(Vec2 min, Vec2 max);
Solid disc(Vec2 center, float radius);

struct PartDef {
    std::string name;    // object name; "Wheel" in it makes the part a wheel
    std::string parent;  // the part it hangs from; empty for the first, root part
    Vec2 pivot;          // the part's origin and joint anchor
    float mass = 1;
    Hold hold = Hold::Hinge;
    float limit = 6;  // hinge swing either way, degrees
    std::vector<Solid> solids;
    Look look;
    int order = 11;  // the doll draws at 2 (far limbs), 5 (body) and 10 (near limbs)
    Look behind;     // optional, drawn behind the rider (a cabin, a seat back)
    float friction = 0.6f;
    float bounciness = 0.1f;
    float angularDrag = 0.3f;
    bool trigger = false;  // shapes that push nothing
};

enum class Kind { Wheeled, Ball, Cannon, Missile, Ufo };

struct VehicleDef {
    int id = 0;
    int price = 0;
    std::string itemName;
    std::string prefix;  // the doll's riding poses
    Kind kind = Kind::Wheeled;
    // Vehicle force unit (VehiclePart::kForceUnit): 400'000'000 holds at a physics force of 10000.
    float breakForce = 400'000'000, breakTorque = 400'000'000;
    float targetVelocity = -900;  // degrees per second; negative rolls forward
    float force = 2000;
    int holdMultiple = 1;
    Vec2 seat;
    // Ball: bounce force. Cannon: shot. Missile: thrust. Saucer: lift.
    float launch = 0;
    float launchTime = 0;       // missile and saucer: seconds
    Vec2 thrustFrom, thrustTo;  // missile: the thrust runs from thrustTo toward thrustFrom
    std::vector<PartDef> parts;
};

// Every vehicle, in catalogue order (the index is the id).
const std::vector<VehicleDef>& vehicleDefs();

}  // namespace ts::game::vehicles
