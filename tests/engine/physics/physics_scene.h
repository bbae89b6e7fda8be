#pragma once
// Test helpers for physics: a world with a few ways to add ground and bodies, and
// a component that counts what the physics hands to its object.
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace ts::test {

inline constexpr double kStep = 1.0 / 60.0;

struct PhysicsScene {
    explicit PhysicsScene(std::uint64_t seed = 0x5eed) : world(seed), physics(world.system<Physics>()) {}

    World world;
    Physics& physics;

    // A wide static box whose top face is at y = top.
    GameObject* ground(float top = 0, float width = 200) {
        GameObject* go = world.createObject("ground");
        go->transform().setPosition({0, top - 0.5f, 0});
        go->addComponent<BoxCollider>(Vec2{width, 1});
        return go;
    }
    GameObject* staticBox(Vec2 center, Vec2 size = {1, 1}) {
        GameObject* go = world.createObject("wall");
        go->transform().setPosition(Vec3(center));
        go->addComponent<BoxCollider>(size);
        return go;
    }
    GameObject* ball(Vec2 center, float radius = 0.5f, float mass = 1) {
        GameObject* go = world.createObject("ball");
        go->transform().setPosition(Vec3(center));
        go->addComponent<Rigidbody>()->setMass(mass);
        go->addComponent<CircleCollider>(radius);
        return go;
    }
    GameObject* box(Vec2 center, Vec2 size = {1, 1}, float mass = 1) {
        GameObject* go = world.createObject("box");
        go->transform().setPosition(Vec3(center));
        go->addComponent<Rigidbody>()->setMass(mass);
        go->addComponent<BoxCollider>(size);
        return go;
    }

    void frames(int n) { world.runFrames(n, kStep); }
    // Runs frames until `done` holds or `limit` frames have passed; returns whether it held.
    template <class F>
    bool framesUntil(F&& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            world.frame(kStep);
        }
        return done();
    }
};

inline Rigidbody& bodyOf(GameObject* go) {
    return *go->getComponent<Rigidbody>();
}
inline Vec2 pos(GameObject* go) {
    return go->transform().position().xy();
}

// Counts contact and trigger handlers on its object; keeps the collisions it saw enter,
// and the physics step each event arrived in.
class ContactLog : public Component {
public:
    int enters = 0, stays = 0, exits = 0;
    int triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    std::vector<Collision> entered;
    std::uint64_t firstTriggerStep = 0, lastTriggerStayStep = 0, triggerExitStep = 0;

    void onCollisionEnter(const Collision& c) override {
        ++enters;
        entered.push_back(c);
    }
    void onCollisionStay(const Collision&) override { ++stays; }
    void onCollisionExit(const Collision&) override { ++exits; }
    void onTriggerEnter(Collider&) override {
        if (triggerEnters++ == 0)
            firstTriggerStep = step();
    }
    void onTriggerStay(Collider&) override {
        ++triggerStays;
        lastTriggerStayStep = step();
    }
    void onTriggerExit(Collider&) override {
        ++triggerExits;
        triggerExitStep = step();
    }

private:
    std::uint64_t step() const { return world().system<Physics>().stepCount(); }
};

}  // namespace ts::test
