// BM_WorldStep_BareBox2D: the ragdoll scene of ragdoll_scene.h made directly with
// Box2D and stepped 5,400 times at 1/60 s: the least any game with this doll must
// pay, and the yardstick for BM_WorldStep_Engine (world_step_engine.cpp).
//
// It does by hand what the engine does for the same scene, and nothing more:
// the same bodies, shapes (a capsule is a box and two circles, as the engine's
// CapsuleCollider builds it), masses, friction, damping and revolute joints with
// the same limits; before each step the hinge springs, τ = k·(target − angle) − c·ω
// as an angular impulse, with k and c held to what the step can follow as the
// engine holds them; after it the cap on angular speed. A contact listener
// records each begun contact (fixtures and the relative velocity before the
// solve) into a vector, and after the step the doll parts' hits are counted from
// it: what the engine's contact dispatch must at least do.
//
// The world is built and torn down outside the timed region: only the 5,400 steps
// are timed. Figures are kept in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/ragdoll_scene.h"
#include "engine/physics/physics.h"

namespace ts::bench {
namespace {

constexpr float kScale = kPhysicsScale;          // Box2D metres per game unit
constexpr float kTorqueScale = kScale * kScale;  // game torque to Box2D torque
constexpr float kDegToRadians = b2_pi / 180.0f;

// Doll part index + 1 in a body's user data; 0 for the boxes.
int partOf(const b2Body* body) {
    return static_cast<int>(const_cast<b2Body*>(body)->GetUserData().pointer) - 1;
}

struct BeginRecord {
    b2Fixture* a;
    b2Fixture* b;
    b2Vec2 relativeVelocity;  // a's body minus b's, before the solve (m/s)
};

class RecordingListener : public b2ContactListener {
public:
    std::vector<BeginRecord> begun;

    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        begun.push_back({a, b, a->GetBody()->GetLinearVelocity() - b->GetBody()->GetLinearVelocity()});
    }
};

struct Spring {
    b2RevoluteJoint* joint;
    float k, c;  // Box2D units, already held to what the step can follow
};

// Inverse rotational inertia about the centre of mass, as the engine reckons it.
float inverseInertia(const b2Body* b) {
    const float i = b->GetInertia() - b->GetMass() * b2Dot(b->GetLocalCenter(), b->GetLocalCenter());
    return i > 0 ? 1.0f / i : 0.0f;
}

// The engine's Rigidbody mass: the shapes spread the mass, the body says how much.
void setMass(b2Body* body, float mass) {
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    const float c2 = b2Dot(md.center, md.center);
    md.I = (md.I - md.mass * c2) * (mass / md.mass) + mass * c2;
    md.mass = mass;
    body->SetMassData(&md);
}

b2FixtureDef fixtureDef(const b2Shape& shape, bool dollPart) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1.0f;
    def.friction = kFriction;
    def.restitution = 0.0f;
    if (dollPart)
        def.filter.groupIndex = -1;  // parts of the doll never collide with each other
    return def;
}

void addBox(b2Body* body, float width, float height, bool dollPart) {
    const float hx = width * 0.5f * kScale, hy = height * 0.5f * kScale;
    const b2Vec2 pts[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    b2PolygonShape box;
    box.Set(pts, 4);
    const b2FixtureDef def = fixtureDef(box, dollPart);
    body->CreateFixture(&def);
}

// An upright stadium: a box between two half-circle caps, made of the box and two whole circles.
void addCapsule(b2Body* body, float radius, float height, bool dollPart) {
    const float half = std::max(0.0f, height * 0.5f - radius) * kScale;
    const float r = radius * kScale;
    const b2Vec2 pts[4] = {{-r, -half}, {r, -half}, {r, half}, {-r, half}};
    b2PolygonShape box;
    box.Set(pts, 4);
    const b2FixtureDef boxDef = fixtureDef(box, dollPart);
    body->CreateFixture(&boxDef);
    for (const float end : {half, -half}) {
        b2CircleShape cap;
        cap.m_p.Set(0, end);
        cap.m_radius = r;
        const b2FixtureDef capDef = fixtureDef(cap, dollPart);
        body->CreateFixture(&capDef);
    }
}

struct BareScene {
    b2World world{b2Vec2(0, kGravity* kScale)};
    RecordingListener listener;
    std::vector<b2Body*> parts;
    std::vector<b2Body*> bodies;  // every dynamic body
    std::vector<Spring> springs;
    int hits[kPartCount] = {};
    float impactSpeed = 0;  // sum of |relative velocity| over the doll's hits, units/s

    BareScene() {
        world.SetContactListener(&listener);

        b2BodyDef groundDef;
        groundDef.position.Set(0, -kGroundThickness * 0.5f * kScale);
        b2Body* ground = world.CreateBody(&groundDef);
        addBox(ground, kGroundWidth, kGroundThickness, false);

        for (int i = 0; i < kPartCount; ++i) {
            const PartDesc& p = kParts[static_cast<size_t>(i)];
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set((kDollX + p.x) * kScale, (kDollY + p.y) * kScale);
            def.angularDamping = kAngularDrag;
            def.userData.pointer = static_cast<uintptr_t>(i + 1);
            b2Body* body = world.CreateBody(&def);
            if (p.shape == PartShape::Box) {
                addBox(body, p.width, p.height, true);
            } else {
                addCapsule(body, p.width * 0.5f, p.height, true);
            }
            setMass(body, p.mass);
            parts.push_back(body);
            bodies.push_back(body);
        }
        for (const HingeDesc& h : kHinges) {
            b2RevoluteJointDef def;
            def.Initialize(parts[h.parent], parts[h.child],
                           b2Vec2((kDollX + h.x) * kScale, (kDollY + h.y) * kScale));
            def.enableLimit = true;
            def.lowerAngle = std::min(h.min, h.max) * kDegToRadians;
            def.upperAngle = std::max(h.min, h.max) * kDegToRadians;
            auto* joint = static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
            const float inertia = 1.0f / (inverseInertia(parts[h.parent]) + inverseInertia(parts[h.child]));
            const float dt = kStepSeconds;
            springs.push_back({joint, std::min(h.spring * kTorqueScale, inertia / (dt * dt)),
                               std::min(h.damper * kTorqueScale, inertia / dt)});
        }

        for (const LooseBox& b : looseBoxes()) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(b.x * kScale, b.y * kScale);
            def.angle = std::remainder(b.angle, 360.0f) * kDegToRadians;
            def.angularDamping = kAngularDrag;
            b2Body* body = world.CreateBody(&def);
            addBox(body, b.width, b.height, false);
            setMass(body, b.mass);
            bodies.push_back(body);
        }
    }

    void step() {
        const float dt = kStepSeconds;
        for (const Spring& s : springs) {
            // The target pose is the standing one: angle 0.
            const float torque = s.k * (0.0f - s.joint->GetJointAngle()) - s.c * s.joint->GetJointSpeed();
            s.joint->GetBodyB()->ApplyAngularImpulse(torque * dt, false);
            s.joint->GetBodyA()->ApplyAngularImpulse(-torque * dt, false);
        }
        world.Step(dt, kVelocityIterations, kPositionIterations);
        for (b2Body* b : bodies) {
            const float w = b->GetAngularVelocity();
            if (std::fabs(w) > kMaxAngularVelocity)
                b->SetAngularVelocity(std::copysign(kMaxAngularVelocity, w));
        }
        for (const BeginRecord& r : listener.begun) {
            const float speed = r.relativeVelocity.Length() / kScale;
            for (const b2Fixture* f : {r.a, r.b}) {
                if (const int part = partOf(f->GetBody()); part >= 0) {
                    ++hits[part];
                    impactSpeed += speed;
                }
            }
        }
        listener.begun.clear();
    }

    // The scene must be the one the engine build makes; a wrong count is a broken benchmark.
    void check() {
        int dynamic = 0, joints = world.GetJointCount();
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            dynamic += b->GetType() == b2_dynamicBody ? 1 : 0;
        if (dynamic != kDynamicBodies || joints != kHingeCount) {
            std::fprintf(stderr, "bare scene: %d bodies, %d hinges; expected %d and %d\n", dynamic, joints,
                         kDynamicBodies, kHingeCount);
            std::abort();
        }
    }
};

void BM_WorldStep_BareBox2D(benchmark::State& state) {
    RunFigures figures;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<BareScene>();
        scene->check();
        state.ResumeTiming();

        for (int i = 0; i < kSteps; ++i)
            scene->step();

        state.PauseTiming();
        figures = {};
        for (const int h : scene->hits)
            figures.hits += h;
        figures.impact = scene->impactSpeed;
        for (const b2Body* b : scene->bodies)
            figures.asleep += b->IsAwake() ? 0 : 1;
        figures.hipY = scene->parts[kHip]->GetPosition().y / kScale;
        scene.reset();
        state.ResumeTiming();
    }
    figures.report(state);
}

BENCHMARK(BM_WorldStep_BareBox2D)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ts::bench
