// BM_HeadlessRun: one whole demo run, headless, as `tumblestick --demo --headless` plays
// it: the game's templates and scenes registered, the app objects woken, the gameplay
// scene loaded with a DemoRun at the controls, then frames of 1/60 s until the run
// reaches POSTGAME and asks to quit. No window, no sound, no render device. Timed:
// the launch (the first frame in SIMULATING) to the quit request. Not timed: making the
// World and its data folder, loading the scene, the frames before the launch, and tearing
// them down. Reported: x_realtime (game seconds simulated per
// wall second; the aim is at least 500), the run's fixed steps, Box2D steps and game
// seconds, and its score, so a change of run is seen beside a change of time. One
// untimed run comes first, as the first run in a process synthesises the sound clips
// and draws the pictures; its wall time is reported as coldMs.
//
// BM_HeadlessRun_BareBox2D: the yardstick. At the first fixed step after the launch,
// the Box2D world the engine built (doll, vehicle, props and the level's static shapes)
// is cloned, body for body, fixture for fixture and joint for joint, with the same
// definitions, masses and velocities, into a fresh b2World. That clone is then stepped
// as many Box2D steps, of the same lengths, as the engine took from the launch on (slow motion
// after a vital break shortens steps; the lengths are recorded as the engine steps).
// It does by hand only what the engine must do for the same physics: hinge springs
// before each step, the cap on angular speed after it, the layer filter, and a contact
// listener recording begun contacts. What it does not have: the game (doll behaviour,
// damage, bone breaks and tears, scoring, the camera, the UI, routines), the engine's
// frame, pose sync and contact dispatch, and whatever the game adds or removes after
// the launch. engine / bare is the price of everything that is not Box2D.
// BM_HeadlessRun_Vehicle and its _BareBox2D pair: the same, on the heaviest vehicle of
// the catalogue (by the mass of its bodies) with six placeable props stood along the
// doll's path before the launch; the rider lets go two seconds into the run, as the
// demo does. The bare copy takes the vehicle's and the props' bodies and joints (wheel
// motors as they run at the launch) but not what the game drives afterwards: the
// props' own routines (a piston's strokes), blasts, or the engine stopping.
// Figures are kept in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app_info.h"
#include "engine/store/json.h"
#include "engine/store/storage.h"
#include "game/content/catalogue.h"
#include "game/game.h"
#include "game/run/demo_run.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"

namespace ts::bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kFrameLimit = 60 * 120;  // the binary's limit for a demo run
constexpr std::uint64_t kSeed = 3;
// The engine splits a fixed step longer than this into equal Box2D steps (physics.h).
constexpr float kMaxBox2DStep = 1.0f / 60.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Records the length of every fixed step as Physics gets it, and lets the benchmark
// look at the Box2D world once the doll is in the air. Made after Physics, so it
// steps after it.
class StepLog : public System {
public:
    explicit StepLog(World&) {}
    std::vector<float> fixedSteps;    // seconds
    std::function<void()> afterStep;  // once per fixed step, after the physics step

    void fixedStep(float dt) override {
        fixedSteps.push_back(dt);
        if (afterStep)
            afterStep();
    }
};

// The Box2D steps a fixed step of dt becomes, as the engine splits it.
void box2dSteps(float dt, std::vector<float>& out) {
    const int n = std::max(1, static_cast<int>(std::ceil(dt / kMaxBox2DStep - 1e-4f)));
    for (int i = 0; i < n; ++i)
        out.push_back(dt / static_cast<float>(n));
}

// --- the bare world -------------------------------------------------------------------------

// What the bare build needs to know of each Box2D object besides its definition.
struct FixtureInfo {
    int layer;
    std::uint32_t slot;  // the collider's, for the pairs set to ignore each other
};
struct BodyInfo {
    float maxAngularVelocity;  // rad/s
};

// The layer matrix and ignored pairs, as the engine's filter applies them.
struct Filter : b2ContactFilter {
    LayerMask collides[32]{};
    std::unordered_set<std::uint64_t> ignored;
    const std::vector<FixtureInfo>* fixtures = nullptr;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const FixtureInfo& fa = (*fixtures)[a->GetUserData().pointer];
        const FixtureInfo& fb = (*fixtures)[b->GetUserData().pointer];
        if (!(collides[fa.layer] & Layers::bit(fb.layer)))
            return false;
        if (ignored.empty())
            return true;
        std::uint64_t x = fa.slot, y = fb.slot;
        if (x > y)
            std::swap(x, y);
        return !ignored.count((x << 32) | y);
    }
};

// Begun contacts, with the relative speed before the solve, read after the step.
struct Listener : b2ContactListener {
    struct Begin {
        b2Fixture *a, *b;
        b2Vec2 relativeVelocity;
    };
    std::vector<Begin> begun;
    void BeginContact(b2Contact* c) override {
        b2Fixture* a = c->GetFixtureA();
        b2Fixture* b = c->GetFixtureB();
        if (a->IsSensor() || b->IsSensor())
            return;
        begun.push_back({a, b, a->GetBody()->GetLinearVelocity() - b->GetBody()->GetLinearVelocity()});
    }
};

struct Spring {
    b2RevoluteJoint* joint;
    float k, c, target;  // Box2D units: torque per radian, per rad/s; radians
};

// A Box2D world copied from another: the same bodies, fixtures and joints with the
// same definitions, masses and velocities. Body and fixture user data are indices
// into the info tables.
struct BareWorld {
    b2World world{b2Vec2(0, 0)};
    std::vector<b2Body*> bodies;
    std::vector<BodyInfo> bodyInfo;
    std::vector<FixtureInfo> fixtureInfo;
    std::vector<b2Joint*> joints;
    std::vector<Spring> springs;
    struct Limits {
        float force, torque;  // Box2D units; infinite: the joint never breaks
    };
    std::vector<Limits> limits;  // by joint user data
    int broken = 0;
    Filter filter;
    Listener listener;
    int hits = 0;
    float impactSpeed = 0;  // m/s, summed over begun contacts

    BareWorld() {
        filter.fixtures = &fixtureInfo;
        world.SetContactFilter(&filter);
        world.SetContactListener(&listener);
    }

    // Copies `src`. bodyOf/fixtureOf give what the bare build keeps of each source object.
    void copy(const b2World& src, const std::function<BodyInfo(const b2Body*)>& bodyOf,
              const std::function<FixtureInfo(const b2Fixture*)>& fixtureOf,
              const std::function<std::optional<Spring>(const b2Joint*)>& springOf,
              const std::function<Limits(const b2Joint*)>& limitsOf) {
        world.SetGravity(src.GetGravity());
        world.SetAllowSleeping(src.GetAllowSleeping());
        world.SetWarmStarting(src.GetWarmStarting());
        world.SetContinuousPhysics(src.GetContinuousPhysics());
        world.SetSubStepping(src.GetSubStepping());
        std::unordered_map<const b2Body*, b2Body*> map;
        // Box2D lists the newest first; make them in the order they were made.
        std::vector<const b2Body*> order;
        for (const b2Body* b = src.GetBodyList(); b; b = b->GetNext())
            order.push_back(b);
        std::reverse(order.begin(), order.end());
        for (const b2Body* s : order) {
            b2BodyDef def;
            def.type = s->GetType();
            def.position = s->GetPosition();
            def.angle = s->GetAngle();
            def.linearVelocity = s->GetLinearVelocity();
            def.angularVelocity = s->GetAngularVelocity();
            def.linearDamping = s->GetLinearDamping();
            def.angularDamping = s->GetAngularDamping();
            def.allowSleep = s->IsSleepingAllowed();
            def.awake = s->IsAwake();
            def.fixedRotation = s->IsFixedRotation();
            def.bullet = s->IsBullet();
            def.enabled = s->IsEnabled();
            def.gravityScale = s->GetGravityScale();
            def.userData.pointer = bodies.size();
            b2Body* d = world.CreateBody(&def);
            std::vector<const b2Fixture*> fixtures;
            for (const b2Fixture* f = s->GetFixtureList(); f; f = f->GetNext())
                fixtures.push_back(f);
            std::reverse(fixtures.begin(), fixtures.end());
            for (const b2Fixture* f : fixtures) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();  // CreateFixture copies it
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.restitutionThreshold = f->GetRestitutionThreshold();
                fd.density = f->GetDensity();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                fd.userData.pointer = fixtureInfo.size();
                fixtureInfo.push_back(fixtureOf(f));
                d->CreateFixture(&fd);
            }
            if (s->GetType() == b2_dynamicBody) {
                b2MassData mass;
                s->GetMassData(&mass);
                d->SetMassData(&mass);
            }
            // Sleep timers are not copied (Box2D has no setter); a body awake in the source
            // starts its rest count again, as it would after any contact.
            map[s] = d;
            bodies.push_back(d);
            bodyInfo.push_back(bodyOf(s));
        }
        std::vector<const b2Joint*> jorder;
        for (const b2Joint* j = src.GetJointList(); j; j = j->GetNext())
            jorder.push_back(j);
        std::reverse(jorder.begin(), jorder.end());
        for (const b2Joint* s : jorder) {
            b2Body* a = map.at(const_cast<b2Joint*>(s)->GetBodyA());
            b2Body* b = map.at(const_cast<b2Joint*>(s)->GetBodyB());
            b2Joint* d = nullptr;
            switch (s->GetType()) {
                case e_revoluteJoint: {
                    const auto* r = static_cast<const b2RevoluteJoint*>(s);
                    b2RevoluteJointDef def;
                    def.bodyA = a;
                    def.bodyB = b;
                    def.localAnchorA = r->GetLocalAnchorA();
                    def.localAnchorB = r->GetLocalAnchorB();
                    def.referenceAngle = r->GetReferenceAngle();
                    def.enableLimit = r->IsLimitEnabled();
                    def.lowerAngle = r->GetLowerLimit();
                    def.upperAngle = r->GetUpperLimit();
                    def.enableMotor = r->IsMotorEnabled();
                    def.motorSpeed = r->GetMotorSpeed();
                    def.maxMotorTorque = r->GetMaxMotorTorque();
                    def.collideConnected = s->GetCollideConnected();
                    def.userData.pointer = limits.size();
                    d = world.CreateJoint(&def);
                    break;
                }
                case e_weldJoint: {
                    const auto* w = static_cast<const b2WeldJoint*>(s);
                    b2WeldJointDef def;
                    def.bodyA = a;
                    def.bodyB = b;
                    def.localAnchorA = w->GetLocalAnchorA();
                    def.localAnchorB = w->GetLocalAnchorB();
                    def.referenceAngle = w->GetReferenceAngle();
                    def.stiffness = w->GetStiffness();
                    def.damping = w->GetDamping();
                    def.collideConnected = s->GetCollideConnected();
                    def.userData.pointer = limits.size();
                    d = world.CreateJoint(&def);
                    break;
                }
                default:
                    std::fprintf(stderr, "headless bench: joint type %d has no copy here\n", s->GetType());
                    std::abort();
            }
            if (std::optional<Spring> sp = springOf(s)) {
                sp->joint = static_cast<b2RevoluteJoint*>(d);
                springs.push_back(*sp);
            }
            limits.push_back(limitsOf(s));
            joints.push_back(d);
        }
    }

    static float inverseInertia(const b2Body* b) {
        if (b->GetType() != b2_dynamicBody || b->IsFixedRotation())
            return 0;
        const float i = b->GetInertia() - b->GetMass() * b2Dot(b->GetLocalCenter(), b->GetLocalCenter());
        return i > 0 ? 1.0f / i : 0.0f;
    }

    void step(float dt) {
        for (const Spring& s : springs) {
            b2Body* a = s.joint->GetBodyA();
            b2Body* b = s.joint->GetBodyB();
            const float invSum = inverseInertia(a) + inverseInertia(b);
            if (invSum <= 0)
                continue;
            const float inertia = 1.0f / invSum;
            // Held to what the step can follow, as the engine holds them.
            const float k = std::min(s.k, inertia / (dt * dt));
            const float c = std::min(s.c, inertia / dt);
            const float torque = k * (s.target - s.joint->GetJointAngle()) - c * s.joint->GetJointSpeed();
            b->ApplyAngularImpulse(torque * dt, false);
            a->ApplyAngularImpulse(-torque * dt, false);
        }
        world.Step(dt, kVelocityIterations, kPositionIterations);
        world.ClearForces();
        // Joints give way under load, as the engine breaks them after each step.
        for (b2Joint*& j : joints) {
            if (!j)
                continue;
            const Limits& l = limits[j->GetUserData().pointer];
            if (std::isinf(l.force) && std::isinf(l.torque))
                continue;
            if (j->GetReactionForce(1 / dt).Length() > l.force ||
                std::fabs(j->GetReactionTorque(1 / dt)) > l.torque) {
                std::erase_if(springs, [&](const Spring& sp) { return sp.joint == j; });
                world.DestroyJoint(j);
                j = nullptr;
                ++broken;
            }
        }
        for (size_t i = 0; i < bodies.size(); ++i) {
            b2Body* b = bodies[i];
            if (b->GetType() != b2_dynamicBody)
                continue;
            const float w = b->GetAngularVelocity(), cap = bodyInfo[i].maxAngularVelocity;
            if (std::fabs(w) > cap)
                b->SetAngularVelocity(std::copysign(cap, w));
        }
        for (const Listener::Begin& r : listener.begun) {
            ++hits;
            impactSpeed += r.relativeVelocity.Length();
        }
        listener.begun.clear();
    }
};

// The clone of the engine's world at the launch, and the steps the engine run took.
struct Snapshot {
    std::unique_ptr<BareWorld> source;  // never stepped: each bare run copies it
    int bodies = 0, dynamicBodies = 0, fixtures = 0, joints = 0, springs = 0;
};

// --- the engine run -------------------------------------------------------------------------

struct RunFigures {
    std::vector<float> box2dSteps;  // seconds, each Box2D step of the run
    int fixedSteps = 0;
    int frames = 0;
    double gameSeconds = 0;  // the clock the tally prints
    double wallSeconds = 0;
    double score = 0;
    Json tally;  // as the demo prints it
};

// stdout carries the demo's JSON line; the benchmark's own table must not mix with it.
class QuietStdout {
public:
    QuietStdout() {
        std::cout.flush();
        std::fflush(stdout);
        saved_ = ::dup(1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::close(null);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        ::dup2(saved_, 1);
        ::close(saved_);
    }

private:
    int saved_;
};

// What a run plays: the vehicle (unset: the player's last choice, none for a new
// player) and the props standing on the level before the launch.
struct Setup {
    std::optional<int> vehicle;
    std::vector<std::string> props;  // templates, stood along the doll's path in order
};

// Where the props of a Setup stand: on the first level's floor, along the way down
// from the cliff and on past the ramp.
constexpr float kPropSpots[] = {4, 10, 24, 30, 36, 52, 60, 70};

// One demo run. `state` (if any) has its timer running on entry: the run pauses it
// for what is not the run. `snapshot` (if any) receives the clone at the launch.
RunFigures runDemo(benchmark::State* state, Snapshot* snapshot, int index, const Setup& setup = {}) {
    auto pause = [&] {
        if (state)
            state->PauseTiming();
    };
    auto resume = [&] {
        if (state)
            state->ResumeTiming();
    };
    pause();
    // A fresh data folder per run, as `--data-dir` on an empty folder: every run starts
    // from a new player, and preferences are written to disk as the game writes them.
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("tumblestick-headless-bench-" + std::to_string(::getpid()) + "-" + std::to_string(index));
    std::filesystem::remove_all(dir);
    RunFigures out;
    {
        auto world = std::make_unique<World>(kSeed);
        World& w = *world;
        w.system<Storage>().open(DataFolder(dir));
        w.system<Storage>().prefs().setString("dev.adMode", "nofill");
        AppInfo& app = w.system<AppInfo>();
        app.headless = true;
        w.system<Input>().setScreenSize({1280, 720});
        Physics& physics = w.system<Physics>();
        StepLog& log = w.system<StepLog>();
        bool taken = false;
        if (snapshot) {
            log.afterStep = [&] {
                game::GameController* gc = game::GameController::instance();
                if (taken || !gc || gc->State() != game::GAMESTATE::SIMULATING)
                    return;
                taken = true;
                pause();
                PhysicsAccess& impl = physics.impl();
                auto bare = std::make_unique<BareWorld>();
                std::copy(std::begin(impl.collides), std::end(impl.collides), bare->filter.collides);
                bare->filter.ignored = impl.ignoredPairs;
                bare->copy(
                    impl.world,
                    [](const b2Body* b) {
                        const auto* rb =
                            reinterpret_cast<const Rigidbody*>(const_cast<b2Body*>(b)->GetUserData().pointer);
                        return BodyInfo{rb ? rb->maxAngularVelocity() : 50.0f};
                    },
                    [](const b2Fixture* f) {
                        const Collider* c = colliderOf(f);
                        return FixtureInfo{c->gameObject().layer(), c->slot()};
                    },
                    [](const b2Joint* j) -> std::optional<Spring> {
                        const auto* hinge = dynamic_cast<const HingeJoint*>(
                            reinterpret_cast<const Joint*>(const_cast<b2Joint*>(j)->GetUserData().pointer));
                        if (!hinge || !hinge->useSpring())
                            return std::nullopt;
                        const JointSpring& s = hinge->spring();
                        return Spring{nullptr, s.spring * kTorqueToB2, s.damper * kTorqueToB2,
                                      s.targetPosition * kDegToRad};
                    },
                    [](const b2Joint* j) {
                        const auto* joint =
                            reinterpret_cast<const Joint*>(const_cast<b2Joint*>(j)->GetUserData().pointer);
                        return joint ? BareWorld::Limits{joint->breakForce() * kForceToB2,
                                                         joint->breakTorque() * kTorqueToB2}
                                     : BareWorld::Limits{kInfinity, kInfinity};
                    });
                snapshot->bodies = static_cast<int>(bare->bodies.size());
                snapshot->dynamicBodies = 0;
                for (const b2Body* b : bare->bodies)
                    snapshot->dynamicBodies += b->GetType() == b2_dynamicBody;
                snapshot->fixtures = static_cast<int>(bare->fixtureInfo.size());
                snapshot->joints = static_cast<int>(bare->joints.size());
                snapshot->springs = static_cast<int>(bare->springs.size());
                snapshot->source = std::move(bare);
                resume();
            };
        }
        game::registerAll();
        game::ensureAppObjects(w);
        game::DemoSettings settings;  // the player's last choices, full power
        settings.vehicle = setup.vehicle;
        bool propsPlaced = setup.props.empty();
        size_t launchStep = 0;
        double launchTime = 0;
        {
            QuietStdout quiet;
            // Timed from the launch: the scene load and the frames before it are set-up.
            game::startDemo(w, settings);
            auto t0 = std::chrono::steady_clock::now();
            bool launched = false;
            for (; out.frames < kFrameLimit && !app.quitRequested; ++out.frames) {
                const game::GameController* gc = game::GameController::instance();
                // The demo holds the bar from its first frame: the props go down while it
                // is held, before the launch.
                if (!propsPlaced && gc && gc->State() == game::GAMESTATE::PREGAME_READY) {
                    propsPlaced = true;
                    for (size_t i = 0; i < setup.props.size(); ++i) {
                        const float x = kPropSpots[i % std::size(kPropSpots)];
                        if (!w.spawn(setup.props[i], Vec3{x, 0, 0}, Vec3{})) {
                            std::fprintf(stderr, "headless bench: no prop template '%s'\n",
                                         setup.props[i].c_str());
                            std::abort();
                        }
                    }
                }
                if (!launched && gc && gc->State() == game::GAMESTATE::SIMULATING) {
                    launched = true;
                    launchStep = log.fixedSteps.size();
                    launchTime = w.time().time();
                    resume();
                    t0 = std::chrono::steady_clock::now();
                }
                w.frame(kFrameSeconds);
            }
            const auto t1 = std::chrono::steady_clock::now();
            pause();
            out.wallSeconds = std::chrono::duration<double>(t1 - t0).count();
        }
        if (!app.quitRequested) {
            std::fprintf(stderr, "headless bench: the demo run did not end within %d frames\n", kFrameLimit);
            std::abort();
        }
        if (snapshot && !snapshot->source) {
            std::fprintf(stderr, "headless bench: the run never reached SIMULATING\n");
            std::abort();
        }
        for (size_t i = launchStep; i < log.fixedSteps.size(); ++i)
            box2dSteps(log.fixedSteps[i], out.box2dSteps);
        out.fixedSteps = static_cast<int>(log.fixedSteps.size());
        if (physics.stepCount() != log.fixedSteps.size()) {
            std::fprintf(stderr, "headless bench: %llu physics steps, %zu logged\n",
                         static_cast<unsigned long long>(physics.stepCount()), log.fixedSteps.size());
            std::abort();
        }
        out.tally = game::DemoRun::tally(w);
        out.gameSeconds = w.time().time() - launchTime;  // launch to the end
        if (const game::GameController* gc = game::GameController::instance())
            out.score = gc->score.totalScore;
        log.afterStep = nullptr;
        world.reset();
    }
    std::filesystem::remove_all(dir);
    resume();
    return out;
}

void report(benchmark::State& state, const RunFigures& r) {
    state.counters["frames"] = r.frames;
    state.counters["fixedSteps"] = r.fixedSteps;
    state.counters["b2Steps"] = static_cast<double>(r.box2dSteps.size());
    state.counters["gameSec"] = r.gameSeconds;
}

void engineRuns(benchmark::State& state, const Setup& setup) {
    // The first run in a process also makes what the game keeps for good: its sound
    // clips are synthesised and its pictures drawn on first use. The binary pays that
    // once a launch; it is reported apart (coldMs), and the timed runs come after it.
    const RunFigures cold = runDemo(nullptr, nullptr, -1, setup);
    RunFigures last;
    double wall = 0;
    int runs = 0;
    for (auto _ : state) {
        last = runDemo(&state, nullptr, runs, setup);
        wall += last.wallSeconds;
        ++runs;
    }
    if (last.box2dSteps.size() != cold.box2dSteps.size() || last.score != cold.score) {
        std::fprintf(stderr, "headless bench: runs differ (%zu steps, score %g; first %zu, %g)\n",
                     last.box2dSteps.size(), last.score, cold.box2dSteps.size(), cold.score);
        std::abort();
    }
    report(state, last);
    state.counters["coldMs"] = cold.wallSeconds * 1e3;

    state.counters["score"] = last.score;
    state.counters["x_realtime"] = last.gameSeconds * runs / wall;
    std::fprintf(stderr, "headless bench: tally %s\n", writeJson(last.tally, "the bench tally").c_str());
}

void bareRuns(benchmark::State& state, const Setup& setup) {
    // One engine run, untimed, gives the world at the launch and the steps to take.
    Snapshot snapshot;
    const RunFigures run = runDemo(nullptr, &snapshot, 1000, setup);
    BareWorld* src = snapshot.source.get();
    int hits = 0, broken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bare = std::make_unique<BareWorld>();
        std::copy(std::begin(src->filter.collides), std::end(src->filter.collides), bare->filter.collides);
        bare->filter.ignored = src->filter.ignored;
        bare->copy(
            src->world,
            [&](const b2Body* b) { return src->bodyInfo[const_cast<b2Body*>(b)->GetUserData().pointer]; },
            [&](const b2Fixture* f) {
                return src->fixtureInfo[const_cast<b2Fixture*>(f)->GetUserData().pointer];
            },
            [&](const b2Joint* j) -> std::optional<Spring> {
                for (const Spring& s : src->springs)
                    if (s.joint == j)
                        return s;
                return std::nullopt;
            },
            [&](const b2Joint* j) { return src->limits[const_cast<b2Joint*>(j)->GetUserData().pointer]; });
        if (static_cast<int>(bare->bodies.size()) != snapshot.bodies ||
            static_cast<int>(bare->springs.size()) != snapshot.springs) {
            std::fprintf(stderr, "headless bench: the bare copy lost bodies or springs\n");
            std::abort();
        }
        state.ResumeTiming();

        for (const float dt : run.box2dSteps)
            bare->step(dt);

        state.PauseTiming();
        hits = bare->hits;
        broken = bare->broken;
        bare.reset();
        state.ResumeTiming();
    }
    report(state, run);
    state.counters["bodies"] = snapshot.bodies;
    state.counters["dynamic"] = snapshot.dynamicBodies;
    state.counters["fixtures"] = snapshot.fixtures;
    state.counters["joints"] = snapshot.joints;
    state.counters["springs"] = snapshot.springs;
    state.counters["hits"] = hits;
    state.counters["broken"] = broken;
}

// The heaviest vehicle of the catalogue (by the mass of its bodies) and six placeable
// props (the catalogue's first six, round again if it has fewer), or nothing when the
// catalogues are empty.
std::optional<Setup> heaviestVehicleWithSixProps() {
    game::registerAll();
    World scratch(kSeed);
    game::ensureAppObjects(scratch);
    const game::GameFlowData* flow = game::GameFlowData::instance(scratch);
    if (!flow || flow->vehiclePoolPrefab.empty() || flow->propPoolPrefab.empty())
        return std::nullopt;
    Setup setup;
    float heaviest = -1;
    for (const game::CatalogueEntry& e : flow->vehiclePoolPrefab) {
        GameObject* v = scratch.spawn(e.templateName, Vec3{0, 200, 0}, Vec3{});
        if (!v)
            continue;
        float mass = 0;
        for (const Rigidbody* rb : v->getComponentsInChildren<Rigidbody>(true))
            mass += rb->mass();
        if (mass > heaviest) {
            heaviest = mass;
            setup.vehicle = e.id;
        }
        scratch.destroy(v);
        scratch.runFrames(1, kFrameSeconds);
    }
    for (size_t i = 0; i < 6; ++i)
        setup.props.push_back(flow->propPoolPrefab[i % flow->propPoolPrefab.size()].templateName);
    return setup;
}

const std::optional<Setup>& vehicleSetup() {
    static const std::optional<Setup> setup = heaviestVehicleWithSixProps();
    return setup;
}

void BM_HeadlessRun(benchmark::State& state) {
    engineRuns(state, {});
}
void BM_HeadlessRun_BareBox2D(benchmark::State& state) {
    bareRuns(state, {});
}

void BM_HeadlessRun_Vehicle(benchmark::State& state) {
    if (!vehicleSetup()) {
        state.SkipWithError("no vehicles or props in the catalogue");
        return;
    }
    engineRuns(state, *vehicleSetup());
    state.counters["vehicle"] = *vehicleSetup()->vehicle;
}
void BM_HeadlessRun_Vehicle_BareBox2D(benchmark::State& state) {
    if (!vehicleSetup()) {
        state.SkipWithError("no vehicles or props in the catalogue");
        return;
    }
    bareRuns(state, *vehicleSetup());
}

BENCHMARK(BM_HeadlessRun)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessRun_BareBox2D)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessRun_Vehicle)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessRun_Vehicle_BareBox2D)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ts::bench
