#include "game/content/vehicles/vehicle_defs.h"

#include <cmath>
#include <utility>

#include "engine/render/vector_canvas.h"

namespace ts::game::vehicles {

Solid box(Vec2 min, Vec2 max) {
    return {rect(min, max), {}, 0};
}
Solid disc(Vec2 center, float radius) {
    return {{}, center, radius};
}

namespace {

using P = VehiclePainter;
Color hex(std::uint32_t rgb, float a = 1) {
    return Color::hex(rgb, a);
}
const Color kChrome = hex(0xc9ced6);
const Color kRubber = hex(0x2a2a30);
const Color kSteel = hex(0x5b6068);
const Color kLamp = hex(0xfff3b0);

PartDef wheel(std::string name, std::string parent, Vec2 at, float r, float mass, WheelStyle style,
              Color rim) {
    PartDef w;
    w.name = std::move(name);
    w.parent = std::move(parent);
    w.pivot = at;
    w.mass = mass;
    w.hold = Hold::Wheel;
    w.solids = {disc(at, r)};
    w.look = [at, r, style, rim](P& p) { p.wheel(at, r, style, rim); };
    w.order = 12;
    w.friction = 2.5f;
    w.bounciness = 0.15f;
    return w;
}

PartDef piece(std::string name, std::string parent, Vec2 pivot, float mass, std::vector<Solid> solids,
              Look look, int order = 11, Hold hold = Hold::Hinge, float limit = 6) {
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

// --- four wheels ---------------------------------------------------------------------------------

// A wheeled body: a chassis (the root part) with two or more axles and their wheels,
// a seat under the rider, and a body on the chassis that carries the bumpers.
struct CarLayout {
    float seatY = 1;
    float wheelR = 0.5f;
    std::vector<float> axles = {-1.2f, 1.4f};  // wheel centres along x
    float back = -1.8f, front = 2;             // chassis ends
    float mass = 60;
    WheelStyle wheels = WheelStyle::Car;
    Color rim = kChrome;
    Color frame = hex(0x3b3f46);
    std::vector<Solid> bodySolids;
    Look body;   // in front of the rider's legs
    Look cabin;  // behind the rider
    Color bumper = kChrome;
    bool bumpers = true;
    float bumperY = -1;
    float backrestX = -0.44f;  // front face of the seat back
    float seatFront = 0.22f;   // front edge of the cushion  // bottom of the bumpers; below 0: just above the
                               // axles' low side
};

std::vector<PartDef> car(const CarLayout& k) {
    const float floorY = k.seatY - 0.56f;
    const float top = std::min(floorY, std::max(0.12f, k.wheelR * 0.75f) + 0.3f);
    const float low = std::max(0.02f, std::min(std::max(0.12f, k.wheelR * 0.75f), top - 0.1f));
    std::vector<PartDef> parts;
    // The seat is the chassis itself: a rider on it stands on the ground through the wheels.
    parts.push_back(piece(
        "chassis", "", {0, low}, k.mass * 0.35f,
        {box({k.back + 0.15f, low}, {k.front - 0.15f, top}),
         box({k.backrestX, floorY}, {k.seatFront, k.seatY - 0.02f}),
         box({k.backrestX - 0.18f, floorY}, {k.backrestX, k.seatY + 0.62f})},
        [k, low, top](P& p) {
            p.box({k.back + 0.15f, low}, {k.front - 0.15f, top}, 0.05f, k.frame);
        },
        3, Hold::None));
    parts.back().behind = [k](P& p) {
        p.box({k.backrestX - 0.18f, k.seatY - 0.2f}, {k.backrestX + 0.02f, k.seatY + 0.66f}, 0.08f,
              hex(0x5a3b2e));
        p.box({k.backrestX - 0.06f, k.seatY - 0.16f}, {k.seatFront + 0.04f, k.seatY}, 0.07f, hex(0x74503c));
    };
    for (size_t i = 0; i < k.axles.size(); ++i) {
        const float x = k.axles[i];
        const std::string axle = "axle" + std::to_string(i);
        parts.push_back(piece(
            axle, "chassis", {x, k.wheelR}, k.mass * 0.05f,
            {box({x - 0.2f, k.wheelR - 0.08f}, {x + 0.2f, k.wheelR + 0.12f})},
            [x, k](P& p) {
                p.box({x - 0.22f, k.wheelR - 0.07f}, {x + 0.22f, k.wheelR + 0.09f}, 0.04f, kSteel);
            },
            4, Hold::Hinge, 4));
        parts.push_back(wheel(
            i == 0 ? "rearWheel" : (i + 1 == k.axles.size() ? "frontWheel" : "midWheel" + std::to_string(i)),
            axle, {x, k.wheelR}, k.wheelR, k.mass * 0.06f, k.wheels, k.rim));
    }
    parts.push_back(
        piece("body", "chassis", {0, floorY}, k.mass * 0.3f, k.bodySolids, k.body, 11, Hold::Hinge, 3));
    parts.back().behind = k.cabin;
    if (k.bumpers) {
        const float y = k.bumperY >= 0 ? k.bumperY : std::max(0.18f, k.wheelR * 0.8f);
        parts.push_back(piece(
            "frontBumper", "body", {k.front - 0.1f, y + 0.1f}, k.mass * 0.04f,
            {box({k.front - 0.2f, y}, {k.front + 0.12f, y + 0.22f})},
            [k, y](P& p) {
                p.box({k.front - 0.22f, y}, {k.front + 0.12f, y + 0.22f}, 0.08f, k.bumper);
            },
            13, Hold::Hinge, 20));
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

void lamp(P& p, Vec2 at, float r = 0.1f) {
    p.circle(at, r, kLamp);
    p.dot(at + Vec2{r * 0.3f, r * 0.3f}, r * 0.35f, Color::white());
}

// Arch shapes over the wheels, painted in the body colour's shade.
void arches(P& p, const CarLayout& k, Color c) {
    for (float x : k.axles)
        p.ellipse({x, k.wheelR}, {k.wheelR * 1.18f, k.wheelR * 1.12f}, darker(c, 0.45f), false);
}

// --- two wheels ----------------------------------------------------------------------------------

struct BikeLayout {
    float seatY = 1.1f;
    float rearR = 0.55f, frontR = 0.55f;
    float rearX = -0.8f, frontX = 1.1f;
    Vec2 bar{0.75f, 1.35f};  // where the hands hold
    Vec2 head{0.85f, 1.0f};  // top of the fork
    float mass = 30;
    WheelStyle wheels = WheelStyle::Spoked;
    Color rim = kChrome;
    Color paint = hex(0x2f7fd1);
    std::vector<Solid> frameSolids;
    Look frame;    // drawn behind the near leg
    Look fairing;  // optional, on the fork, in front
};

std::vector<PartDef> bike(const BikeLayout& k) {
    std::vector<PartDef> parts;
    const Vec2 rearHub{k.rearX, k.rearR}, frontHub{k.frontX, k.frontR};
    // The saddle is part of the frame: a rider on it stands on the ground through the wheels.
    std::vector<Solid> frameSolids = k.frameSolids;
    frameSolids.push_back(box({-0.36f, k.seatY - 0.11f}, {-0.1f, k.seatY - 0.03f}));
    parts.push_back(
        piece("frame", "", {0, k.seatY - 0.5f}, k.mass * 0.45f, frameSolids, k.frame, 7, Hold::None));
    parts.back().behind = [k](P& p) {
        p.box({-0.34f, k.seatY - 0.13f}, {0.18f, k.seatY - 0.02f}, 0.05f, hex(0x2b2522));
    };
    const Vec2 swing{k.rearX * 0.35f, std::max(k.rearR, k.seatY - 0.55f)};
    parts.push_back(piece(
        "swingarm", "frame", swing, k.mass * 0.08f,
        {box({k.rearX, k.rearR - 0.05f}, {swing.x, k.rearR + 0.07f})},
        [rearHub, swing](P& p) { p.line(rearHub, swing, 0.09f, kSteel); }, 6, Hold::Hinge, 6));
    parts.push_back(wheel("rearWheel", "swingarm", rearHub, k.rearR, k.mass * 0.12f, k.wheels, k.rim));
    parts.push_back(piece(
        "fork", "frame", k.head, k.mass * 0.1f,
        {box({frontHub.x - 0.05f, frontHub.y}, {frontHub.x + 0.07f, frontHub.y + 0.25f})},
        [k, frontHub](P& p) {
            p.line(k.head, frontHub, 0.09f, kChrome);
            p.line(k.head, k.bar, 0.06f, kSteel);
            p.dot(k.bar, 0.05f, kRubber);
            if (k.fairing)
                k.fairing(p);
        },
        12, Hold::Hinge, 6));
    parts.push_back(wheel("frontWheel", "fork", frontHub, k.frontR, k.mass * 0.12f, k.wheels, k.rim));
    return parts;
}

// --- the catalogue ----------------------------------------------------------------------------

VehicleDef base(int id, int price, const char* name, const char* prefix, float seatY) {
    VehicleDef d;
    d.id = id;
    d.price = price;
    d.itemName = name;
    d.prefix = prefix;
    d.seat = {0, seatY};
    return d;
}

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
    k.bodySolids = {box({0.85f, 0.45f}, {1.85f, 1.0f}), box({-1.65f, 0.45f}, {-0.7f, 0.85f})};
    k.body = [k, green](P& p) {
        // Running boards, a tall bonnet with a grille, a tub behind the driver.
        p.box({-1.7f, 0.38f}, {1.9f, 0.5f}, 0.04f, hex(0x2b2b2b));
        p.poly({{-1.68f, 0.45f}, {-1.68f, 0.9f}, {-0.62f, 0.98f}, {-0.62f, 0.45f}}, green);
        p.poly({{0.8f, 0.45f}, {0.8f, 1.05f}, {1.85f, 1.0f}, {1.88f, 0.45f}}, green);
        p.poly({{-0.64f, 0.45f}, {-0.64f, 0.8f}, {0.82f, 0.8f}, {0.82f, 0.45f}}, darker(green, 0.9f));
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
    d.breakForce = d.breakTorque = 3500;  // held together by hope
    d.targetVelocity = -800;
    d.force = 900;
    return d;
}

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
    k.frameSolids = {box({-0.82f, 0.52f}, {-0.3f, 0.68f})};
    k.frame = [k, crank](P& p) {
        const Vec2 seatTube{-0.12f, 1.18f};
        p.polyline({{k.rearX, k.rearR}, crank, seatTube, {k.rearX, k.rearR}}, 0.07f, k.paint);
        p.polyline({seatTube, k.head, crank}, 0.08f, k.paint);
        p.circle(crank, 0.13f, kChrome);
        p.line(crank + Vec2{-0.16f, -0.08f}, crank + Vec2{0.16f, 0.08f}, 0.05f, kSteel);
    };
    d.parts = bike(k);
    d.breakForce = d.breakTorque = 4000;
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
        p.line(k.head, k.head + Vec2{-0.15f, 0.4f}, 0.07f, kChrome);  // tall bars
        p.circle(crank, 0.12f, hex(0x222222));
        p.dot({-0.58f, 0.55f}, 0.06f, kChrome);  // a stunt peg
    };
    d.parts = bike(k);
    d.breakForce = d.breakTorque = 4500;
    d.targetVelocity = -1100;
    d.force = 180;
    return d;
}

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
    k.bumpers = false;
    const Color red = hex(0xd2344d);
    // The heart-shaped back rises behind the leaning rider.
    k.bodySolids = {box({-1.1f, 0.3f}, {-0.8f, 1.5f})};
    k.backrestX = -0.78f;
    k.cabin = [red](P& p) {
        std::vector<Vec2> heart;
        for (int i = 0; i <= 40; ++i) {
            const float t = kPi * 2 * static_cast<float>(i) / 40;
            const float x = 16 * std::pow(std::sin(t), 3.0f);
            const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            heart.push_back(Vec2{-0.85f + x * 0.03f, 1.1f + y * 0.035f});
        }
        p.poly(heart, red);
    };
    k.body = [red](P& p) {
        p.box({-1.05f, 0.22f}, {0.85f, 0.52f}, 0.12f, darker(red, 0.85f));
        p.box({0.55f, 0.3f}, {0.9f, 0.72f}, 0.15f, red);  // the arm
        for (float x : {-0.6f, -0.1f, 0.4f})
            p.dot({x, 0.37f}, 0.03f, hex(0xf6c0c8));
    };
    d.parts = car(k);
    d.breakForce = d.breakTorque = 4000;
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
    k.seatFront = 0.05f;
    const Color bin = hex(0x2f8f46);
    // The rider crouches inside: walls front and back, the rim below the head.
    k.bodySolids = {box({-0.75f, 0.3f}, {-0.45f, 1.3f}), box({1.0f, 0.3f}, {1.3f, 1.3f})};
    k.body = [bin](P& p) {
        p.poly({{-0.78f, 0.3f}, {-0.85f, 1.3f}, {1.4f, 1.3f}, {1.33f, 0.3f}}, bin);
        p.box({-0.92f, 1.25f}, {1.47f, 1.39f}, 0.05f, darker(bin, 0.7f));
        for (float x : {-0.3f, 0.25f, 0.8f})
            p.line({x, 0.42f}, {x, 1.15f}, 0.05f, darker(bin, 0.8f));
        p.box({0.05f, 0.75f}, {0.5f, 0.95f}, 0.04f, hex(0xf2f2f2));  // a sticker
    };
    d.parts = car(k);
    // The lid, flung open behind.
    d.parts.push_back(piece(
        "lid", "body", {-0.85f, 1.37f}, 2, {box({-1.05f, 1.37f}, {-0.9f, 2.45f})},
        [](P& p) {
            p.box({-1.06f, 1.35f}, {-0.9f, 2.45f}, 0.04f, hex(0x246f37));
        },
        1, Hold::Hinge, 25));
    d.breakForce = d.breakTorque = 6000;
    d.targetVelocity = -1100;
    d.force = 1200;
    return d;
}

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
        arches(p, k, red);
        lamp(p, {1.98f, 0.98f}, 0.1f);
        p.box({-1.95f, 0.85f}, {-1.82f, 1.1f}, 0.03f, hex(0xff3b30));
        p.line({0.0f, 0.95f}, {0.3f, 0.95f}, 0.05f, darker(red, 0.6f));  // door handle
        p.line({-0.75f, 0.45f}, {-0.75f, 1.28f}, 0.03f, darker(red, 0.6f));
        p.line({0.95f, 0.45f}, {0.95f, 1.28f}, 0.03f, darker(red, 0.6f));
    };
    d.parts = car(k);
    d.parts.push_back(piece(
        "roof", "body", {-0.5f, 2.2f}, 4, {box({-1.45f, 2.2f}, {-0.55f, 2.34f})},
        [red](P& p) {
            p.box({-1.5f, 2.12f}, {0.55f, 2.3f}, 0.06f, darker(red, 0.85f));
        },
        11, Hold::Hinge, 10));
    d.parts.push_back(piece(
        "steering", "body", {0.8f, 1.05f}, 1, {box({0.78f, 1.05f}, {0.9f, 1.3f})},
        [](P& p) {
            p.line({0.95f, 0.95f}, {0.6f, 1.45f}, 0.05f, kSteel);
            p.ellipse({0.6f, 1.45f}, {0.05f, 0.18f}, kRubber);
        },
        4, Hold::Hinge, 15));
    d.breakForce = d.breakTorque = 8000;
    d.targetVelocity = -1100;
    d.force = 2500;
    return d;
}

VehicleDef cruiser() {
    VehicleDef d = base(6, 2500, "Chopper", "Motorbike", 1.0f);
    BikeLayout k;
    k.seatY = 1.0f;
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
        p.box({-0.4f, 0.3f}, {0.3f, 0.62f}, 0.08f, kChrome);
        for (float x : {-0.28f, -0.12f, 0.04f, 0.2f})
            p.line({x, 0.35f}, {x, 0.6f}, 0.03f, kSteel);
        p.line({-0.35f, 0.42f}, {-1.3f, 0.5f}, 0.08f, kChrome);  // exhaust
        p.box({-1.05f, 0.9f}, {-0.35f, 1.0f}, 0.04f, kRubber);   // rear fender
    };
    k.fairing = [k](P& p) {
        p.line(k.head, k.head + Vec2{-0.45f, 0.72f}, 0.06f, kChrome);
        lamp(p, {1.15f, 1.2f}, 0.13f);
    };
    d.parts = bike(k);
    d.breakForce = d.breakTorque = 9000;
    d.targetVelocity = -1100;
    d.force = 300;
    return d;
}

VehicleDef ball() {
    VehicleDef d = base(7, 3000, "Hamster Ball", "Ball", 1.65f);
    d.kind = Kind::Ball;
    constexpr float kR = 1.35f;
    const Vec2 c{0.12f, kR + 0.02f};
    const Color rims[] = {hex(0xff4f79), hex(0x2ec4b6), hex(0xffbf3f), hex(0x7b61ff)};
    // Four shell quarters, welded together.
    for (int q = 0; q < 4; ++q) {
        std::vector<Solid> solids;
        for (int s = 0; s < 4; ++s) {
            const float a0 = kPi * 0.5f * static_cast<float>(q) + kPi * 0.125f * static_cast<float>(s);
            const float a1 = a0 + kPi * 0.125f;
            const Vec2 u0{std::cos(a0), std::sin(a0)}, u1{std::cos(a1), std::sin(a1)};
            solids.push_back({{c + u0 * (kR - 0.1f), c + u0 * kR, c + u1 * kR, c + u1 * (kR - 0.1f)}, {}, 0});
        }
        const Color rim = rims[q];
        PartDef part = piece(
            "shell" + std::to_string(q), q == 0 ? "" : "shell0", c, 6, solids,
            [q, c, rim](P& p) {
                const float from = -90.0f * static_cast<float>(q), to = from - 90;
                std::vector<Vec2> band = VectorCanvas::arc(c, {kR, kR}, from, to);
                const std::vector<Vec2> inner = VectorCanvas::arc(c, {kR - 0.1f, kR - 0.1f}, to, from);
                band.insert(band.end(), inner.begin(), inner.end());
                p.poly(band, rim);
                // The clear shell itself, faintly.
                std::vector<Vec2> glass = VectorCanvas::arc(c, {kR - 0.1f, kR - 0.1f}, from, to);
                glass.push_back(c);
                p.poly(glass, hex(0xbfe9ff, 0.22f), false);
            },
            q == 0 ? 1 : 11, q == 0 ? Hold::None : Hold::Fixed);
        part.bounciness = 0.75f;
        part.friction = 0.8f;
        d.parts.push_back(std::move(part));
    }
    d.launch = 900;
    d.holdMultiple = 4;
    d.breakForce = d.breakTorque = 90000;
    return d;
}

VehicleDef schoolBus() {
    VehicleDef d = base(8, 4000, "School Bus", "SchoolBus", 1.35f);
    CarLayout k;
    k.seatY = 1.35f;
    k.wheelR = 0.6f;
    k.axles = {-3.0f, 1.45f};
    k.back = -4.3f;
    k.front = 2.35f;
    k.mass = 110;
    k.rim = hex(0x2b2b2b);
    const Color yellow = hex(0xf7b500);
    k.bodySolids = {box({1.35f, 0.6f}, {2.3f, 1.55f}), box({-4.25f, 0.6f}, {-0.75f, 1.3f}),
                    box({-4.25f, 2.75f}, {-0.8f, 2.95f})};
    k.cabin = [yellow](P& p) {
        p.poly({{-4.32f, 1.5f}, {-4.32f, 2.9f}, {-4.1f, 3.0f}, {1.35f, 3.0f}, {1.48f, 1.5f}}, yellow);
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
            for (int i = 0; i < 8; ++i) {
                const float a = kPi / 8 + kPi / 4 * static_cast<float>(i);
                oct.push_back(Vec2{-0.72f, 1.6f} + Vec2{std::cos(a), std::sin(a)} * 0.22f);
            }
            p.poly(oct, hex(0xd62828));
            p.line({-0.84f, 1.6f}, {-0.6f, 1.6f}, 0.05f, Color::white());
        },
        13, Hold::Hinge, 30));
    d.breakForce = d.breakTorque = 12000;
    d.targetVelocity = -1000;
    d.force = 3500;
    d.holdMultiple = 2;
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
    k.frameSolids = {box({-0.55f, 0.35f}, {0.12f, 0.6f}), box({-1.1f, 0.75f}, {-0.45f, 1.0f})};
    k.frame = [k](P& p) {
        p.poly({{-0.6f, 0.35f}, {-0.7f, 0.75f}, {0.15f, 0.7f}, {0.2f, 0.35f}}, kSteel);
        p.poly({{-1.25f, 0.75f}, {-1.2f, 1.15f}, {-0.3f, 1.05f}, {0.2f, 0.75f}}, k.paint);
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
    d.breakForce = d.breakTorque = 10000;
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
        p.dot({0.9f, 0.6f}, 0.11f, hex(0x1d1b22));
        p.dot({0.9f, 0.6f}, 0.08f, Color::white());
    };
    d.parts = bike(k);
    d.breakForce = d.breakTorque = 9000;
    d.targetVelocity = -1150;
    d.force = 270;
    return d;
}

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
        arches(p, k, pink);
        lamp(p, {2.42f, 0.8f}, 0.09f);
        p.box({-2.14f, 0.75f}, {-2.02f, 0.95f}, 0.03f, hex(0xff3b30));
        for (float x : {-0.2f, 0.25f})
            p.dot({x, 0.82f}, 0.04f, kChrome);
    };
    k.bumper = kChrome;
    d.parts = car(k);
    d.breakForce = d.breakTorque = 8000;
    d.targetVelocity = -1150;
    d.force = 2600;
    return d;
}

VehicleDef cannon() {
    VehicleDef d = base(12, 9000, "Circus Cannon", "Cannon", 0.55f);
    d.kind = Kind::Cannon;
    d.seat = {0.2f, 0.55f};
    // The carriage and barrel only stand there: nothing of them pushes, so the doll flies clear.
    // The barrel lies along the diving rider, whose hip rides 1 above the seat.
    const float tilt = 40 * kDegToRad;
    const Vec2 along{std::sin(tilt), std::cos(tilt)};
    const Vec2 breech = d.seat + Vec2{0, 1} - along * 1.15f;
    const Vec2 side{along.y, -along.x};
    PartDef carriage = piece(
        "carriage", "", {0, 0.4f}, 60, {box({-1.2f, 0.05f}, {0.9f, 0.6f})},
        [](P& p) {
            p.poly({{-1.4f, 0.05f}, {-1.3f, 0.35f}, {0.7f, 0.75f}, {0.95f, 0.55f}, {0.6f, 0.05f}},
                   hex(0x7a4b2a));
            for (float x : {-1.0f, -0.4f, 0.2f})
                p.dot({x, 0.25f + (x + 1) * 0.12f}, 0.05f, kSteel);
        },
        3, Hold::None);
    carriage.trigger = true;
    d.parts.push_back(std::move(carriage));
    PartDef barrel = piece(
        "barrel", "carriage", breech, 40, {box({-0.6f, 0.6f}, {0.4f, 1.4f})},
        [breech, along, side](P& p) {
            const Vec2 a = breech - along * 0.3f, b = breech + along * 3.1f;
            const float w0 = 0.62f, w1 = 0.52f;
            p.poly({a + side * w0, b + side * w1, b - side * w1, a - side * w0}, hex(0x2f3f8f));
            for (float t : {0.6f, 1.6f, 2.6f}) {
                const Vec2 m = breech + along * t;
                p.line(m + side * 0.6f, m - side * 0.6f, 0.1f, hex(0xf5c542));
            }
            p.poly({b + side * 0.62f, b + side * 0.62f + along * 0.2f, b - side * 0.62f + along * 0.2f,
                    b - side * 0.62f},
                   hex(0xf5c542));
            for (int i = 0; i < 5; ++i) {
                const Vec2 s = breech + along * (0.2f + 0.55f * static_cast<float>(i));
                p.dot(s + side * 0.1f, 0.08f, i % 2 ? hex(0xffffff) : hex(0xe63946));
            }
        },
        1, Hold::Fixed);
    barrel.trigger = true;
    d.parts.push_back(std::move(barrel));
    PartDef w = wheel("bigWheel", "carriage", {0.15f, 0.6f}, 0.6f, 15, WheelStyle::Wooden, hex(0xf5c542));
    w.trigger = true;
    w.order = 14;
    d.parts.push_back(std::move(w));
    d.launch = 620;
    d.holdMultiple = 1;
    return d;
}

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
            p.polyline(
                {{x - 0.2f, 1.9f}, {x + 0.2f, 1.75f}, {x - 0.2f, 1.6f}, {x + 0.2f, 1.45f}, {x - 0.2f, 1.3f}},
                0.07f, hex(0xffd000));
        }
        p.poly({{-2.15f, 1.85f},
                {-2.15f, 2.7f},
                {-0.7f, 2.7f},
                {-0.62f, 2.85f},
                {0.98f, 2.85f},
                {1.05f, 2.75f},
                {2.3f, 2.65f},
                {2.35f, 1.85f}},
               blue);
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
    k.bumperY = 1.85f;
    d.parts = car(k);
    d.breakForce = d.breakTorque = 16000;
    d.targetVelocity = -1150;
    d.force = 1100;
    d.holdMultiple = 2;
    return d;
}

VehicleDef armoredCar() {
    VehicleDef d = base(14, 12000, "Armoured Car", "ArmoredCar", 1.95f);
    CarLayout k;
    k.seatY = 1.95f;
    k.wheelR = 0.6f;
    k.axles = {-1.6f, 0.0f, 1.6f};
    k.back = -2.4f;
    k.front = 2.4f;
    k.mass = 170;
    k.wheels = WheelStyle::Chunky;
    k.rim = hex(0x556b2f);
    const Color olive = hex(0x5f6f3a);
    // The rider stands in the hatch: the hull reaches up around the legs, not into them.
    k.bodySolids = {box({0.85f, 0.7f}, {2.35f, 1.85f}), box({-2.35f, 0.7f}, {-0.45f, 1.85f})};
    k.body = [k, olive](P& p) {
        p.poly({{-2.45f, 0.55f}, {-2.45f, 1.5f}, {-1.9f, 2.0f}, {1.5f, 2.0f}, {2.45f, 1.5f}, {2.45f, 0.55f}},
               olive);
        for (float x : {-1.9f, -1.0f, 1.2f, 1.9f})
            p.dot({x, 1.75f}, 0.04f, darker(olive, 0.6f));
        p.box({-2.0f, 0.9f}, {-1.0f, 1.45f}, 0.05f, darker(olive, 0.85f));
        p.box({-0.4f, 1.97f}, {0.8f, 2.1f}, 0.04f, darker(olive, 0.7f));  // the hatch ring
        p.box({1.8f, 1.0f}, {2.1f, 1.15f}, 0.02f, hex(0x222222));         // vision slit
        arches(p, k, olive);
        p.dot({-1.5f, 1.2f}, 0.18f, hex(0xf2f2f2, 0.9f));
        p.dot({-1.5f, 1.2f}, 0.12f, olive);
    };
    k.bumper = hex(0x3c4526);
    d.parts = car(k);
    d.parts.push_back(piece(
        "gun", "body", {1.0f, 2.15f}, 6, {box({1.05f, 2.1f}, {2.6f, 2.25f})},
        [](P& p) {
            p.box({0.9f, 2.02f}, {1.35f, 2.35f}, 0.08f, hex(0x4b5a2c));
            p.box({1.3f, 2.12f}, {2.65f, 2.24f}, 0.03f, hex(0x3c4526));
        },
        11, Hold::Hinge, 8));
    d.breakForce = d.breakTorque = 26000;
    d.targetVelocity = -1100;
    d.force = 3500;
    d.holdMultiple = 3;
    return d;
}

VehicleDef firework() {
    VehicleDef d = base(15, 14000, "Sky Rocket", "FireworksMissile", 1.45f);
    d.kind = Kind::Missile;
    // The rider straddles the rocket; its shell keeps clear of the legs and hands.
    const float axis = 1.0f;
    const Color red = hex(0xe63946);
    PartDef rocket = piece(
        "rocket", "", {0, axis}, 25,
        {box({-2.2f, axis - 0.38f}, {-0.55f, axis + 0.38f}), box({0.45f, axis - 0.38f}, {1.6f, axis + 0.2f}),
         box({-0.55f, axis - 0.55f}, {0.45f, axis - 0.42f})},
        [axis, red](P& p) {
            p.box({-2.25f, axis - 0.4f}, {1.65f, axis + 0.4f}, 0.12f, red);
            for (float x : {-1.7f, -0.9f, -0.1f, 0.7f}) {
                p.poly({{x, axis - 0.4f},
                        {x + 0.3f, axis - 0.4f},
                        {x + 0.6f, axis + 0.4f},
                        {x + 0.3f, axis + 0.4f}},
                       hex(0xfff1d0), false);
            }
            p.box({-2.35f, axis - 0.3f}, {-2.2f, axis + 0.3f}, 0.03f, hex(0x444444));
        },
        11, Hold::None);
    d.parts.push_back(std::move(rocket));
    d.parts.push_back(piece(
        "nose", "rocket", {1.65f, axis}, 4,
        {{{{1.6f, axis - 0.38f}, {2.6f, axis}, {1.6f, axis + 0.2f}}, {}, 0}},
        [axis](P& p) {
            p.poly({{1.62f, axis - 0.4f}, {2.65f, axis}, {1.62f, axis + 0.4f}}, hex(0xffd166));
            p.dot({2.0f, axis}, 0.07f, hex(0xe63946));
        },
        11, Hold::Fixed));
    for (int f = 0; f < 2; ++f) {
        const float s = f == 0 ? 1.0f : -1.0f;
        d.parts.push_back(piece(
            f == 0 ? "finTop" : "finBottom", "rocket", {-1.8f, axis + 0.35f * s}, 2,
            {{{{-2.2f, axis + 0.38f * s}, {-1.5f, axis + 0.38f * s}, {-2.4f, axis + 0.9f * s}}, {}, 0}},
            [axis, s](P& p) {
                p.poly({{-2.25f, axis + 0.35f * s}, {-1.45f, axis + 0.35f * s}, {-2.45f, axis + 0.95f * s}},
                       hex(0x2a9d8f));
            },
            f == 0 ? 11 : 12, Hold::Hinge, 12));
    }
    // A launch stand under the rocket, left behind at the first bump.
    d.parts.push_back(piece(
        "stand", "rocket", {-0.9f, axis - 0.5f}, 5,
        {box({-1.7f, 0.02f}, {-1.4f, 0.55f}), box({0.9f, 0.02f}, {1.2f, 0.55f})},
        [](P& p) {
            p.polyline({{-1.75f, 0.02f}, {-1.5f, 0.6f}, {1.0f, 0.6f}, {1.25f, 0.02f}}, 0.09f, hex(0x6c584c));
            p.line({-1.5f, 0.3f}, {1.1f, 0.3f}, 0.06f, hex(0x6c584c));
        },
        3, Hold::Hinge, 8));
    d.thrustFrom = {1.5f, axis + 0.45f};
    d.thrustTo = {-0.5f, axis};
    d.launch = 1400;
    d.launchTime = 2.2f;
    d.breakForce = d.breakTorque = 14000;
    d.holdMultiple = 2;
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
    d.breakForce = d.breakTorque = 12000;
    d.targetVelocity = -1150;
    d.force = 300;
    d.holdMultiple = 2;
    return d;
}

VehicleDef saucer() {
    VehicleDef d = base(17, 20000, "Flying Saucer", "UFO", 1.0f);
    d.kind = Kind::Ufo;
    d.seat = {-0.15f, 1.0f};
    const Color hull = hex(0x9aa7b8);
    PartDef hullPart = piece(
        "hull", "", {0, 0.8f}, 120,
        // A cockpit well for the rider's legs, a seat behind it.
        {box({-1.0f, 0.42f}, {1.0f, 0.5f}), box({-2.2f, 0.55f}, {-0.45f, 0.95f}),
         box({0.75f, 0.55f}, {2.2f, 0.9f}), box({-0.45f, 0.5f}, {-0.2f, 0.98f})},
        [hull](P& p) {
            p.poly({{-2.3f, 0.8f}, {-1.0f, 0.5f}, {1.0f, 0.5f}, {2.3f, 0.8f}, {1.4f, 1.05f}, {-1.4f, 1.05f}},
                   hull);
            const Color lights[] = {hex(0xff4f79), hex(0xffd166), hex(0x06d6a0), hex(0x3ee8ff)};
            for (int i = 0; i < 7; ++i)
                p.dot({-1.5f + 0.5f * static_cast<float>(i), 0.74f}, 0.07f, lights[i % 4]);
        },
        12, Hold::None);
    hullPart.angularDrag = 4;  // a gyro keeps the saucer level
    d.parts.push_back(std::move(hullPart));
    d.parts.push_back(piece(
        "dome", "hull", {0, 1.0f}, 5,
        {box({-1.35f, 0.98f}, {-1.0f, 1.2f}), box({0.95f, 0.98f}, {1.35f, 1.2f})},
        [](P& p) {
            std::vector<Vec2> dome = VectorCanvas::arc({-0.1f, 1.0f}, {1.25f, 1.45f}, 0, 180);
            p.poly(dome, hex(0xa9f0ff, 0.25f));
        },
        13, Hold::Fixed));
    for (int i = 0; i < 2; ++i) {
        const float s = i == 0 ? -1.0f : 1.0f;
        d.parts.push_back(piece(
            i == 0 ? "legBack" : "legFront", "hull", {1.0f * s, 0.55f}, 2,
            {box({1.25f * s - 0.08f, 0.02f}, {1.25f * s + 0.08f, 0.2f})},
            [s](P& p) {
                p.line({0.9f * s, 0.55f}, {1.25f * s, 0.1f}, 0.07f, kSteel);
                p.box({1.25f * s - 0.18f, 0.0f}, {1.25f * s + 0.18f, 0.1f}, 0.03f, kSteel);
            },
            4, Hold::Hinge, 10));
    }
    d.parts.push_back(piece(
        "antenna", "hull", {0.6f, 2.2f}, 1, {disc(Vec2{0.6f, 2.6f}, 0.08f)},
        [](P& p) {
            p.line({0.4f, 2.15f}, {0.6f, 2.6f}, 0.04f, kSteel);
            p.dot({0.6f, 2.62f}, 0.09f, hex(0xff4f79));
        },
        4, Hold::Hinge, 20));
    d.launch = 125000;
    d.launchTime = 3;
    d.breakForce = d.breakTorque = 15000;
    d.holdMultiple = 2;
    return d;
}

}  // namespace

const std::vector<VehicleDef>& vehicleDefs() {
    static const std::vector<VehicleDef> defs = {
        oldCar(),  bicycle(),      bmx(),        loveChair(), skip(),       hatchback(),
        cruiser(), ball(),         schoolBus(),  tourer(),    sportBike(),  fashionCar(),
        cannon(),  monsterTruck(), armoredCar(), firework(),  futureBike(), saucer(),
    };
    return defs;
}

}  // namespace ts::game::vehicles
