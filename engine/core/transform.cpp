/*
 * Keeps the transform tree and converts between local and world poses. Local position, angles and
 * scale are what is stored; world() combines them with the parent's matrix on demand and caches
 * the result until markDirty() flags the subtree. The world setters go the other way, undoing the
 * parent's pose to get local values.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/game_object.h"

namespace ts {
namespace {

// Splits a linear map into a pure rotation and a scale (mirror goes to x).
Mat3 rotationOf(const Mat3& linear, Vec3* scaleOut = nullptr) {
    Vec3 sx{linear.c[0].magnitude(), linear.c[1].magnitude(), linear.c[2].magnitude()};
    Mat3 r;
    for (int i = 0; i < 3; ++i) {
        const float len = i == 0 ? sx.x : (i == 1 ? sx.y : sx.z);
        // A column squashed to nothing has no direction, so the matching unit axis stands in and
        // the division by zero is avoided.
        r.c[i] = len > 1e-12f ? linear.c[i] / len
                              : (i == 0 ? Vec3::right() : (i == 1 ? Vec3::up() : Vec3::forward()));
    }
    // A negative determinant means an odd number of mirrored axes. Which one is lost: an unrotated
    // scale of (1, -1, 1) comes out as (-1, 1, 1) with a half turn about z.
    if (r.determinant() < 0) {
        r.c[0] = -r.c[0];
        sx.x = -sx.x;
    }
    if (scaleOut)
        *scaleOut = sx;
    return r;
}

}  // namespace

GameObject* Transform::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Takes one path segment per pass and never backtracks: "a/b" gives nullptr when the first child
// "a" has no "b", even if a second "a" has one.
GameObject* Transform::find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    while (at) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* found = nullptr;
        for (GameObject* c : at->children_) {
            if (c->name() == part) {
                found = c;
                break;
            }
        }
        if (!found)
            return nullptr;
        if (slash == std::string::npos)
            return found;
        at = &found->transform();
        start = slash + 1;
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_)
        return 0;
    const auto& sib = parent_->transform().children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), &owner_) - sib.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& sib = parent_->transform().children_;
    sib.erase(std::find(sib.begin(), sib.end(), &owner_));
    // Clamped after the erase, against the other siblings only: among 3 children, index 5 becomes
    // 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, &owner_);
}

bool Transform::isChildOf(const GameObject& ancestor) const {
    for (GameObject* p = parent_; p; p = p->transform().parent_) {
        if (p == &ancestor)
            return true;
    }
    return false;
}

void Transform::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // A cycle would send world() and markDirty() into endless recursion. isChildOf() does not
    // count the object itself, hence the separate test. With asserts off the call changes nothing.
    if (parent && (parent == &owner_ || parent->transform().isChildOf(owner_))) {
        assert(!"a transform cannot be parented under itself");
        return;
    }
    // Read before relinking, because a dirty world() is computed through parent_.
    const Vec3 worldPos = position();
    const Mat3 worldRot = worldRotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& sib = parent_->transform().children_;
        sib.erase(std::find(sib.begin(), sib.end(), &owner_));
    }
    parent_ = parent;
    if (parent_)
        parent_->transform().children_.push_back(&owner_);
    if (worldPositionStays) {
        Vec3 parentScale = parent_ ? parent_->transform().lossyScale() : Vec3::one();
        // World scale 6 under a parent scale of 2 gives local 3; a parent axis flattened to zero
        // leaves the world scale undivided.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        setLocalFromWorld(worldPos, worldRot);
    }
    markDirty();
    owner_.onParentChanged();
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalEulerAngles(const Vec3& e) {
    localEuler_ = e;
    markDirty();
}

void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    markDirty();
}

const Affine& Transform::world() const {
    // Climbs only as far as the nearest clean ancestor, whose cached matrix is used.
    if (dirty_) {
        Affine local{Mat3::fromEuler(localEuler_) * Mat3::scale(localScale_), localPosition_};
        world_ = parent_ ? parent_->transform().world() * local : local;
        dirty_ = false;
    }
    return world_;
}

Mat3 Transform::worldRotation() const {
    return rotationOf(world().linear);
}

Vec3 Transform::eulerAngles() const {
    return worldRotation().toEuler();
}

Vec3 Transform::lossyScale() const {
    Vec3 s;
    rotationOf(world().linear, &s);
    return s;
}

// Leaves markDirty() to the caller. The transpose inverts a pure rotation: under a parent turned
// 30° about y, a world turn of 90° about y becomes a local 60°.
void Transform::setLocalFromWorld(const Vec3& p, const Mat3& rotation) {
    if (parent_) {
        const Transform& pt = parent_->transform();
        localPosition_ = pt.world().inverse().apply(p);
        localEuler_ = (pt.worldRotation().transposed() * rotation).toEuler();
    } else {
        localPosition_ = p;
        localEuler_ = rotation.toEuler();
    }
}

void Transform::setPosition(const Vec3& p) {
    // Undoes the parent's scale too: with the parent at x 10 and scale 2, unrotated, world x 14
    // becomes local x 2.
    localPosition_ = parent_ ? parent_->transform().world().inverse().apply(p) : p;
    markDirty();
}

void Transform::setEulerAngles(const Vec3& e) {
    if (parent_) {
        localEuler_ = (parent_->transform().worldRotation().transposed() * Mat3::fromEuler(e)).toEuler();
    } else {
        // A root keeps the angles exactly as given, with no trip through a matrix.
        localEuler_ = e;
    }
    markDirty();
}

void Transform::setPositionAndEuler(const Vec3& p, const Vec3& e) {
    if (parent_) {
        const Affine& pw = parent_->transform().world();
        if (pw.linear.isIdentity()) {
            // A parent that is only moved (a doll's root, most of the time): no matrices.
            localPosition_ = p - pw.translation;
            localEuler_ = e;
        } else {
            setLocalFromWorld(p, Mat3::fromEuler(e));
        }
    } else {
        localPosition_ = p;
        localEuler_ = e;
    }
    markDirty();
}

void Transform::setPositionAndRotation(const Vec3& p, const Mat3& rotation) {
    if (parent_) {
        setLocalFromWorld(p, rotation);
    } else {
        localPosition_ = p;
        localEuler_ = rotation.toEuler();
    }
    markDirty();
}

// Does not stop at children already dirty: version_ must rise for each change, even when nobody
// read world() in between. The cost grows with the size of the subtree.
void Transform::markDirty() {
    dirty_ = true;
    ++version_;
    for (GameObject* c : children_)
        c->transform().markDirty();
}

}  // namespace ts
