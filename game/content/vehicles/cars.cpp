// The four-wheeled family: every vehicle built on car(), from the rattletrap to the armoured car.
#include <algorithm>
#include <cmath>

#include "engine/render/vector_canvas.h"
#include "game/content/vehicles/vehicle_pieces.h"

namespace ts::game::vehicles {
namespace {

// A wheeled body: a chassis (the root part) with two or more axles and their wheels,
// a seat under the rider, and a body on the chassis that carries the bumpers.
struct CarLayout {
    float seatY = 1;
    float wheelR = 0.5f;
    // Listed from rear to front: car() names the first wheel "rearWheel" and the last "frontWheel"
    // by their place here, without comparing positions.
    std::vector<float> axles = {-1.2f, 1.4f};  // wheel centres along x
    float back = -1.8f, front = 2;             // chassis ends
    // Shared out by car(): 0.35 to the chassis, 0.3 to the body, 0.11 to each axle with its wheel
    // and 0.04 to each bumper. Two axles and both bumpers make 0.95, so 60 gives 57; a third axle
    // makes 1.06. Parts a vehicle adds itself come on top.
    float mass = 60;
    WheelStyle wheels = WheelStyle::Car;
    Color rim = kChrome;
    Color frame = hex(0x3b3f46);
    // The body's solids leave a gap around the seat, which has solids of its own on the chassis.
    std::vector<Solid> bodySolids;
    Look body;   // in front of the rider's legs
    Look cabin;  // behind the rider
    Color bumper = kChrome;
    bool bumpers = true;
    float bumperY = -1;        // bottom of the bumpers; below 0: just above the axles' low side
    float backrestX = -0.44f;  // front face of the seat back
    float seatFront = 0.22f;   // front edge of the cushion
};

// Turns a layout into parts: the chassis is the root, the axles and the body hang on it, each
// wheel hangs on its axle and the bumpers on the body. Vehicles with extra parts append them to
// the returned list, with "body" as parent.
std::vector<PartDef> car(const CarLayout& k) {
    // The underside of the seat's solids, and the height at which the body is attached.
    const float floorY = k.seatY - 0.56f;
    // The slab's upper face is 0.3 above three quarters of the wheel radius, but never above the
    // seat's underside. The hatchback gets the smaller of 0.44 and 0.675, so 0.44.
    const float top = std::min(floorY, std::max(0.12f, k.wheelR * 0.75f) + 0.3f);
    // The lower face wants three quarters of the wheel radius, gives way to keep the slab 0.1
    // thick, and stops 0.02 above the ground. The hatchback has 0.375 lowered to 0.34; the love
    // seat, on its small wheels, has 0.165 lowered to 0.04.
    const float low = std::max(0.02f, std::min(std::max(0.12f, k.wheelR * 0.75f), top - 0.1f));
    std::vector<PartDef> parts;
    // The seat is the chassis itself: a rider on it stands on the ground through the wheels.
    parts.push_back(piece(
        "chassis", "", {0, low}, k.mass * 0.35f,
        {box({k.back + 0.15f, low}, {k.front - 0.15f, top}),
         box({k.backrestX, floorY}, {k.seatFront, k.seatY - 0.02f}),
         box({k.backrestX - 0.18f, floorY}, {k.backrestX, k.seatY + 0.62f})},
        [k, low, top](P& p) {
            // Only the slab is drawn here. The cushion and the seat back, also solids of the
            // chassis, are drawn by the look set below.
            p.box({k.back + 0.15f, low}, {k.front - 0.15f, top}, 0.05f, k.frame);
        },
        3, Hold::None));
    // Must directly follow the chassis, as parts.back() is whichever part was added last. The seat
    // back is drawn a little larger than its solid: up to seatY + 0.66 instead of 0.62.
    parts.back().behind = [k](P& p) {
        p.box({k.backrestX - 0.18f, k.seatY - 0.2f}, {k.backrestX + 0.02f, k.seatY + 0.66f}, 0.08f,
              hex(0x5a3b2e));
        p.box({k.backrestX - 0.06f, k.seatY - 0.16f}, {k.seatFront + 0.04f, k.seatY}, 0.07f, hex(0x74503c));
    };
    for (size_t i = 0; i < k.axles.size(); ++i) {
        const float x = k.axles[i];
        // The index keeps the names distinct, "axle0", "axle1" and so on, and the wheel below uses
        // the same name to find its parent.
        const std::string axle = "axle" + std::to_string(i);
        parts.push_back(piece(
            axle, "chassis", {x, k.wheelR}, k.mass * 0.05f,
            {box({x - 0.2f, k.wheelR - 0.08f}, {x + 0.2f, k.wheelR + 0.12f})},
            [x, k](P& p) {
                p.box({x - 0.22f, k.wheelR - 0.07f}, {x + 0.22f, k.wheelR + 0.09f}, 0.04f, kSteel);
            },
            4, Hold::Hinge, 4));
        // With two axles there is no middle wheel. The armoured car's three give "rearWheel",
        // "midWheel1" and "frontWheel".
        parts.push_back(wheel(
            i == 0 ? "rearWheel" : (i + 1 == k.axles.size() ? "frontWheel" : "midWheel" + std::to_string(i)),
            axle, {x, k.wheelR}, k.wheelR, k.mass * 0.06f, k.wheels, k.rim));
    }
    parts.push_back(
        piece("body", "chassis", {0, floorY}, k.mass * 0.3f, k.bodySolids, k.body, 11, Hold::Hinge, 3));
    // The cabin is drawn behind the rider yet belongs to the body, so it goes wherever the body
    // goes. Vehicles without one leave it empty.
    parts.back().behind = k.cabin;
    if (k.bumpers) {
        // A bumperY of 0 or more is taken as it is. Otherwise the height is 0.8 of the wheel
        // radius and at least 0.18, which puts the hatchback's bumpers at 0.4.
        const float y = k.bumperY >= 0 ? k.bumperY : std::max(0.18f, k.wheelR * 0.8f);
        // Overlaps the chassis end by 0.2 and sticks out 0.12 beyond it. For the hatchback, with
        // its front at 2.05, the solid runs from 1.85 to 2.17.
        parts.push_back(piece(
            "frontBumper", "body", {k.front - 0.1f, y + 0.1f}, k.mass * 0.04f,
            {box({k.front - 0.2f, y}, {k.front + 0.12f, y + 0.22f})},
            [k, y](P& p) {
                p.box({k.front - 0.22f, y}, {k.front + 0.12f, y + 0.22f}, 0.08f, k.bumper);
            },
            13, Hold::Hinge, 20));
        // The mirror image of the front one, overlapping inwards by 0.2 and sticking out 0.12
        // behind.
        parts.push_back(piece(
            "rearBumper", "body", {k.back + 0.1f, y + 0.1f}, k.mass * 0.04f,
            {box({k.back - 0.12f, y}, {k.back + 0.2f, y + 0.22f})},
            [k, y](P& p) {
                p.box({k.back - 0.12f, y}, {k.back + 0.22f, y + 0.22f}, 0.08f, k.bumper);
            },
            13, Hold::Hinge, 20));
    }
    return parts;
}

// Arch shapes over the wheels, painted in the body colour's shade.
void arches(P& p, const CarLayout& k, Color c) {
    // Each ellipse is 18 percent wider and 12 percent taller than its wheel, 0.59 by 0.56 for a
    // radius of 0.5. Call this after painting the body panel, or the panel covers the arches.
    for (float x : k.axles)
        p.ellipse({x, k.wheelR}, {k.wheelR * 1.18f, k.wheelR * 1.12f}, darker(c, 0.45f), false);
}

// Its break limits and its target velocity are the smallest in size of all the vehicles in the car
// and bike families.
VehicleDef oldCar() {
    VehicleDef d = base(0, 300, "Rattletrap", "OldCar", 0.95f);
    CarLayout k;
    k.seatY = 0.95f;
    k.wheelR = 0.45f;
    k.axles = {-1.15f, 1.35f};
    k.back = -1.7f;
    k.front = 1.9f;
    k.mass = 40;
    k.wheels = WheelStyle::Wooden;
    k.rim = hex(0x8a5f35);
    const Color green = hex(0x3e6b4a);
    // A bonnet in front and a tub behind. The space from -0.7 to 0.85 stays free for the seat,
    // whose solids run from -0.62 to 0.22, and for the rider's legs.
    k.bodySolids = {box({0.85f, 0.45f}, {1.85f, 1.0f}), box({-1.65f, 0.45f}, {-0.7f, 0.85f})};
    // The copy of the layout is taken here, so the axles and the wheel radius used for the
    // mudguards must already be set.
    k.body = [k, green](P& p) {
        // Running boards, a tall bonnet with a grille, a tub behind the driver.
        p.box({-1.7f, 0.38f}, {1.9f, 0.5f}, 0.04f, hex(0x2b2b2b));
        p.poly({{-1.68f, 0.45f}, {-1.68f, 0.9f}, {-0.62f, 0.98f}, {-0.62f, 0.45f}}, green);
        p.poly({{0.8f, 0.45f}, {0.8f, 1.05f}, {1.85f, 1.0f}, {1.88f, 0.45f}}, green);
        p.poly({{-0.64f, 0.45f}, {-0.64f, 0.8f}, {0.82f, 0.8f}, {0.82f, 0.45f}}, darker(green, 0.9f));
        // Five slots 0.17 apart, from x = 0.95 to 1.63, which keeps them inside the bonnet's side.
        for (int i = 0; i < 5; ++i)
            p.line({0.95f + 0.17f * i, 0.55f}, {0.95f + 0.17f * i, 0.92f}, 0.03f, darker(green, 0.6f));
        p.box({1.78f, 0.5f}, {1.92f, 1.02f}, 0.03f, kChrome);
        lamp(p, {1.9f, 1.08f}, 0.11f);
        // Mudguards over the wooden wheels.
        for (float x : k.axles)
            p.polyline(VectorCanvas::arc({x, k.wheelR}, {0.58f, 0.58f}, 0, 180), 0.09f, hex(0x1f1f1f));
        // A windscreen frame and a crank handle.
        p.line({0.78f, 1.02f}, {0.7f, 1.75f}, 0.05f, hex(0x2b2b2b));
        p.window({{0.72f, 1.08f}, {0.79f, 1.06f}, {0.73f, 1.68f}, {0.67f, 1.7f}});
        p.line({1.92f, 0.62f}, {2.05f, 0.55f}, 0.04f, kSteel);
        // A spare wheel on the back.
        p.circle({-1.72f, 0.85f}, 0.28f, kRubber);
        p.circle({-1.72f, 0.85f}, 0.14f, hex(0x8a5f35));
    };
    k.bumper = hex(0x2b2b2b);
    d.parts = car(k);
    d.breakForce = d.breakTorque = 140'000'000;  // held together by hope
    d.targetVelocity = -800;
    d.force = 900;
    return d;
}

// The lowest seat of the family, on the smallest wheels. car() has to squeeze the chassis slab
// between y 0.04 and 0.14 to keep it under the seat.
VehicleDef loveChair() {
    VehicleDef d = base(3, 1200, "Love Seat", "LoveChair", 0.7f);
    CarLayout k;
    k.seatY = 0.7f;
    k.wheelR = 0.22f;
    k.axles = {-0.75f, 1.0f};
    k.back = -1.1f;
    k.front = 1.25f;
    k.mass = 30;
    k.wheels = WheelStyle::Car;
    k.rim = hex(0xd9b25f);
    // Leaves out both bumpers, so the parts weigh 0.87 of the mass: 26.1 of 30.
    k.bumpers = false;
    const Color red = hex(0xd2344d);
    // The heart-shaped back rises behind the leaning rider.
    k.bodySolids = {box({-1.1f, 0.3f}, {-0.8f, 1.5f})};
    // Moves the seat back 0.34 further behind than usual. The cushion grows with it, from -0.78 to
    // the usual front edge at 0.22.
    k.backrestX = -0.78f;
    k.cabin = [red](P& p) {
        std::vector<Vec2> heart;
        // Forty steps give 41 points, the last falling on the first, so the outline closes. The
        // notch is at t = 0, where y is 13 - 5 - 2 - 1 = 5, or 1.275 after scaling. The tip is at
        // half way, where y is -17, or 0.505.
        for (int i = 0; i <= 40; ++i) {
            const float t = kPi * 2 * static_cast<float>(i) / 40;
            // The odd power keeps the sine's sign, so the two halves mirror each other. Scaled by
            // 0.03, the 16 gives a half width of 0.48 around x = -0.85.
            const float x = 16 * std::pow(std::sin(t), 3.0f);
            const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            heart.push_back(Vec2{-0.85f + x * 0.03f, 1.1f + y * 0.035f});
        }
        p.poly(heart, red);
    };
    // Painted in front of the rider's legs, while the heart above is painted behind the rider,
    // which seats the rider between the two.
    k.body = [red](P& p) {
        p.box({-1.05f, 0.22f}, {0.85f, 0.52f}, 0.12f, darker(red, 0.85f));
        p.box({0.55f, 0.3f}, {0.9f, 0.72f}, 0.15f, red);  // the arm
        for (float x : {-0.6f, -0.1f, 0.4f})
            p.dot({x, 0.37f}, 0.03f, hex(0xf6c0c8));
    };
    d.parts = car(k);
    d.breakForce = d.breakTorque = 160'000'000;
    d.targetVelocity = -1100;
    d.force = 500;
    return d;
}

VehicleDef skip() {
    VehicleDef d = base(4, 1500, "Wheelie Bin", "Container", 0.85f);
    CarLayout k;
    k.seatY = 0.85f;
    k.wheelR = 0.3f;
    k.axles = {-0.55f, 1.1f};
    k.back = -0.75f;
    k.front = 1.35f;
    k.mass = 35;
    k.wheels = WheelStyle::Car;
    k.rim = hex(0x444444);
    k.bumpers = false;
    // A shorter cushion than the usual 0.22, leaving more room to the front wall at x = 1.0.
    k.seatFront = 0.05f;
    const Color bin = hex(0x2f8f46);
    // The rider crouches inside: walls front and back, the rim below the head.
    k.bodySolids = {box({-0.75f, 0.3f}, {-0.45f, 1.3f}), box({1.0f, 0.3f}, {1.3f, 1.3f})};
    // One panel covers the whole side up to the rim, so it hides what the rider has below that
    // height. Only the two end walls are solid.
    k.body = [bin](P& p) {
        p.poly({{-0.78f, 0.3f}, {-0.85f, 1.3f}, {1.4f, 1.3f}, {1.33f, 0.3f}}, bin);
        p.box({-0.92f, 1.25f}, {1.47f, 1.39f}, 0.05f, darker(bin, 0.7f));
        for (float x : {-0.3f, 0.25f, 0.8f})
            p.line({x, 0.42f}, {x, 1.15f}, 0.05f, darker(bin, 0.8f));
        p.box({0.05f, 0.75f}, {0.5f, 0.95f}, 0.04f, hex(0xf2f2f2));  // a sticker
    };
    // This replaces the whole list, so the lid can be added only afterwards.
    d.parts = car(k);
    // The lid, flung open behind.
    d.parts.push_back(piece(
        "lid", "body", {-0.85f, 1.37f}, 2, {box({-1.05f, 1.37f}, {-0.9f, 2.45f})},
        [](P& p) {
            // Drawn about as large as its solid, standing upright from the rear rim to y = 2.45.
            // Its parent is the body, so it is not tied to the chassis directly.
            p.box({-1.06f, 1.35f}, {-0.9f, 2.45f}, 0.04f, hex(0x246f37));
        },
        1, Hold::Hinge, 25));
    d.breakForce = d.breakTorque = 240'000'000;
    d.targetVelocity = -1100;
    d.force = 1200;
    return d;
}

// Keeps the default wheel style and bumper colour. The roof and the steering wheel are parts of
// their own, so each can come off the body separately.
VehicleDef hatchback() {
    VehicleDef d = base(5, 2000, "Hatchback", "Car", 1.0f);
    CarLayout k;
    k.seatY = 1.0f;
    k.wheelR = 0.5f;
    k.axles = {-1.25f, 1.45f};
    k.back = -1.85f;
    k.front = 2.05f;
    k.mass = 60;
    k.rim = hex(0xd8dbe0);
    const Color red = hex(0xd8322f);
    // The bonnet and the boot are solid; the cabin's pillars and glass are picture alone.
    k.bodySolids = {box({1.0f, 0.45f}, {2.0f, 1.05f}), box({-1.85f, 0.45f}, {-0.75f, 1.2f})};
    k.cabin = [red](P& p) {
        p.poly({{-1.88f, 1.2f}, {-1.5f, 2.1f}, {0.55f, 2.15f}, {1.05f, 1.25f}}, darker(red, 0.9f));
        p.window({{-1.55f, 1.35f}, {-1.3f, 2.0f}, {0.45f, 2.02f}, {0.88f, 1.35f}});
        p.line({-0.3f, 1.3f}, {-0.3f, 2.05f}, 0.07f, darker(red, 0.6f));
    };
    k.body = [k, red](P& p) {
        p.poly({{-1.85f, 0.3f}, {-1.9f, 1.3f}, {1.05f, 1.3f}, {2.0f, 1.12f}, {2.1f, 0.6f}, {2.05f, 0.3f}},
               red);
        p.line({-1.85f, 1.3f}, {1.0f, 1.3f}, 0.06f, darker(red, 0.7f));
        // After the red panel, which reaches down to 0.3 and would otherwise paint over the
        // arches.
        arches(p, k, red);
        lamp(p, {1.98f, 0.98f}, 0.1f);
        p.box({-1.95f, 0.85f}, {-1.82f, 1.1f}, 0.03f, hex(0xff3b30));
        p.line({0.0f, 0.95f}, {0.3f, 0.95f}, 0.05f, darker(red, 0.6f));  // door handle
        p.line({-0.75f, 0.45f}, {-0.75f, 1.28f}, 0.03f, darker(red, 0.6f));
        p.line({0.95f, 0.45f}, {0.95f, 1.28f}, 0.03f, darker(red, 0.6f));
    };
    d.parts = car(k);
    // The solid covers just the rear of the roof. It ends at x = -0.55, behind the front of the
    // seat back at -0.44, while the drawn roof goes on to 0.55 above the rider.
    d.parts.push_back(piece(
        "roof", "body", {-0.5f, 2.2f}, 4, {box({-1.45f, 2.2f}, {-0.55f, 2.34f})},
        [red](P& p) {
            p.box({-1.5f, 2.12f}, {0.55f, 2.3f}, 0.06f, darker(red, 0.85f));
        },
        11, Hold::Hinge, 10));
    // The solid is a small block at the foot of the column. The wheel the rider reaches for, at
    // (0.6, 1.45), is drawn without one.
    d.parts.push_back(piece(
        "steering", "body", {0.8f, 1.05f}, 1, {box({0.78f, 1.05f}, {0.9f, 1.3f})},
        [](P& p) {
            p.line({0.95f, 0.95f}, {0.6f, 1.45f}, 0.05f, kSteel);
            p.ellipse({0.6f, 1.45f}, {0.05f, 0.18f}, kRubber);
        },
        4, Hold::Hinge, 15));
    d.breakForce = d.breakTorque = 320'000'000;
    d.targetVelocity = -1100;
    d.force = 2500;
    return d;
}

VehicleDef schoolBus() {
    VehicleDef d = base(8, 4000, "School Bus", "SchoolBus", 1.35f);
    CarLayout k;
    k.seatY = 1.35f;
    k.wheelR = 0.6f;
    // The longest wheelbase of the family, 4.45. The rear axle lies far behind the seat, which
    // keeps its usual place near x = 0.
    k.axles = {-3.0f, 1.45f};
    k.back = -4.3f;
    k.front = 2.35f;
    k.mass = 110;
    k.rim = hex(0x2b2b2b);
    const Color yellow = hex(0xf7b500);
    // Bonnet, rear bench area and a strip of roof. The roof strip ends at x = -0.8, so there is
    // nothing solid above the driver's seat.
    k.bodySolids = {box({1.35f, 0.6f}, {2.3f, 1.55f}), box({-4.25f, 0.6f}, {-0.75f, 1.3f}),
                    box({-4.25f, 2.75f}, {-0.8f, 2.95f})};
    k.cabin = [yellow](P& p) {
        p.poly({{-4.32f, 1.5f}, {-4.32f, 2.9f}, {-4.1f, 3.0f}, {1.35f, 3.0f}, {1.48f, 1.5f}}, yellow);
        // Windows 0.52 wide at steps of 0.68 leave pillars of 0.16. The fifth ends at x = -0.81,
        // short of the driver's window that begins at -0.55.
        for (int i = 0; i < 5; ++i) {
            const float x = -4.05f + 0.68f * static_cast<float>(i);
            p.window({{x, 1.75f}, {x + 0.52f, 1.75f}, {x + 0.52f, 2.6f}, {x, 2.6f}});
        }
        p.window({{-0.55f, 1.62f}, {1.25f, 1.62f}, {1.3f, 2.75f}, {-0.55f, 2.75f}});
        p.box({-4.36f, 2.3f}, {-4.24f, 2.6f}, 0.03f, hex(0xff3b30));
        p.box({-3.8f, 2.78f}, {-0.9f, 2.92f}, 0.04f, hex(0xd69a00));
    };
    k.body = [k, yellow](P& p) {
        p.poly({{-4.3f, 0.45f}, {-4.32f, 1.6f}, {1.5f, 1.6f}, {2.32f, 1.5f}, {2.38f, 0.45f}}, yellow);
        p.line({-4.3f, 1.3f}, {2.35f, 1.25f}, 0.08f, hex(0x1d1b22));
        p.line({-4.3f, 0.95f}, {2.35f, 0.92f}, 0.05f, hex(0x1d1b22));
        arches(p, k, yellow);
        lamp(p, {2.3f, 1.3f}, 0.12f);
    };
    k.bumper = hex(0x2b2b2b);
    d.parts = car(k);
    // The stop arm folds out of the side.
    d.parts.push_back(piece(
        "stopSign", "body", {-0.7f, 1.6f}, 2, {box({-0.95f, 1.45f}, {-0.75f, 1.75f})},
        [](P& p) {
            std::vector<Vec2> oct;
            // Starting an eighth of a half turn in, at 22.5 degrees, puts flat sides at the top,
            // bottom, left and right. Starting at 0 would stand the sign on a corner.
            for (int i = 0; i < 8; ++i) {
                const float a = kPi / 8 + kPi / 4 * static_cast<float>(i);
                oct.push_back(Vec2{-0.72f, 1.6f} + Vec2{std::cos(a), std::sin(a)} * 0.22f);
            }
            p.poly(oct, hex(0xd62828));
            p.line({-0.84f, 1.6f}, {-0.6f, 1.6f}, 0.05f, Color::white());
        },
        13, Hold::Hinge, 30));
    d.breakForce = d.breakTorque = 480'000'000;
    d.targetVelocity = -1000;
    d.force = 3500;
    // Raised above what base() gives, as on the monster truck; the armoured car goes further, to
    // 3.
    d.holdMultiple = 2;
    return d;
}

// An open car: no cabin look is set, so nothing of the body is drawn behind the rider, and the
// windscreen is part of the body's front look.
VehicleDef fashionCar() {
    VehicleDef d = base(11, 7500, "Cabriolet", "FashionCar", 0.85f);
    CarLayout k;
    k.seatY = 0.85f;
    k.wheelR = 0.45f;
    k.axles = {-1.35f, 1.7f};
    k.back = -2.05f;
    k.front = 2.45f;
    k.mass = 55;
    k.wheels = WheelStyle::Sport;
    k.rim = hex(0xf2d16b);
    const Color pink = hex(0xff6fae);
    // Both boxes stay lower than the painted outline, whose tail rises to 1.25 and whose fin to
    // 1.45.
    k.bodySolids = {box({1.1f, 0.4f}, {2.4f, 0.85f}), box({-2.0f, 0.4f}, {-0.75f, 0.95f})};
    k.body = [k, pink](P& p) {
        p.poly({{-2.05f, 0.28f},
                {-2.1f, 0.95f},
                {-1.7f, 1.25f},
                {-0.7f, 1.0f},
                {1.0f, 0.95f},
                {2.3f, 0.9f},
                {2.5f, 0.6f},
                {2.45f, 0.28f}},
               pink);
        p.poly({{-2.1f, 0.95f}, {-1.9f, 1.45f}, {-1.6f, 1.2f}}, darker(pink, 0.85f));  // tail fin
        p.line({-2.0f, 0.7f}, {2.4f, 0.66f}, 0.05f, Color::white());
        p.window({{0.95f, 0.98f}, {0.62f, 1.55f}, {0.7f, 1.56f}, {1.08f, 0.98f}});
        // Follows the panel and the white stripe, so the arches cut through both.
        arches(p, k, pink);
        lamp(p, {2.42f, 0.8f}, 0.09f);
        p.box({-2.14f, 0.75f}, {-2.02f, 0.95f}, 0.03f, hex(0xff3b30));
        for (float x : {-0.2f, 0.25f})
            p.dot({x, 0.82f}, 0.04f, kChrome);
    };
    k.bumper = kChrome;
    d.parts = car(k);
    d.breakForce = d.breakTorque = 320'000'000;
    d.targetVelocity = -1150;
    d.force = 2600;
    return d;
}

// The high seat leaves a gap in the solids: the chassis slab ends at about 1.16 and the seat's
// underside is at 1.94. The springs in the body's look fill it for the eye.
VehicleDef monsterTruck() {
    VehicleDef d = base(13, 10000, "Monster Truck", "Monstertruck", 2.5f);
    CarLayout k;
    k.seatY = 2.5f;
    k.wheelR = 1.15f;
    k.axles = {-1.45f, 1.6f};
    k.back = -2.1f;
    k.front = 2.3f;
    k.mass = 130;
    k.wheels = WheelStyle::Chunky;
    k.rim = hex(0xb8bec8);
    k.frame = hex(0x2a2d33);
    const Color blue = hex(0x1976d2);
    k.bodySolids = {box({1.0f, 1.9f}, {2.3f, 2.55f}), box({-2.1f, 1.9f}, {-0.75f, 2.6f})};
    k.body = [blue](P& p) {
        // Springs down to the axles, a lifted pickup body with flames.
        for (float x : {-1.45f, 1.6f}) {
            // A zigzag from 1.9 down to 1.3 above each axle. The x positions in this loop repeat
            // k.axles by hand, as the look captures the colour alone, so moving an axle means
            // changing both.
            p.polyline(
                {{x - 0.2f, 1.9f}, {x + 0.2f, 1.75f}, {x - 0.2f, 1.6f}, {x + 0.2f, 1.45f}, {x - 0.2f, 1.3f}},
                0.07f, hex(0xffd000));
        }
        // Painted after the springs and reaching down to 1.85, so it covers their upper ends.
        p.poly({{-2.15f, 1.85f},
                {-2.15f, 2.7f},
                {-0.7f, 2.7f},
                {-0.62f, 2.85f},
                {0.98f, 2.85f},
                {1.05f, 2.75f},
                {2.3f, 2.65f},
                {2.35f, 1.85f}},
               blue);
        // Three flames at x = 0.9, 1.25 and 1.6, the middle one in the other colour.
        for (int i = 0; i < 3; ++i) {
            const float x = 0.9f + 0.35f * static_cast<float>(i);
            p.poly({{x, 1.95f},
                    {x + 0.55f, 2.15f},
                    {x + 0.2f, 2.2f},
                    {x + 0.7f, 2.45f},
                    {x + 0.1f, 2.35f},
                    {x - 0.1f, 2.5f}},
                   i == 1 ? hex(0xffd000) : hex(0xff6a00), false);
        }
        lamp(p, {2.28f, 2.5f}, 0.1f);
    };
    k.cabin = [blue](P& p) {
        p.poly({{-0.7f, 2.6f}, {-0.55f, 3.6f}, {0.75f, 3.6f}, {1.1f, 2.6f}}, darker(blue, 0.9f));
        p.window({{-0.42f, 2.8f}, {-0.35f, 3.45f}, {0.62f, 3.45f}, {0.88f, 2.8f}});
        for (float x : {-0.3f, 0.05f, 0.4f})
            lamp(p, {x, 3.68f}, 0.08f);  // roof lights
    };
    k.bumper = hex(0x2b2b2b);
    // Level with the bottom of the raised body. Left to car(), the height would be 0.8 x 1.15 =
    // 0.92, far below it.
    k.bumperY = 1.85f;
    d.parts = car(k);
    d.breakForce = d.breakTorque = 640'000'000;
    d.targetVelocity = -1150;
    d.force = 1100;
    d.holdMultiple = 2;
    return d;
}

// Has the highest break limits and the highest holdMultiple of the cars and bikes, and it is the
// one vehicle here with a middle axle.
VehicleDef armoredCar() {
    VehicleDef d = base(14, 12000, "Armoured Car", "ArmoredCar", 1.95f);
    CarLayout k;
    k.seatY = 1.95f;
    k.wheelR = 0.6f;
    // The third axle brings its own axle and wheel parts, so the parts from car() add up to 1.06 x
    // 170 = 180.2.
    k.axles = {-1.6f, 0.0f, 1.6f};
    k.back = -2.4f;
    k.front = 2.4f;
    k.mass = 170;
    k.wheels = WheelStyle::Chunky;
    k.rim = hex(0x556b2f);
    const Color olive = hex(0x5f6f3a);
    // The rider stands in the hatch: the hull reaches up around the legs, not into them.
    k.bodySolids = {box({0.85f, 0.7f}, {2.35f, 1.85f}), box({-2.35f, 0.7f}, {-0.45f, 1.85f})};
    // The side is painted as one hull up to y = 2.0, across the gap the solids leave between -0.45
    // and 0.85, so the legs are hidden but not blocked.
    k.body = [k, olive](P& p) {
        p.poly({{-2.45f, 0.55f}, {-2.45f, 1.5f}, {-1.9f, 2.0f}, {1.5f, 2.0f}, {2.45f, 1.5f}, {2.45f, 0.55f}},
               olive);
        for (float x : {-1.9f, -1.0f, 1.2f, 1.9f})
            p.dot({x, 1.75f}, 0.04f, darker(olive, 0.6f));
        p.box({-2.0f, 0.9f}, {-1.0f, 1.45f}, 0.05f, darker(olive, 0.85f));
        p.box({-0.4f, 1.97f}, {0.8f, 2.1f}, 0.04f, darker(olive, 0.7f));  // the hatch ring
        p.box({1.8f, 1.0f}, {2.1f, 1.15f}, 0.02f, hex(0x222222));         // vision slit
        arches(p, k, olive);
        // A pale disc under a smaller one in the hull's colour leaves a ring 0.06 wide. A new hull
        // colour carries over to its centre.
        p.dot({-1.5f, 1.2f}, 0.18f, hex(0xf2f2f2, 0.9f));
        p.dot({-1.5f, 1.2f}, 0.12f, olive);
    };
    k.bumper = hex(0x3c4526);
    d.parts = car(k);
    // The solid follows the barrel, from 1.05 to 2.6; the thicker mount drawn at its rear end is
    // larger than the solid there.
    d.parts.push_back(piece(
        "gun", "body", {1.0f, 2.15f}, 6, {box({1.05f, 2.1f}, {2.6f, 2.25f})},
        [](P& p) {
            p.box({0.9f, 2.02f}, {1.35f, 2.35f}, 0.08f, hex(0x4b5a2c));
            p.box({1.3f, 2.12f}, {2.65f, 2.24f}, 0.03f, hex(0x3c4526));
        },
        11, Hold::Hinge, 8));
    d.breakForce = d.breakTorque = 1'040'000'000;
    d.targetVelocity = -1100;
    d.force = 3500;
    d.holdMultiple = 3;
    return d;
}

}  // namespace

// Builds every definition anew on each call. The first numbers passed to base() rise in this
// order, from 0 to 14, and fall between those of bikeDefs() without repeating one.
std::vector<VehicleDef> carDefs() {
    return {oldCar(),    loveChair(),  skip(),         hatchback(),
            schoolBus(), fashionCar(), monsterTruck(), armoredCar()};
}

}  // namespace ts::game::vehicles
