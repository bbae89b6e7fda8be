#pragma once
// Physics: the 2-D rigid-body world of a World, over Box2D.
//
// Units. Game code speaks game units (1 unit is about one metre of the game world:
// a doll stands about 2 units tall), seconds, and masses as given on each
// Rigidbody. Box2D runs at kPhysicsScale metres per unit: it caps travel at 2 m
// per step, so at 60 steps a second bodies may reach 240 units per second; steps
// longer than 1/60 s are split so that cap never falls below that.
//
// Contacts, triggers and joint breaks are recorded during the Box2D step and
// handed to components after it, so handlers may create and destroy freely.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "engine/physics/layers.h"

namespace ts {

class Collider;
class Rigidbody;
class Joint;
struct PhysicsAccess;

inline constexpr float kPhysicsScale = 0.5f;  // Box2D metres per game unit

class Physics : public System {
public:
    explicit Physics(World& world);
    ~Physics() override;

    World& world() const { return world_; }

    // Units per second squared. Default (0, -9.81).
    Vec2 gravity() const;
    void setGravity(Vec2 g);

    // Layer collision matrix; every pair collides by default.
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool getIgnoreLayerCollision(int layerA, int layerB) const;
    // Stops (or restores) contacts between two colliders.
    void ignoreCollision(Collider* a, Collider* b, bool ignore = true);
    bool isIgnoringCollision(const Collider* a, const Collider* b) const;

    // Colliders touching the circle, each once. Exact shapes, not their padded boxes.
    std::vector<Collider*> overlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;
    // The closest hit along the ray within maxDistance, if any.
    std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                      LayerMask mask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore) const;
    // Every hit along the ray (one per collider, its nearest), sorted by distance.
    std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                                       LayerMask mask = kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;
    // What a ray along the view axis through `point` hits: colliders containing the
    // point, nearest to the viewer (smallest z) first.
    std::vector<Collider*> pointQuery(Vec2 point, LayerMask mask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore) const;

    // Steps run so far (handy for tests and benchmarks).
    std::uint64_t stepCount() const { return stepCount_; }

    void fixedStep(float dt) override;

    PhysicsAccess& impl() const { return *impl_; }

private:
    World& world_;
    std::unique_ptr<PhysicsAccess> impl_;
    std::uint64_t stepCount_ = 0;
};

}  // namespace ts
