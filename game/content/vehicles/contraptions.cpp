// The contraptions: the four vehicles that launch in their own way instead of driving wheels.
#include <cmath>

#include "engine/render/vector_canvas.h"
#include "game/content/vehicles/vehicle_pieces.h"

namespace ts::game::vehicles {
namespace {

// Builds the shell as a hollow ring of thin colliders rather than one disc, because the rider has
// to fit inside it. The ring's centre is kR + 0.02 up, so its lowest point is 0.02 above the
// ground. shell0 is the root that the other three quarters name as their parent, so it has to be
// pushed first.
VehicleDef ball() {
    VehicleDef d = base(7, 3000, "Hamster Ball", "Ball", 1.65f);
    d.kind = Kind::Ball;
    constexpr float kR = 1.35f;
    const Vec2 c{0.12f, kR + 0.02f};
    const Color rims[] = {hex(0xff4f79), hex(0x2ec4b6), hex(0xffbf3f), hex(0x7b61ff)};
    // Four shell quarters, welded together.
    for (int q = 0; q < 4; ++q) {
        // Quarter q covers the angles from 90q to 90q + 90 degrees in four slabs of 22.5 degrees,
        // each 0.1 thick. Quarter 1, for example, runs from 90 to 180 degrees. Short convex slabs
        // follow the curve and leave the middle open.
        std::vector<Solid> solids;
        for (int s = 0; s < 4; ++s) {
            const float a0 = kPi * 0.5f * static_cast<float>(q) + kPi * 0.125f * static_cast<float>(s);
            const float a1 = a0 + kPi * 0.125f;
            const Vec2 u0{std::cos(a0), std::sin(a0)}, u1{std::cos(a1), std::sin(a1)};
            solids.push_back({{c + u0 * (kR - 0.1f), c + u0 * kR, c + u1 * kR, c + u1 * (kR - 0.1f)}, {}, 0});
        }
        // The look is stored in the part and can run after this function returns, so it captures a
        // copy of its colour instead of reaching into the local array.
        const Color rim = rims[q];
        PartDef part = piece(
            "shell" + std::to_string(q), q == 0 ? "" : "shell0", c, 6, solids,
            [q, c, rim](P& p) {
                const float from = -90.0f * static_cast<float>(q), to = from - 90;
                // The outer arc runs forward and the inner one backward, so joined they trace the
                // band as one loop that doesn't cross itself.
                std::vector<Vec2> band = VectorCanvas::arc(c, {kR, kR}, from, to);
                const std::vector<Vec2> inner = VectorCanvas::arc(c, {kR - 0.1f, kR - 0.1f}, to, from);
                band.insert(band.end(), inner.begin(), inner.end());
                p.poly(band, rim);
                // The clear shell itself, faintly.
                std::vector<Vec2> glass = VectorCanvas::arc(c, {kR - 0.1f, kR - 0.1f}, from, to);
                // The centre point turns the arc into a pie slice. The slices have no outline, so
                // no ink lines cross the glass where they meet.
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
    // Nine times the default, to keep the welded quarters together through hard bounces. The
    // literal doesn't fit a 32-bit int, so it takes a wider type before it becomes a float.
    d.breakForce = d.breakTorque = 3'600'000'000;
    return d;
}

VehicleDef cannon() {
    VehicleDef d = base(12, 9000, "Circus Cannon", "Cannon", 0.55f);
    d.kind = Kind::Cannon;
    d.seat = {0.2f, 0.55f};
    // The carriage and barrel only stand there: nothing of them pushes, so the doll flies clear.
    // The barrel lies along the diving rider, whose hip rides 1 above the seat.
    const float tilt = 40 * kDegToRad;
    // The tilt is measured from the vertical, hence sine for x and cosine for y: 40 degrees gives
    // about (0.64, 0.77).
    const Vec2 along{std::sin(tilt), std::cos(tilt)};
    // Goes back 1.15 along the barrel from the rider's hip at (0.2, 1.55), which puts the breech
    // near (-0.54, 0.67). Moving the seat moves the barrel too, but not the carriage or the wheel,
    // whose coordinates are fixed.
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
    // The collider is a plain upright box that ignores the tilt, which does no harm while the part
    // is a trigger. Order 1 is below the far limbs at 2, so the whole doll draws over the barrel.
    PartDef barrel = piece(
        "barrel", "carriage", breech, 40, {box({-0.6f, 0.6f}, {0.4f, 1.4f})},
        [breech, along, side](P& p) {
            // The barrel is 3.4 long, from 0.3 behind the breech to 3.1 ahead of it, and its
            // half-width tapers from 0.62 to 0.52.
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
    // The wheel needs the same flag as the carriage and barrel, or it would be the one solid thing
    // in the doll's way.
    w.trigger = true;
    w.order = 14;
    d.parts.push_back(std::move(w));
    d.launch = 620;
    d.holdMultiple = 1;
    return d;
}

VehicleDef firework() {
    VehicleDef d = base(15, 14000, "Sky Rocket", "FireworksMissile", 1.45f);
    d.kind = Kind::Missile;
    // The rider straddles the rocket; its shell keeps clear of the legs and hands.
    const float axis = 1.0f;
    const Color red = hex(0xe63946);
    // The colliders differ from the drawing on purpose. The picture is a full tube, but between x
    // -0.55 and 0.45 only a low strip collides, with its top at 0.58 instead of 1.38, which leaves
    // room for the legs.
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
        // The sign mirrors one fin about the rocket's axis: the collider tip is at 1.9 for the top
        // fin and 0.1 for the bottom one.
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
    // Thrust points from thrustTo toward thrustFrom, here (2.0, 0.45), which is forward and about
    // 13 degrees upward.
    d.thrustFrom = {1.5f, axis + 0.45f};
    d.thrustTo = {-0.5f, axis};
    d.launch = 1400;
    d.launchTime = 2.2f;
    d.breakForce = d.breakTorque = 560'000'000;
    d.holdMultiple = 2;
    return d;
}

VehicleDef saucer() {
    VehicleDef d = base(17, 20000, "Flying Saucer", "UFO", 1.0f);
    d.kind = Kind::Ufo;
    d.seat = {-0.15f, 1.0f};
    const Color hull = hex(0x9aa7b8);
    // The well is the gap between x -0.2 and 0.75, with its floor at 0.5. Order 12 draws the hull
    // over the near limbs at 10, so it hides the legs inside.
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
    // Only two low rims at the sides collide. The glass arc above them is just drawn, so it can't
    // stop a rider who is thrown upward.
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
    // The pivot lies on the curve of the dome, which is about 2.2 high at x 0.6, though the
    // antenna hangs from the hull.
    d.parts.push_back(piece(
        "antenna", "hull", {0.6f, 2.2f}, 1, {disc(Vec2{0.6f, 2.6f}, 0.08f)},
        [](P& p) {
            p.line({0.4f, 2.15f}, {0.6f, 2.6f}, 0.04f, kSteel);
            p.dot({0.6f, 2.62f}, 0.09f, hex(0xff4f79));
        },
        4, Hold::Hinge, 20));
    // The meaning and scale of launch depend on the kind: this is lift, while the cannon's 620 is
    // a shot, so the two can't be compared.
    d.launch = 125000;
    d.launchTime = 3;
    d.breakForce = d.breakTorque = 600'000'000;
    d.holdMultiple = 2;
    return d;
}

}  // namespace

// The order here doesn't matter, because vehicleDefs() sorts the joined list by id.
std::vector<VehicleDef> contraptionDefs() {
    return {ball(), cannon(), firework(), saucer()};
}

}  // namespace ts::game::vehicles
