#pragma once
// The scene both world-step benchmarks build: a 14-part jointed stickman dropped on
// a long static ground, with 50 loose boxes scattered above it. One description,
// read by the engine build (world_step_engine.cpp) and by the bare Box2D build
// (world_step_bare_box2d.cpp), so the two simulate the same bodies.
//
// Everything here is in game units (1 unit ≈ 1 m of the game world), seconds,
// degrees and the masses given on each body. The bare build converts to Box2D's
// metres with ts::kPhysicsScale, as the engine does.
#include <array>
#include <cstdint>
#include <vector>

namespace ts::bench {

// 90 seconds of play at 60 steps a second.
inline constexpr int kSteps = 5400;
inline constexpr float kStepSeconds = 1.0f / 60.0f;  // the engine's default fixedDeltaTime
inline constexpr double kFrameSeconds = 1.0 / 60.0;  // one frame, one fixed step

// Contact friction of every shape, and gravity (units/s²): the engine's defaults.
inline constexpr float kFriction = 0.6f;
inline constexpr float kGravity = -9.81f;
// Angular damping of every body (per second) and the cap on its angular speed
// (rad/s), both the engine's Rigidbody defaults.
inline constexpr float kAngularDrag = 0.05f;
inline constexpr float kMaxAngularVelocity = 50.0f;
// Box2D solver iterations, as the engine steps.
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;

// Ground: a static box whose top face is at y = 0.
inline constexpr float kGroundWidth = 200.0f;
inline constexpr float kGroundThickness = 1.0f;

// The doll's parts never collide with each other (as a game doll's layer is set up).
inline constexpr int kDollLayer = 8;

enum class PartShape {
    Box,      // size.x wide, size.y tall
    Capsule,  // upright stadium: radius = size.x / 2, full height size.y, caps included
};

struct PartDesc {
    const char* name;
    PartShape shape;
    float width, height;  // units
    float x, y;           // centre, relative to the doll's feet (units)
    float mass;
};

// Part indices, also the order bodies are made in.
enum Part {
    kHip,
    kSpine,
    kChest,
    kHead,
    kUpperArmL,
    kForearmL,
    kUpperArmR,
    kForearmR,
    kThighL,
    kShinL,
    kFootL,
    kThighR,
    kShinR,
    kFootR,
    kPartCount
};

// A stickman about 2 units tall, seen from the side, facing +x. Feet to head:
// foot 0–0.08, shin 0.08–0.54, thigh 0.54–1.02, hip 1.02–1.18, spine 1.18–1.40,
// chest 1.40–1.70, head 1.72–2.02; arms hang from the shoulder at 1.66.
inline constexpr std::array<PartDesc, kPartCount> kParts{{
    {"Hip", PartShape::Box, 0.28f, 0.16f, 0.0f, 1.10f, 4.0f},
    {"Spine", PartShape::Box, 0.22f, 0.22f, 0.0f, 1.29f, 4.0f},
    {"Chest", PartShape::Box, 0.30f, 0.30f, 0.0f, 1.55f, 6.0f},
    {"Head", PartShape::Capsule, 0.26f, 0.30f, 0.02f, 1.87f, 3.0f},
    {"UpperArmL", PartShape::Capsule, 0.10f, 0.34f, 0.0f, 1.49f, 1.5f},
    {"ForearmL", PartShape::Capsule, 0.09f, 0.36f, 0.0f, 1.14f, 1.2f},
    {"UpperArmR", PartShape::Capsule, 0.10f, 0.34f, 0.0f, 1.49f, 1.5f},
    {"ForearmR", PartShape::Capsule, 0.09f, 0.36f, 0.0f, 1.14f, 1.2f},
    {"ThighL", PartShape::Capsule, 0.12f, 0.48f, 0.0f, 0.78f, 5.0f},
    {"ShinL", PartShape::Capsule, 0.10f, 0.46f, 0.0f, 0.31f, 3.0f},
    {"FootL", PartShape::Box, 0.28f, 0.08f, 0.06f, 0.04f, 1.0f},
    {"ThighR", PartShape::Capsule, 0.12f, 0.48f, 0.0f, 0.78f, 5.0f},
    {"ShinR", PartShape::Capsule, 0.10f, 0.46f, 0.0f, 0.31f, 3.0f},
    {"FootR", PartShape::Box, 0.28f, 0.08f, 0.06f, 0.04f, 1.0f},
}};

// A hinge between neighbours. The angle is the child's relative to the parent,
// 0 in the standing pose; the spring pulls it back there.
struct HingeDesc {
    Part parent, child;
    float x, y;      // pivot, relative to the doll's feet (units)
    float min, max;  // limits, degrees
    float spring;    // torque per radian off target (mass·units²/s² per rad)
    float damper;    // torque per radian per second
};

inline constexpr int kHingeCount = kPartCount - 1;
inline constexpr std::array<HingeDesc, kHingeCount> kHinges{{
    {kHip, kSpine, 0.0f, 1.18f, -20, 30, 60, 2.0f},
    {kSpine, kChest, 0.0f, 1.40f, -20, 30, 60, 2.0f},
    {kChest, kHead, 0.0f, 1.70f, -40, 40, 20, 0.8f},
    {kChest, kUpperArmL, 0.0f, 1.66f, -150, 150, 8, 0.3f},
    {kUpperArmL, kForearmL, 0.0f, 1.32f, 0, 150, 4, 0.2f},
    {kChest, kUpperArmR, 0.0f, 1.66f, -150, 150, 8, 0.3f},
    {kUpperArmR, kForearmR, 0.0f, 1.32f, 0, 150, 4, 0.2f},
    {kHip, kThighL, 0.0f, 1.02f, -30, 110, 40, 1.5f},
    {kThighL, kShinL, 0.0f, 0.54f, -140, 0, 30, 1.0f},
    {kShinL, kFootL, 0.0f, 0.08f, -30, 40, 10, 0.4f},
    {kHip, kThighR, 0.0f, 1.02f, -30, 110, 40, 1.5f},
    {kThighR, kShinR, 0.0f, 0.54f, -140, 0, 30, 1.0f},
    {kShinR, kFootR, 0.0f, 0.08f, -30, 40, 10, 0.4f},
}};

// Where the doll's feet start: dropped from half a unit above the ground.
inline constexpr float kDollX = 0.0f;
inline constexpr float kDollY = 0.5f;

// A loose box above the ground.
struct LooseBox {
    float x, y;           // centre (units)
    float angle;          // degrees
    float width, height;  // units
    float mass;
};

inline constexpr int kLooseBoxCount = 50;

// The boxes, from a fixed seed (splitmix64), so both builds scatter them the same:
// 0.3–0.8 units a side, mass 1–3, over x in [−6, 6] and y in [2.5, 14.5].
inline std::vector<LooseBox> looseBoxes() {
    std::uint64_t s = 0x7b0b1e5u;
    auto next = [&s] {
        std::uint64_t z = (s += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);  // [0, 1)
    };
    std::vector<LooseBox> out;
    out.reserve(kLooseBoxCount);
    for (int i = 0; i < kLooseBoxCount; ++i) {
        LooseBox b{};
        b.x = -6.0f + 12.0f * next();
        b.y = 2.5f + 12.0f * next();
        b.angle = 360.0f * next();
        b.width = 0.3f + 0.5f * next();
        b.height = 0.3f + 0.5f * next();
        b.mass = 1.0f + 2.0f * next();
        out.push_back(b);
    }
    return out;
}

// Expected body counts, checked by both builds before they are timed.
inline constexpr int kDynamicBodies = kPartCount + kLooseBoxCount;

// What one run did, reported beside the time so the two builds can be set side by side
// (chaos makes them drift apart, not differ in kind).
struct RunFigures {
    int hits = 0;      // hits the doll took
    float impact = 0;  // sum of their impact speeds
    int asleep = 0;    // bodies asleep at the end
    float hipY = 0;    // the hip's final height

    template <class State>
    void report(State& state) const {
        state.counters["bodies"] = kDynamicBodies;
        state.counters["hinges"] = kHingeCount;
        state.counters["steps"] = kSteps;
        state.counters["dollHits"] = hits;
        state.counters["impact"] = impact;
        state.counters["asleep"] = asleep;
        state.counters["hipY"] = hipY;
    }
};

}  // namespace ts::bench
