#pragma once
// Transform: where a game object is. Local position, Euler angles (degrees,
// applied z, then x, then y) and scale relative to the parent; children kept in
// order. World values are derived and cached until something above changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace ts {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    // The first direct child so named, or a path "a/b/c" below this transform.
    GameObject* find(const std::string& path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Reparents (nullptr: to the root). With worldPositionStays the world pose is kept.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    bool isChildOf(const GameObject& ancestor) const;

    // Local values, as set (angles are not wrapped).
    const Vec3& localPosition() const { return localPosition_; }
    const Vec3& localEulerAngles() const { return localEuler_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p);
    void setLocalEulerAngles(const Vec3& e);
    void setLocalScale(const Vec3& s);

    // World values. Angles come back wrapped into [0, 360).
    Vec3 position() const { return world().translation; }
    Vec3 eulerAngles() const;
    Vec3 lossyScale() const;
    void setPosition(const Vec3& p);
    void setEulerAngles(const Vec3& e);
    void setPositionAndEuler(const Vec3& p, const Vec3& e);
    // World position and rotation (a pure rotation matrix) at once; scale is kept.
    void setPositionAndRotation(const Vec3& p, const Mat3& rotation);

    // Directions of the local axes in world space, unit length.
    Vec3 right() const { return world().linear.c[0].normalized(); }
    Vec3 up() const { return world().linear.c[1].normalized(); }
    Vec3 forward() const { return world().linear.c[2].normalized(); }

    Vec3 transformPoint(const Vec3& local) const { return world().apply(local); }
    Vec3 inverseTransformPoint(const Vec3& worldPoint) const { return world().inverse().apply(worldPoint); }
    Vec3 transformDirection(const Vec3& local) const { return worldRotation() * local; }

    const Affine& world() const;
    // The world rotation without scale (columns normalised, mirror folded into x).
    Mat3 worldRotation() const;

    // Bumped whenever this transform's world pose changes, by its own setters or a
    // parent's; lets systems notice moves made by game code.
    std::uint64_t version() const { return version_; }

private:
    friend class GameObject;
    friend class World;
    void markDirty();
    void setLocalFromWorld(const Vec3& p, const Mat3& rotation);

    GameObject& owner_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_ = Vec3::one();
    mutable Affine world_;
    mutable bool dirty_ = true;
    std::uint64_t version_ = 0;
};

}  // namespace ts
