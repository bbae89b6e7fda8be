#pragma once
// Colliders: shapes for Physics. A collider becomes part of the nearest Rigidbody
// on its object or above it (a compound body); with no body above it, it is
// static geometry. A trigger reports overlaps and pushes nothing.
//
// Shapes are read from the collider's transform relative to its body when the
// collider is enabled. A static collider that game code moves is rebuilt at the
// next step; a collider moved relative to its body needs refresh().
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Fixture;
class b2Body;

namespace ts {

class Rigidbody;
class Physics;

// One primitive of a collider, in the collider's local units.
struct ShapeDesc {
    enum class Kind { Circle, Polygon, Chain } kind = Kind::Polygon;
    Vec2 center;               // Circle
    float radius = 0;          // Circle
    std::vector<Vec2> points;  // Polygon (convex, counter-clockwise, at most 8) or Chain
    bool loop = false;         // Chain: closed
    bool oneSided = false;     // Chain: solid only on the left of the point order
};

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // Friction coefficient (default 0.6) and bounciness 0..1 (default 0).
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    // Offset of the shape from the object's origin, local units.
    const Vec2& center() const { return center_; }
    void setCenter(Vec2 center);

    // The body this collider is a shape of; nullptr for static geometry.
    Rigidbody* attachedRigidbody() const { return body_; }
    // World bounding box of the shape (min, max), from the live fixtures.
    struct Bounds {
        Vec2 min, max;
    };
    Bounds bounds() const;
    // Whether the world point lies inside the shape.
    bool containsPoint(Vec2 worldPoint) const;

    // Rebuilds the fixtures from the current shape and transform.
    void refresh();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onLayerChanged() override;
    void onParentChanged() override;

protected:
    Collider() = default;
    // The primitives of this shape, in local units, before the object's scale.
    virtual void buildShapes(std::vector<ShapeDesc>& out) const = 0;

private:
    friend class Rigidbody;
    friend class Physics;
    friend struct PhysicsAccess;
    void attach();
    void detach();
    void forgetFixtures();  // the body went, taking the fixtures with it
    Physics& physics() const;

    Rigidbody* body_ = nullptr;     // the body our fixtures live on, if dynamic/kinematic
    b2Body* staticBody_ = nullptr;  // our own static body otherwise
    std::vector<b2Fixture*> fixtures_;
    std::uint64_t staticVersion_ = 0;  // transform version the static body was built at
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    Vec2 center_;
    bool trigger_ = false;
    bool attached_ = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : size_(size) {}
    const Vec2& size() const { return size_; }
    void setSize(Vec2 size);

protected:
    void buildShapes(std::vector<ShapeDesc>& out) const override;

private:
    Vec2 size_;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void buildShapes(std::vector<ShapeDesc>& out) const override;

private:
    float radius_;
};

// A stadium: two half circles joined by a box. `height` is the full length, caps included.
class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y };
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Direction direction = Direction::Y)
        : radius_(radius), height_(height), direction_(direction) {}
    float radius() const { return radius_; }
    float height() const { return height_; }
    Direction direction() const { return direction_; }
    void setShape(float radius, float height, Direction direction);

protected:
    void buildShapes(std::vector<ShapeDesc>& out) const override;

private:
    float radius_;
    float height_;
    Direction direction_;
};

// Any simple polygon; split into convex pieces when it is concave or has more than 8 points.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points = {}) : points_(std::move(points)) {}
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void buildShapes(std::vector<ShapeDesc>& out) const override;

private:
    std::vector<Vec2> points_;
};

// A chain of segments, for ground and walls. Two-sided by default. A one-sided
// chain is solid only on the left of its point order (ground listed left to right
// is solid from above) and lets wheels roll over its joins without catching.
class EdgeCollider : public Collider {
public:
    explicit EdgeCollider(std::vector<Vec2> points = {}, bool loop = false, bool oneSided = false)
        : points_(std::move(points)), loop_(loop), oneSided_(oneSided) {}
    const std::vector<Vec2>& points() const { return points_; }
    bool loop() const { return loop_; }
    bool oneSided() const { return oneSided_; }
    void setPoints(std::vector<Vec2> points, bool loop = false, bool oneSided = false);

protected:
    void buildShapes(std::vector<ShapeDesc>& out) const override;

private:
    std::vector<Vec2> points_;
    bool loop_;
    bool oneSided_;
};

// Splits a simple polygon into convex pieces of at most 8 points (counter-clockwise).
std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> polygon);

}  // namespace ts
