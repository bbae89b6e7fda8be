/*
 * Checks the transform hierarchy: local values combined through parents into world poses, the way
 * back from world to local, Euler angles, child order, path lookup and change versions. Expected
 * poses are worked out by hand from quarter turns and whole scales, then compared with a small
 * tolerance. Two tests share Rig, whose parent is moved, turned and scaled at once, so a wrong
 * order of those three steps shows up as a wrong position.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"

namespace ts {
namespace {

void expectNear(const Vec3& actual, const Vec3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Difference of two angles in degrees, folded into [0, 180].
float angleGap(float a, float b) {
    const float d = std::fabs(wrapDegrees(a) - wrapDegrees(b));
    // Takes the short way round the circle: a raw difference of 359 becomes 1, so angles on either
    // side of the wrap still count as close.
    return std::min(d, 360.0f - d);
}

// Compares matrix entries instead of angles, since different Euler triples can describe one
// rotation.
void expectSameRotation(const Mat3& actual, const Mat3& expected) {
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_NEAR(actual.at(row, col), expected.at(row, col), 2e-5f) << "row " << row << " col " << col;
        }
    }
}

// A parent moved, turned a quarter turn about z and scaled 2 in x and y.
struct Rig {
    // Members are initialised in this order: the world must exist before the objects, and the
    // parent before the child.
    World w;
    GameObject* parent = w.createObject("parent");
    GameObject* child = w.createObject("child", parent);
    Rig() {
        parent->transform().setLocalPosition({10, 0, 0});
        parent->transform().setLocalEulerAngles({0, 0, 90});
        parent->transform().setLocalScale({2, 2, 1});
    }
};

// The child's local (1, 0, 0) is scaled to (2, 0, 0), turned 90° to (0, 2, 0) and moved to (10, 2,
// 0). Angles about z add up, 90 + 30 = 120, and scales multiply, 2 × 3 = 6 in y.
TEST(Transform, WorldPoseThroughAParentChain) {
    Rig r;
    Transform& c = r.child->transform();
    c.setLocalPosition({1, 0, 0});
    c.setLocalEulerAngles({0, 0, 30});
    c.setLocalScale({1, 3, 1});
    GameObject* tip = r.w.createObject("tip", r.child);
    tip->transform().setLocalPosition({0, 1, 0});

    expectNear(c.position(), {10, 2, 0});
    expectNear(c.eulerAngles(), {0, 0, 120});
    expectNear(c.lossyScale(), {2, 6, 1});
    // One unit up the child's own y axis is 6 world units along 120°.
    const float a = 210 * kDegToRad;
    // The y axis stands 90° ahead of x, so with the child turned by 120° it points along 210°.
    expectNear(tip->transform().position(), Vec3{10, 2, 0} + Vec3{6 * std::cos(a), 6 * std::sin(a), 0});
    expectNear(c.inverseTransformPoint(tip->transform().position()), {0, 1, 0});

    // World setters land where asked under the same parent.
    c.setPosition({-3, 7, 0});
    c.setEulerAngles({0, 0, 45});
    expectNear(c.position(), {-3, 7, 0});
    expectNear(c.eulerAngles(), {0, 0, 45});
}

TEST(Transform, SetParentKeepsTheWorldPoseWhenAsked) {
    Rig r;
    GameObject* loose = r.w.createObject("loose");
    Transform& t = loose->transform();
    t.setLocalPosition({3, 4, 0});
    t.setLocalEulerAngles({0, 0, 45});
    t.setLocalScale({1, 2, 1});

    // Keeping the world pose means undoing the parent: (3, 4) less (10, 0) is (-7, 4), turned back
    // 90° it is (4, 7), and halved it gives a local position of (2, 3.5).
    t.setParent(r.child, true);
    expectNear(t.position(), {3, 4, 0});
    expectNear(t.eulerAngles(), {0, 0, 45});
    expectNear(t.lossyScale(), {1, 2, 1});

    t.setParent(nullptr, true);
    expectNear(t.position(), {3, 4, 0});
    expectNear(t.eulerAngles(), {0, 0, 45});
    expectNear(t.lossyScale(), {1, 2, 1});

    // Without it the local values are kept and the world pose follows the parent.
    t.setParent(r.parent, false);
    // After the move back to the root, local and world values were equal, so these are the numbers
    // that now get read relative to the parent.
    expectNear(t.localPosition(), {3, 4, 0});
    // Scaled by 2 the local position is (6, 8), and the quarter turn makes it (-8, 6) before the
    // parent's 10 is added.
    expectNear(t.position(), {10 - 8, 6, 0});
    expectNear(t.eulerAngles(), {0, 0, 135});
}

TEST(Transform, EulerRoundTripAboutZ) {
    World w;
    Transform& t = w.createObject("spinner")->transform();
    // Values outside one turn are included: -45 has to read back as 315 and 725 as 5, within the
    // range checked below.
    for (float z : {0.0f, 30.0f, 90.0f, 179.5f, 180.0f, 270.0f, 359.5f, -45.0f, 725.0f}) {
        SCOPED_TRACE(z);
        t.setLocalEulerAngles({0, 0, z});
        const Vec3 e = t.eulerAngles();
        EXPECT_LT(angleGap(e.x, 0), 1e-4f);
        EXPECT_LT(angleGap(e.y, 0), 1e-4f);
        EXPECT_LT(angleGap(e.z, z), 1e-3f);
        EXPECT_GE(e.z, 0.0f);
        EXPECT_LT(e.z, 360.0f);
    }
}

TEST(Transform, EulerRoundTripOfMixedRotations) {
    // Compared as rotations: near x = ±90° the angles themselves are not unique.
    const Vec3 cases[] = {{30, 45, 60},    {-60, 10, 350}, {120, 30, 40},
                          {89.9f, 20, 30}, {90, 15, 0},    {-90, 0, 70}};
    for (const Vec3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << ", " << e.y << ", " << e.z);
        const Mat3 m = Mat3::fromEuler(e);
        // Goes matrix to angles to matrix, so toEuler may choose a different triple as long as it
        // rebuilds the same rotation.
        expectSameRotation(Mat3::fromEuler(m.toEuler()), m);
    }
    // A plain mixed case comes back as written.
    expectNear(Mat3::fromEuler({30, 45, 60}).toEuler(), {30, 45, 60});
}

TEST(Transform, ChildrenKeepOrderAndAreFoundByPath) {
    World w;
    GameObject* root = w.createObject("doll");
    GameObject* torso = w.createObject("torso", root);
    GameObject* head = w.createObject("head", root);
    GameObject* hand = w.createObject("hand", w.createObject("arm", torso));
    Transform& t = root->transform();

    ASSERT_EQ(t.childCount(), 2);
    EXPECT_EQ(t.child(0), torso);
    EXPECT_EQ(t.child(1), head);
    EXPECT_EQ(t.child(2), nullptr);
    // Moving head to the front pushes torso from index 0 to 1.
    head->transform().setSiblingIndex(0);
    EXPECT_EQ(t.child(0), head);
    EXPECT_EQ(torso->transform().siblingIndex(), 1);

    EXPECT_EQ(t.find("torso/arm/hand"), hand);
    EXPECT_EQ(t.find("head"), head);
    EXPECT_EQ(t.find("hand"), nullptr);  // only direct children by bare name
    EXPECT_EQ(t.find("torso/leg"), nullptr);
    EXPECT_EQ(w.find("doll/torso/arm/hand"), hand);
    // The world's find reaches a nested object by its bare name, unlike the transform's find
    // above, which looks among direct children.
    EXPECT_EQ(w.find("hand"), hand);
    EXPECT_EQ(w.find("torso/arm"), nullptr);  // a path starts at a root
}

TEST(Transform, VersionBumpsWhenAnAncestorMoves) {
    World w;
    GameObject* root = w.createObject("root");
    GameObject* mid = w.createObject("mid", root);
    GameObject* leaf = w.createObject("leaf", mid);
    GameObject* other = w.createObject("other");
    // Versions are compared with earlier readings and not with fixed numbers, so how far a change
    // raises them is left open.
    const auto leafBefore = leaf->transform().version();
    const auto otherBefore = other->transform().version();

    (void)leaf->transform().position();  // reading never bumps
    EXPECT_EQ(leaf->transform().version(), leafBefore);

    root->transform().setLocalPosition({1, 0, 0});
    // Only the root was moved, two levels up, so the change has to reach the leaf through mid.
    EXPECT_GT(leaf->transform().version(), leafBefore);
    EXPECT_EQ(other->transform().version(), otherBefore);
    expectNear(leaf->transform().position(), {1, 0, 0});
}

}  // namespace
}  // namespace ts
