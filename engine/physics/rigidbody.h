#pragma once
// Rigidbody: makes its object a body simulated by Physics. Colliders on the object
// and on descendants without a body of their own become its shapes. The body's
// pose is written to the transform after every step; moving the transform from
// game code teleports the body.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace ts {

class Collider;
class Joint;
class Physics;

enum class ForceMode {
    Force,           // mass·units/s², over the next step
    Impulse,         // mass·units/s, at once
    Acceleration,    // units/s², over the next step, whatever the mass
    VelocityChange,  // units/s, at once, whatever the mass
};

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    // Mass of the body; shapes set only how it is spread (inertia). Default 1.
    float mass() const { return mass_; }
    void setMass(float mass);
    // A kinematic body moves only as told (movePosition, velocity) and is not pushed.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    // Linear and angular damping, per second. Defaults 0 and 0.05.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    // Cap on |angular velocity| in radians per second, applied after each step. Default 50.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radPerSec) { maxAngularVelocity_ = radPerSec; }
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    // Continuous collision against other dynamic bodies (always on against static ones).
    bool isBullet() const { return bullet_; }
    void setBullet(bool bullet);

    // Units per second (z ignored).
    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    // Radians per second about z, counter-clockwise positive.
    float angularVelocity() const;
    void setAngularVelocity(float radPerSec);
    // Velocity of the body at a world point.
    Vec3 getPointVelocity(const Vec3& worldPoint) const;

    Vec3 position() const;   // world position of the body's origin
    float rotation() const;  // degrees about z
    Vec3 worldCenterOfMass() const;

    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    // Torque about z (mass·units²/s² for Force).
    void addTorque(float torque, ForceMode mode = ForceMode::Force);
    // Kinematic moves: the body travels to the pose by the next step, pushing what is in the way.
    void movePosition(const Vec3& position);
    void moveRotation(float degrees);

    bool isSleeping() const;
    void wakeUp();
    void sleep();

    // Shapes attached to this body.
    const std::vector<Collider*>& colliders() const { return colliders_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onParentChanged() override;

private:
    friend class Collider;
    friend class Joint;
    friend struct PhysicsAccess;
    b2Body* ensureBody();
    void destroyBody();
    void applyMass();
    void updateType();
    Physics& physics() const;

    b2Body* body_ = nullptr;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;  // joints that use this body (own or connected)
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 50.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    bool bullet_ = false;
    // Pose sync with the transform.
    std::uint64_t syncedVersion_ = 0;
    int depth_ = 0;
    Vec2 lastPosition_;  // the pose last written to the transform (Box2D units)
    float lastAngle_ = 0;
    // What the last write left the transform at, valid while its version is still
    // writtenVersion_: its depth and whether its world rotation turns about z alone.
    std::uint64_t writtenVersion_ = ~std::uint64_t{0};
    float writtenZ_ = 0;
    bool writtenPlanar_ = true;
    // Kinematic move targets for the next step.
    bool moveTarget_ = false;
    Vec2 targetPosition_;
    bool rotateTarget_ = false;
    float targetAngle_ = 0;  // radians
};

}  // namespace ts
