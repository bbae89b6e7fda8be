// BM_WorldStep_Engine: 90 seconds of the ragdoll scene (ragdoll_scene.h) at 60 Hz,
// built from game objects and stepped by World::runFrames, so everything a frame
// costs is in the figure: fixedUpdate / update / lateUpdate / onGUI on every live
// component, the pose sync between transforms and bodies, hinge springs, joint
// break checks and contact dispatch (each doll part counts the hits it takes).
//
// Compared with BM_WorldStep_BareBox2D (world_step_bare_box2d.cpp), the same
// bodies stepped by Box2D alone; the ratio of the two is the engine's overhead.
// The world is built and torn down outside the timed region: only the 5,400
// frames are timed. Figures are kept in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/ragdoll_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace ts::bench {
namespace {

// What a game's doll part does on impact, at its cheapest: count the hit and
// add up how hard it was.
class HitCounter : public Component {
public:
    int hits = 0;
    float impactSpeed = 0;  // sum of |relative velocity| over the hits, units/s

    void onCollisionEnter(const Collision& c) override {
        ++hits;
        impactSpeed += c.relativeVelocity.magnitude();
    }
};

struct EngineScene {
    World world;
    Physics& physics;
    std::vector<HitCounter*> parts;
    std::vector<Rigidbody*> bodies;
    int hinges = 0;

    EngineScene() : physics(world.system<Physics>()) {
        Layers::setName(kDollLayer, "Doll");
        physics.ignoreLayerCollision(kDollLayer, kDollLayer);
        World::BuildScope scope(world);

        GameObject* ground = world.createObject("Ground");
        ground->transform().setPosition({0, -kGroundThickness * 0.5f, 0});
        ground->addComponent<BoxCollider>(Vec2{kGroundWidth, kGroundThickness});

        // The doll: a root without a body, one child per part, a hinge on each
        // child part tying it to its parent part.
        GameObject* doll = world.createObject("Doll");
        doll->transform().setPosition({kDollX, kDollY, 0});
        std::vector<GameObject*> partObjects;
        for (const PartDesc& p : kParts) {
            GameObject* go = world.createObject(p.name, doll);
            go->setLayer(kDollLayer);
            go->transform().setLocalPosition({p.x, p.y, 0});
            Rigidbody* rb = go->addComponent<Rigidbody>();
            rb->setMass(p.mass);
            bodies.push_back(rb);
            if (p.shape == PartShape::Box) {
                go->addComponent<BoxCollider>(Vec2{p.width, p.height})->setFriction(kFriction);
            } else {
                go->addComponent<CapsuleCollider>(p.width * 0.5f, p.height)->setFriction(kFriction);
            }
            parts.push_back(go->addComponent<HitCounter>());
            partObjects.push_back(go);
        }
        for (const HingeDesc& h : kHinges) {
            const PartDesc& child = kParts[h.child];
            auto* joint = partObjects[h.child]->addComponent<HingeJoint>();
            joint->setConnectedBody(bodies[h.parent]);
            joint->setAnchor({h.x - child.x, h.y - child.y});
            joint->setLimits({h.min, h.max});
            joint->setUseLimits(true);
            joint->setSpring({h.spring, h.damper, 0});
            joint->setUseSpring(true);
            ++hinges;
        }

        for (const LooseBox& b : looseBoxes()) {
            GameObject* go = world.createObject("Box");
            go->transform().setPositionAndEuler({b.x, b.y, 0}, {0, 0, b.angle});
            Rigidbody* rb = go->addComponent<Rigidbody>();
            rb->setMass(b.mass);
            bodies.push_back(rb);
            go->addComponent<BoxCollider>(Vec2{b.width, b.height})->setFriction(kFriction);
        }
    }

    // The scene must be the one the bare build makes; a wrong count is a broken benchmark.
    void check() const {
        const auto rigidbodies = world.findObjectsOfType<Rigidbody>();
        const auto joints = world.findObjectsOfType<HingeJoint>();
        if (static_cast<int>(rigidbodies.size()) != kDynamicBodies ||
            static_cast<int>(joints.size()) != kHingeCount) {
            std::fprintf(stderr, "engine scene: %zu bodies, %zu hinges; expected %d and %d\n",
                         rigidbodies.size(), joints.size(), kDynamicBodies, kHingeCount);
            std::abort();
        }
    }
};

void BM_WorldStep_Engine(benchmark::State& state) {
    RunFigures figures;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<EngineScene>();
        scene->check();
        state.ResumeTiming();

        scene->world.runFrames(kSteps, kFrameSeconds);

        state.PauseTiming();
        if (scene->physics.stepCount() != static_cast<std::uint64_t>(kSteps)) {
            std::fprintf(stderr, "engine scene: %llu physics steps, expected %d\n",
                         static_cast<unsigned long long>(scene->physics.stepCount()), kSteps);
            std::abort();
        }
        figures = {};
        for (const HitCounter* p : scene->parts) {
            figures.hits += p->hits;
            figures.impact += p->impactSpeed;
        }
        for (const Rigidbody* rb : scene->bodies)
            figures.asleep += rb->isSleeping() ? 1 : 0;
        figures.hipY = scene->bodies[kHip]->position().y;
        scene.reset();
        state.ResumeTiming();
    }
    figures.report(state);
}

BENCHMARK(BM_WorldStep_Engine)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ts::bench
