// The two-wheeled family: every vehicle built on bike(), from the road bicycle to the neon racer.
#include <algorithm>

#include "game/content/vehicles/vehicle_pieces.h"

namespace ts::game::vehicles {
namespace {

// The measures and looks of one bike, read by bike(). Positions share one space for the whole
// vehicle: x grows towards the front wheel, y grows upwards, and the wheels touch y = 0.
struct BikeLayout {
    float seatY = 1.1f;
    float rearR = 0.55f, frontR = 0.55f;
    float rearX = -0.8f, frontX = 1.1f;
    Vec2 bar{0.75f, 1.35f};  // where the hands hold
    Vec2 head{0.85f, 1.0f};  // top of the fork
    // Shared out by bike(): 0.45 to the frame, 0.08 to the swingarm, 0.1 to the fork and 0.12 to
    // each wheel. That is 0.87 in all, so 30 gives parts of 26.1 together.
    float mass = 30;
    WheelStyle wheels = WheelStyle::Spoked;
    Color rim = kChrome;
    // Not read by bike() itself; it takes effect through the looks that capture it.
    Color paint = hex(0x2f7fd1);
    std::vector<Solid> frameSolids;
    Look frame;    // drawn behind the near leg
    Look fairing;  // optional, on the fork, in front
};

// Turns a layout into five parts. The frame is the root, with an empty parent name; the rear wheel
// hangs on it through the swingarm and the front wheel through the fork. Each parent is added
// before its children.
std::vector<PartDef> bike(const BikeLayout& k) {
    std::vector<PartDef> parts;
    // A hub sits as high as its wheel's radius, so wheels of different sizes still stand on the
    // same ground.
    const Vec2 rearHub{k.rearX, k.rearR}, frontHub{k.frontX, k.frontR};
    // The saddle is part of the frame: a rider on it stands on the ground through the wheels.
    std::vector<Solid> frameSolids = k.frameSolids;
    // The solid is shorter than the drawn saddle: it ends at x = -0.1, the picture at 0.18. For
    // seatY 1.1 it spans y 0.99 to 1.07.
    frameSolids.push_back(box({-0.36f, k.seatY - 0.11f}, {-0.1f, k.seatY - 0.03f}));
    parts.push_back(
        piece("frame", "", {0, k.seatY - 0.5f}, k.mass * 0.45f, frameSolids, k.frame, 7, Hold::None));
    // Set on the part just added, so this must stay ahead of the next push_back. The layout is
    // captured by value because `k` is a reference to the caller's local, which may be gone when
    // the look is drawn.
    parts.back().behind = [k](P& p) {
        p.box({-0.34f, k.seatY - 0.13f}, {0.18f, k.seatY - 0.02f}, 0.05f, hex(0x2b2522));
    };
    // The arm's front end lies 0.55 below the seat but never lower than the rear hub. The bicycle
    // gets 1.3 - 0.55 = 0.75; the chopper would get 0.45 and is raised to its wheel radius, 0.6.
    const Vec2 swing{k.rearX * 0.35f, std::max(k.rearR, k.seatY - 0.55f)};
    parts.push_back(piece(
        "swingarm", "frame", swing, k.mass * 0.08f,
        {box({k.rearX, k.rearR - 0.05f}, {swing.x, k.rearR + 0.07f})},
        [rearHub, swing](P& p) { p.line(rearHub, swing, 0.09f, kSteel); }, 6, Hold::Hinge, 6));
    // Its parent is the swingarm, not the frame, so the arm is the link between the two.
    parts.push_back(wheel("rearWheel", "swingarm", rearHub, k.rearR, k.mass * 0.12f, k.wheels, k.rim));
    parts.push_back(piece(
        "fork", "frame", k.head, k.mass * 0.1f,
        {box({frontHub.x - 0.05f, frontHub.y}, {frontHub.x + 0.07f, frontHub.y + 0.25f})},
        [k, frontHub](P& p) {
            // The solid covers just the lowest 0.25 above the hub; the rest of the fork and the
            // handlebar are picture alone.
            p.line(k.head, frontHub, 0.09f, kChrome);
            p.line(k.head, k.bar, 0.06f, kSteel);
            p.dot(k.bar, 0.05f, kRubber);
            // The bicycle and the BMX leave the fairing empty, so it is tested before the call.
            if (k.fairing)
                k.fairing(p);
        },
        12, Hold::Hinge, 6));
    parts.push_back(wheel("frontWheel", "fork", frontHub, k.frontR, k.mass * 0.12f, k.wheels, k.rim));
    return parts;
}

// The seat height appears twice, as the last argument of base() and as seatY; the other vehicles
// repeat it the same way, so the two change together.
VehicleDef bicycle() {
    VehicleDef d = base(1, 600, "Road Bicycle", "Bicycle", 1.3f);
    BikeLayout k;
    k.seatY = 1.3f;
    k.rearR = k.frontR = 0.6f;
    k.rearX = -0.78f;
    k.frontX = 1.5f;
    k.head = {1.28f, 1.38f};
    k.bar = {0.92f, 1.5f};
    k.mass = 14;
    k.paint = hex(0x18a999);
    const Vec2 crank{-0.02f, 0.56f};
    // The one solid besides the saddle lies along the rear hub. The tubes drawn further forward
    // have none.
    k.frameSolids = {box({-0.82f, 0.52f}, {-0.3f, 0.68f})};
    // The look captures a copy of the layout as it stands here, so sizes and paint must be set
    // above. A colour changed after this line would not reach the drawing.
    k.frame = [k, crank](P& p) {
        const Vec2 seatTube{-0.12f, 1.18f};
        // Hub, crank, seat tube and back to the hub close the rear triangle. The next line adds
        // two sides, and the main triangle borrows its third from this one.
        p.polyline({{k.rearX, k.rearR}, crank, seatTube, {k.rearX, k.rearR}}, 0.07f, k.paint);
        p.polyline({seatTube, k.head, crank}, 0.08f, k.paint);
        p.circle(crank, 0.13f, kChrome);
        p.line(crank + Vec2{-0.16f, -0.08f}, crank + Vec2{0.16f, 0.08f}, 0.05f, kSteel);
    };
    // Called after the looks are assigned, since bike() copies what the layout holds at that
    // moment.
    d.parts = bike(k);
    d.breakForce = d.breakTorque = 160'000'000;
    d.targetVelocity = -1000;
    d.force = 300;
    return d;
}

VehicleDef bmx() {
    VehicleDef d = base(2, 900, "BMX", "Bike", 1.0f);
    BikeLayout k;
    k.seatY = 1.0f;
    k.rearR = k.frontR = 0.45f;
    k.rearX = -0.7f;
    k.frontX = 1.3f;
    k.head = {1.1f, 1.05f};
    k.bar = {0.85f, 1.42f};
    k.mass = 12;
    k.wheels = WheelStyle::Sport;
    k.rim = hex(0xffb000);
    k.paint = hex(0xff5a1f);
    const Vec2 crank{0.0f, 0.4f};
    k.frameSolids = {box({-0.74f, 0.38f}, {-0.3f, 0.52f})};
    k.frame = [k, crank](P& p) {
        const Vec2 seatTube{-0.1f, 0.9f};
        p.polyline({{k.rearX, k.rearR}, crank, seatTube, {k.rearX, k.rearR}}, 0.09f, k.paint);
        p.polyline({seatTube, k.head, crank}, 0.1f, k.paint);
        // Drawn by the frame, while bike() draws its own line from the head to the hands as part
        // of the fork. If the two parts separate, this tube stays with the frame.
        p.line(k.head, k.head + Vec2{-0.15f, 0.4f}, 0.07f, kChrome);  // tall bars
        p.circle(crank, 0.12f, hex(0x222222));
        p.dot({-0.58f, 0.55f}, 0.06f, kChrome);  // a stunt peg
    };
    d.parts = bike(k);
    d.breakForce = d.breakTorque = 180'000'000;
    d.targetVelocity = -1100;
    d.force = 180;
    return d;
}

VehicleDef cruiser() {
    VehicleDef d = base(6, 2500, "Chopper", "Motorbike", 1.0f);
    BikeLayout k;
    k.seatY = 1.0f;
    // The one bike here with two wheel sizes; the hubs lie at 0.6 and 0.55.
    k.rearR = 0.6f;
    k.frontR = 0.55f;
    k.rearX = -0.95f;
    k.frontX = 1.55f;
    k.head = {1.0f, 1.3f};
    k.bar = {0.4f, 2.05f};
    k.mass = 40;
    k.wheels = WheelStyle::Spoked;
    k.paint = hex(0x1d1d24);
    k.frameSolids = {box({-0.45f, 0.35f}, {0.28f, 0.42f + 0.0f}), box({-0.95f, 0.5f}, {-0.5f, 0.8f})};
    k.frame = [k](P& p) {
        // A long low frame, a teardrop tank and a chrome engine below the seat.
        p.polyline({{k.rearX, k.rearR}, {-0.3f, 0.3f}, {0.55f, 0.32f}, k.head}, 0.1f, k.paint);
        p.ellipse({0.5f, 1.02f}, {0.34f, 0.16f}, hex(0x8c1c1c));
        p.line({0.25f, 1.05f}, {0.7f, 1.08f}, 0.03f, hex(0xf5c542));
        // The engine block comes before the four steel lines, so that they show on top of it.
        p.box({-0.4f, 0.3f}, {0.3f, 0.62f}, 0.08f, kChrome);
        for (float x : {-0.28f, -0.12f, 0.04f, 0.2f})
            p.line({x, 0.35f}, {x, 0.6f}, 0.03f, kSteel);
        p.line({-0.35f, 0.42f}, {-1.3f, 0.5f}, 0.08f, kChrome);  // exhaust
        p.box({-1.05f, 0.9f}, {-0.35f, 1.0f}, 0.04f, kRubber);   // rear fender
    };
    // The fairing belongs to the fork, so this tall bar and the lamp move with the fork and not
    // with the frame. The bar ends at (0.55, 2.02), near the hands at (0.4, 2.05).
    k.fairing = [k](P& p) {
        p.line(k.head, k.head + Vec2{-0.45f, 0.72f}, 0.06f, kChrome);
        lamp(p, {1.15f, 1.2f}, 0.13f);
    };
    d.parts = bike(k);
    d.breakForce = d.breakTorque = 360'000'000;
    d.targetVelocity = -1100;
    d.force = 300;
    return d;
}

VehicleDef tourer() {
    VehicleDef d = base(9, 5000, "Tourer", "NewMotorbike", 1.15f);
    BikeLayout k;
    k.seatY = 1.15f;
    k.rearR = k.frontR = 0.55f;
    k.rearX = -0.95f;
    k.frontX = 1.35f;
    k.head = {1.05f, 1.35f};
    k.bar = {0.72f, 1.45f};
    k.mass = 45;
    k.wheels = WheelStyle::Sport;
    k.rim = hex(0x9aa4b1);
    k.paint = hex(0x1f4e9c);
    // One box for the engine, one for the tail behind the seat; the fairing and its window have no
    // solid.
    k.frameSolids = {box({-0.55f, 0.35f}, {0.12f, 0.6f}), box({-1.1f, 0.75f}, {-0.45f, 1.0f})};
    k.frame = [k](P& p) {
        p.poly({{-0.6f, 0.35f}, {-0.7f, 0.75f}, {0.15f, 0.7f}, {0.2f, 0.35f}}, kSteel);
        p.poly({{-1.25f, 0.75f}, {-1.2f, 1.15f}, {-0.3f, 1.05f}, {0.2f, 0.75f}}, k.paint);
        // The shade is derived from the paint, so a new paint colour carries over to the pannier.
        p.box({-1.3f, 0.55f}, {-0.75f, 0.95f}, 0.1f, darker(k.paint, 0.75f));  // a pannier
        p.line({-0.2f, 0.4f}, {-1.2f, 0.45f}, 0.08f, kChrome);
    };
    k.fairing = [k](P& p) {
        p.poly({{0.6f, 0.75f}, {0.75f, 1.45f}, {1.25f, 1.5f}, {1.35f, 0.95f}, {1.05f, 0.65f}}, k.paint);
        p.window({{0.8f, 1.48f}, {0.95f, 1.95f}, {1.05f, 1.9f}, {1.2f, 1.5f}});
        lamp(p, {1.3f, 1.2f}, 0.1f);
        p.line({0.65f, 1.0f}, {1.3f, 1.05f}, 0.05f, Color::white());
    };
    d.parts = bike(k);
    d.breakForce = d.breakTorque = 400'000'000;
    d.targetVelocity = -1150;
    d.force = 280;
    return d;
}

VehicleDef sportBike() {
    VehicleDef d = base(10, 6000, "Superbike", "SportBike", 1.1f);
    BikeLayout k;
    k.seatY = 1.1f;
    k.rearR = k.frontR = 0.58f;
    k.rearX = -0.9f;
    k.frontX = 1.45f;
    k.head = {1.1f, 1.25f};
    // The hands hold at 1.1, below the top of the fork at 1.25; on the other bikes they are level
    // with it or higher.
    k.bar = {0.95f, 1.1f};
    k.mass = 38;
    k.wheels = WheelStyle::Sport;
    k.rim = hex(0xffd000);
    k.paint = hex(0xe10600);
    k.frameSolids = {box({-0.5f, 0.35f}, {0.05f, 0.6f}), box({-1.2f, 0.95f}, {-0.4f, 1.05f})};
    k.frame = [k](P& p) {
        p.poly({{-0.55f, 0.35f}, {-0.6f, 0.72f}, {0.1f, 0.68f}, {0.15f, 0.35f}}, hex(0x2b2b2b));
        p.poly({{-1.3f, 1.12f}, {-0.35f, 0.98f}, {-0.3f, 0.8f}, {-1.0f, 0.85f}}, k.paint);  // tail
        p.line({-0.1f, 0.4f}, {-0.9f, 0.9f}, 0.08f, kChrome);
    };
    k.fairing = [k](P& p) {
        p.poly({{0.55f, 0.4f}, {0.6f, 0.95f}, {1.1f, 1.3f}, {1.5f, 1.05f}, {1.35f, 0.55f}}, k.paint);
        p.poly({{0.62f, 0.45f}, {0.66f, 0.75f}, {1.3f, 0.7f}, {1.25f, 0.5f}}, Color::white(), false);
        p.window({{1.05f, 1.32f}, {1.2f, 1.5f}, {1.45f, 1.12f}, {1.3f, 1.1f}});
        lamp(p, {1.45f, 0.95f}, 0.07f);
        // A dark disc under a smaller white one leaves a dark ring 0.03 wide.
        p.dot({0.9f, 0.6f}, 0.11f, hex(0x1d1b22));
        p.dot({0.9f, 0.6f}, 0.08f, Color::white());
    };
    d.parts = bike(k);
    d.breakForce = d.breakTorque = 360'000'000;
    d.targetVelocity = -1150;
    d.force = 270;
    return d;
}

VehicleDef futureBike() {
    VehicleDef d = base(16, 17000, "Neon Racer", "FutureBike", 1.15f);
    BikeLayout k;
    k.seatY = 1.15f;
    k.rearR = k.frontR = 0.6f;
    k.rearX = -1.0f;
    k.frontX = 1.45f;
    k.head = {1.15f, 0.95f};
    k.bar = {0.88f, 0.95f};
    k.mass = 42;
    // The style is just handed on to wheel(): these wheels keep a radius, a hub and a share of the
    // mass like those of the other bikes.
    k.wheels = WheelStyle::Hover;
    k.rim = hex(0xff2bd6);
    k.paint = hex(0x2b2b4a);
    k.frameSolids = {box({-0.6f, 0.3f}, {0.05f, 0.55f}), box({-1.3f, 0.9f}, {-0.4f, 1.0f})};
    k.frame = [k](P& p) {
        p.poly({{-1.45f, 1.05f}, {-0.3f, 0.98f}, {0.2f, 0.35f}, {-0.75f, 0.3f}}, k.paint);
        p.line({-1.4f, 1.0f}, {-0.35f, 0.93f}, 0.04f, hex(0x3ee8ff));
        p.line({-0.7f, 0.36f}, {0.12f, 0.4f}, 0.04f, hex(0xff2bd6));
    };
    k.fairing = [k](P& p) {
        p.poly({{0.45f, 0.5f}, {0.7f, 1.0f}, {1.55f, 1.05f}, {1.75f, 0.75f}, {1.2f, 0.4f}}, k.paint);
        p.line({0.6f, 0.62f}, {1.6f, 0.8f}, 0.04f, hex(0x3ee8ff));
        p.window({{1.0f, 1.05f}, {1.15f, 1.3f}, {1.55f, 1.08f}});
        p.dot({1.72f, 0.82f}, 0.06f, hex(0x3ee8ff));
    };
    d.parts = bike(k);
    d.breakForce = d.breakTorque = 480'000'000;
    d.targetVelocity = -1150;
    d.force = 300;
    // The one bike that sets this; the others keep what base() gives them.
    d.holdMultiple = 2;
    return d;
}

}  // namespace

// Builds every definition anew on each call. The first numbers passed to base() rise in this
// order, 1, 2, 6, 9, 10 and 16, and carDefs() uses none of them.
std::vector<VehicleDef> bikeDefs() {
    return {bicycle(), bmx(), cruiser(), tourer(), sportBike(), futureBike()};
}

}  // namespace ts::game::vehicles
