// Collider shapes: concave polygons split into pieces, shapes under scaled and mirrored
// transforms, and one-sided edge chains.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/physics/physics_scene.h"

namespace ts {
namespace {

using test::bodyOf;
using test::PhysicsScene;
using test::pos;

// Shoelace sum over the edges, with the modulo closing the loop from the last point to the first.
// The result is signed: a unit square gives 1 counter-clockwise and -1 clockwise.
float area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i)
        a += cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

TEST(PhysicsPolygon, ConvexPiecesCoverThePolygonWithSmallConvexPieces) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
    };
    std::vector<Vec2> twelveGon;
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / 12;
        twelveGon.push_back({std::cos(a), std::sin(a)});
    }
    // The clockwise square must come out turned round, and the twelve-sided one must be cut
    // although it is convex, as a piece may have at most eight corners. The extra point on the L
    // makes a corner with no turn at all, and the comb has several notches.
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {"twelve-sided", twelveGon},
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {"U", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {"L with a point halfway along an edge", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        {"comb", {{0, 0}, {5, 0}, {5, 2}, {4, 1}, {3, 2}, {2, 1}, {1, 2}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = convexPieces(c.points);
        ASSERT_FALSE(pieces.empty());
        float total = 0;
        for (const auto& piece : pieces) {
            ASSERT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), 8u);
            for (size_t i = 0; i < piece.size(); ++i) {
                // Three corners in a row, wrapping at the end. The cross product of the two edges
                // between them is positive for a left turn and zero for a straight one, and the
                // small negative bound allows for rounding.
                const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], d = piece[(i + 2) % piece.size()];
                EXPECT_GE(cross(b - a, d - b), -1e-6f) << "convex and counter-clockwise";
            }
            total += area(piece);
        }
        // Overlapping pieces would add up to too much and a gap to too little: the L has to give 4
        // - 1 = 3. The absolute value is for the polygon given clockwise, whose signed area is
        // negative.
        EXPECT_NEAR(total, std::fabs(area(c.points)), 1e-4f) << "the pieces cover the polygon once";
    }
}

TEST(PhysicsPolygon, ConcavePolygonColliderHasItsNotchOpen) {
    PhysicsScene s;
    GameObject* go = s.world.createObject("L");
    auto* poly =
        go->addComponent<PolygonCollider>(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(poly->containsPoint({1.5f, 0.5f}));
    EXPECT_TRUE(poly->containsPoint({0.5f, 1.5f}));
    EXPECT_FALSE(poly->containsPoint({1.5f, 1.5f}));
    // The notch is 1 wide and the ball 0.5, so it fits between x = 1.25 and 1.75 and rests at 1 +
    // 0.25. If the notch were filled in, a slope from (2, 1) to (1, 2) would stop it higher up.
    GameObject* ball = s.ball({1.5f, 4}, 0.25f);
    s.frames(120);
    EXPECT_NEAR(pos(ball).y, 1.25f, 0.05f) << "it lands in the notch, on the lower arm";
}

TEST(PhysicsCollider, ShapesFollowTheScaleAndMirrorOfTheirTransform) {
    // On a child of a parent set as the case says: a box 1×0.5 centred at (1, 0), and a
    // triangle from x = 0 to its tip at (0.5, 0). Points are world points.
    struct Case {
        const char* name;
        Vec3 scale;
        Vec3 euler;
        Vec2 boxIn, boxOut, triangleIn, triangleOut;
    };
    // The box spans x from 0.5 to 1.5, so stretching by 2 makes that 1 to 3: 2.9 is inside and 3.1
    // outside. The triangle's tip moves from 0.5 to 1 likewise. A quarter turn takes (x, y) to
    // (-y, x), so (1.4, 0.2) becomes (-0.2, 1.4). Mirroring also reverses the order of the
    // triangle's points, which must not turn it inside out.
    const Case cases[] = {
        {"plain", {1, 1, 1}, {}, {1.4f, 0.2f}, {1.6f, 0}, {0.1f, 0}, {-0.1f, 0}},
        {"stretched", {2, 1, 1}, {}, {2.9f, 0.2f}, {3.1f, 0}, {0.9f, 0}, {1.1f, 0}},
        {"mirrored in x", {-1, 1, 1}, {}, {-1.4f, 0.2f}, {1.4f, 0.2f}, {-0.1f, 0}, {0.1f, 0}},
        {"half turn about y", {1, 1, 1}, {0, 180, 0}, {-1.4f, 0.2f}, {1.4f, 0.2f}, {-0.1f, 0}, {0.1f, 0}},
        {"turned a quarter", {1, 1, 1}, {0, 0, 90}, {-0.2f, 1.4f}, {1.4f, 0}, {0, 0.1f}, {0, -0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs with and without a body on the parent, because the shapes are then placed
        // relative to the body or directly in the world.
        for (bool onBody : {false, true}) {
            SCOPED_TRACE(onBody ? "on a body" : "static");
            PhysicsScene s;
            GameObject* parent = s.world.createObject("parent");
            parent->transform().setLocalScale(c.scale);
            parent->transform().setEulerAngles(c.euler);
            if (onBody)
                parent->addComponent<Rigidbody>()->setUseGravity(false);
            GameObject* go = s.world.createObject("shape", parent);
            auto* box = go->addComponent<BoxCollider>(Vec2{1, 0.5f});
            box->setCenter({1, 0});
            auto* tri =
                go->addComponent<PolygonCollider>(std::vector<Vec2>{{0, -0.5f}, {0.5f, 0}, {0, 0.5f}});
            s.frames(1);
            EXPECT_TRUE(box->containsPoint(c.boxIn));
            EXPECT_FALSE(box->containsPoint(c.boxOut));
            EXPECT_TRUE(tri->containsPoint(c.triangleIn));
            EXPECT_FALSE(tri->containsPoint(c.triangleOut));
        }
    }
}

TEST(PhysicsCollider, CircleOnAScaledObjectGrowsWithIt) {
    PhysicsScene s;
    s.ground();
    GameObject* ball = s.world.createObject("ball");
    ball->transform().setPosition({0, 5, 0});
    ball->transform().setLocalScale({2, 2, 2});
    ball->addComponent<Rigidbody>();
    ball->addComponent<CircleCollider>(0.5f);
    s.frames(120);
    // The radius of 0.5 doubles with the scale, so the centre rests at 1 and not at 0.5.
    EXPECT_NEAR(pos(ball).y, 1.0f, 0.05f);
}

// Walking along the points from left to right, the left-hand side is up, so that chain holds what
// falls on it and lets through what rises from below. Reversing the points turns this round and
// makes a ceiling.
TEST(PhysicsEdge, OneSidedChainIsSolidOnTheLeftOfItsPointOrder) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        float startY, velocityY;
        bool stopped;  // ends on the side it started on
    };
    const std::vector<Vec2> leftToRight = {{-5, 0}, {0, 0.2f}, {5, 0}};
    const std::vector<Vec2> rightToLeft = {{5, 0}, {0, 0.2f}, {-5, 0}};
    const Case cases[] = {
        {"ground from above", leftToRight, 3, 0, true},
        {"ground from below", leftToRight, -2, 15, false},
        {"ceiling from above", rightToLeft, 3, 0, false},
        {"ceiling from below", rightToLeft, -2, 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        s.world.createObject("edge")->addComponent<EdgeCollider>(c.points, false, true);
        GameObject* ball = s.ball({0.5f, c.startY}, 0.25f);
        bodyOf(ball).setVelocity({0, c.velocityY, 0});
        bool crossed = false;
        for (int i = 0; i < 90; ++i) {
            s.frames(1);
            // Stays true once the ball has been on the other side, even if it comes back later.
            // The chain is about 0.18 high at x = 0.5 and the radius is 0.25, so a stopped ball's
            // centre stays near 0.43 above it or -0.07 below it, each clear of the 0.1 mark.
            crossed = crossed || (c.startY > 0) != (pos(ball).y > 0.1f);
        }
        EXPECT_EQ(crossed, !c.stopped);
    }
}

}  // namespace
}  // namespace ts
