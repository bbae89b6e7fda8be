#pragma once
// Inside the physics module only: the Box2D world and the bookkeeping that keeps
// components and Box2D objects in step. Nothing here reaches game code.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace ts {

inline b2Vec2 toB2(Vec2 v) {
    return {v.x * kPhysicsScale, v.y * kPhysicsScale};
}
inline b2Vec2 toB2(const Vec3& v) {
    return {v.x * kPhysicsScale, v.y * kPhysicsScale};
}
inline Vec2 fromB2(const b2Vec2& v) {
    return {v.x / kPhysicsScale, v.y / kPhysicsScale};
}
inline constexpr float kForceToB2 = kPhysicsScale;                   // also impulses
inline constexpr float kTorqueToB2 = kPhysicsScale * kPhysicsScale;  // also angular impulses

inline Collider* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

struct PhysicsAccess : b2ContactListener, b2ContactFilter, b2DestructionListener {
    explicit PhysicsAccess(Physics& owner);
    ~PhysicsAccess() override;

    Physics& owner;
    b2World world;
    b2Body* groundBody = nullptr;   // what joints with no connected body hold on to
    float lastStep = 1.0f / 60.0f;  // length of the last Box2D step, for joint reactions
    LayerMask collides[32];
    std::unordered_set<std::uint64_t> ignoredPairs;

    std::vector<Rigidbody*> bodies;  // sorted parents first when bodiesSorted
    bool bodiesSorted = true;
    std::vector<Collider*> staticColliders;
    std::vector<Joint*> joints;

    // Queries that only look at layers with nothing but static colliders on them (a
    // tunnelling guard's ray against the level's ground) walk a tree of the static
    // fixtures alone, not the broad phase, where a doll's own parts crowd every ray.
    // Both are worked out again on the first query after any fixture came, went or
    // changed layer.
    struct StaticProxy {
        b2Fixture* fixture;
        int child;
    };
    std::uint64_t fixturesStamp = 1;  // bumped on every such change
    std::uint64_t staticIndexStamp = 0;
    LayerMask movingLayers = 0;  // layers with a fixture on a body that is not static
    std::unique_ptr<b2DynamicTree> staticTree;
    std::vector<StaticProxy> staticProxies;
    void fixturesChanged() { ++fixturesStamp; }
    void refreshStaticIndex();

    // A pair of colliders in contact, with the Box2D contacts between their fixtures.
    struct Pair {
        std::uint64_t key;
        Ref<Collider> a, b;
        std::vector<b2Contact*> contacts;
        bool sensor = false;
        bool begun = false;  // began this step: enter already dispatched, no stay
    };
    std::vector<Pair> pairs;
    std::unordered_map<std::uint64_t, size_t> pairIndex;

    enum class EventKind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
    struct Event {
        EventKind kind;
        Ref<Collider> a, b;
        Vec3 velocityA, velocityB;             // collision enter: body velocities before the solve
        std::array<ContactPoint, 2> points{};  // normals from a toward b
        int pointCount = 0;
    };
    std::vector<Event> events;
    struct Break {
        Ref<Joint> joint;
        float force;
    };
    std::vector<Break> breaks;

    static std::uint64_t pairKey(const Collider* a, const Collider* b);

    // b2ContactListener / b2ContactFilter / b2DestructionListener
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void step(float dt);
    void syncBodiesIn(float dt);
    // Teleports the body to its transform if game code moved the transform since the last sync.
    static void syncPose(Rigidbody& rb);
    void syncBodiesOut();
    void checkBreaks(float dt);
    void dispatch();
    void refilter(Collider* c);

    // Body-local affine of a collider: maps its local units into its body's frame.
    static Affine colliderToBody(const Collider& c, const Transform* bodyTransform);
    void createFixtures(Collider& c, b2Body* body, const Transform* bodyTransform);
};

// The pose of a transform as a Box2D transform (x–y position, angle about z).
b2Transform poseOf(const Transform& t);

}  // namespace ts
