#include "game/content/vehicles/vehicle_pieces.h"

#include <utility>

namespace ts::game::vehicles {

// Builds the plain values that vehicle definitions are made of: wheels, other parts, the headlamp
// drawing and the starting catalogue entry. Strings, solids and looks are taken by value and moved
// in, so a finished part owns what it carries. Positions stay in the vehicle's own coordinates
// here; vehicles.cpp makes them relative when it builds the objects.
PartDef wheel(std::string name, std::string parent, Vec2 at, float r, float mass, WheelStyle style,
              Color rim) {
    PartDef w;
    w.name = std::move(name);
    w.parent = std::move(parent);
    w.pivot = at;
    w.mass = mass;
    w.hold = Hold::Wheel;
    w.solids = {disc(at, r)};
    // Captures by value, because the painter runs after these arguments are gone.
    w.look = [at, r, style, rim](P& p) { p.wheel(at, r, style, rim); };
    w.order = 12;
    w.friction = 2.5f;
    w.bounciness = 0.15f;
    return w;
}

PartDef piece(std::string name, std::string parent, Vec2 pivot, float mass, std::vector<Solid> solids,
              Look look, int order, Hold hold, float limit) {
    PartDef d;
    d.name = std::move(name);
    d.parent = std::move(parent);
    d.pivot = pivot;
    d.mass = mass;
    d.solids = std::move(solids);
    d.look = std::move(look);
    d.order = order;
    d.hold = hold;
    d.limit = limit;
    return d;
}

void lamp(P& p, Vec2 at, float r) {
    p.circle(at, r, kLamp);
    // For r = 0.1 the highlight sits 0.03 along both axes from the centre.
    p.dot(at + Vec2{r * 0.3f, r * 0.3f}, r * 0.35f, Color::white());
}

VehicleDef base(int id, int price, const char* name, const char* prefix, float seatY) {
    VehicleDef d;
    d.id = id;
    d.price = price;
    d.itemName = name;
    d.prefix = prefix;
    d.seat = {0, seatY};
    return d;
}

}  // namespace ts::game::vehicles
