#pragma once
// What contact handlers and queries receive. Pointers are valid for the rest of
// the frame they were handed out in (destruction waits until the frame's end).
#include <array>

#include "engine/core/math.h"

namespace ts {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
    Vec3 point;            // world position of the contact
    Vec3 normal;           // unit; points from the other collider toward this one
    float separation = 0;  // negative while the shapes overlap (game units)
};

// A contact between this object's collider and another.
struct Collision {
    Collider* thisCollider = nullptr;
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body; nullptr for static geometry
    GameObject* gameObject = nullptr;  // the other collider's object
    // This body's velocity minus the other's, in units per second. On enter it is
    // taken before the step's solver has pushed the bodies apart.
    Vec3 relativeVelocity;
    std::array<ContactPoint, 2> points{};
    int contactCount = 0;

    const ContactPoint& contact(int i) const { return points[static_cast<size_t>(i)]; }
};

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;  // from the ray's origin, game units
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
};

// Whether queries report trigger colliders.
enum class QueryTriggers { Collide, Ignore };

}  // namespace ts
