// The spline path: its shape, distances along it, its end rules and its change event.
#include "engine/path/path.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

// Evenly spaced points on a line give a straight, evenly timed curve: distance = x.
Path line() {
    return Path({{0, 0}, {5, 0}, {10, 0}});
}

TEST(Path, AStraightRunIsMeasuredAndPointedAlongExactly) {
    const Path p = line();
    EXPECT_NEAR(p.length(), 10, 1e-4);
    EXPECT_NEAR(p.pointAtDistance(7).x, 7, 1e-4);
    EXPECT_NEAR(p.pointAtDistance(7).y, 0, 1e-4);
    EXPECT_NEAR(p.rotationAtDistance(3), 0, 1e-3);
    EXPECT_NEAR(p.closestDistanceAlongPath({7, 5}), 7, 1e-4);
    EXPECT_NEAR(p.closestDistanceAlongPath({-4, 1}), 0, 1e-4);  // past the start
    EXPECT_NEAR(p.closestDistanceAlongPath({30, -2}), 10, 1e-4);
}

TEST(Path, TheCurvePassesThroughItsPointsAndHeadsAlongItself) {
    const Path p({{0, 0}, {5, 5}, {10, 0}});
    // No shorter than the straight legs through the peak.
    EXPECT_GT(p.length(), 2 * 7.0710f - 0.01f);
    const float atPeak = p.closestDistanceAlongPath({5, 5});
    const Vec2 peak = p.pointAtDistance(atPeak);
    EXPECT_NEAR(peak.x, 5, 1e-3);
    EXPECT_NEAR(peak.y, 5, 1e-3);
    EXPECT_NEAR(atPeak, p.length() / 2, 1e-3);           // symmetric
    EXPECT_NEAR(p.rotationAtDistance(atPeak), 0, 1.5f);  // level at the top
    EXPECT_GT(p.rotationAtDistance(0.1f), 20);           // climbing at the start
    EXPECT_LT(p.rotationAtDistance(p.length() - 0.1f), -20);
}

TEST(Path, EndRulesWrapBounceOrStopADistancePastTheEnds) {
    const Path p = line();
    struct Case {
        EndOfPathInstruction end;
        float distance, expected;
    };
    const Case cases[] = {
        {EndOfPathInstruction::Loop, 12, 2},    {EndOfPathInstruction::Loop, -3, 7},
        {EndOfPathInstruction::Loop, 25, 5},    {EndOfPathInstruction::Reverse, 12, 8},
        {EndOfPathInstruction::Reverse, 23, 3}, {EndOfPathInstruction::Reverse, -2, 2},
        {EndOfPathInstruction::Stop, 12, 10},   {EndOfPathInstruction::Stop, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(p.resolve(c.distance, c.end), c.expected, 1e-4)
            << "rule " << static_cast<int>(c.end) << " at " << c.distance;
        EXPECT_NEAR(p.pointAtDistance(c.distance, c.end).x, c.expected, 1e-4);
    }
    // A closed path loops whatever it is told.
    const Path ring({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true);
    EXPECT_NEAR(ring.resolve(ring.length() + 1, EndOfPathInstruction::Stop), 1, 1e-3);
    const Vec2 home = ring.pointAtDistance(ring.length());
    EXPECT_NEAR(home.x, 0, 1e-3);
    EXPECT_NEAR(home.y, 0, 1e-3);
}

TEST(Path, ANewShapeIsAnnouncedAndTooFewPointsMakeAnEmptyPath) {
    Path p = line();
    int changes = 0;
    p.OnPathChanged.subscribe([&] { ++changes; });
    p.setPoints({{0, 0}, {0, 3}, {0, 6}});
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(p.length(), 6, 1e-4);
    EXPECT_NEAR(p.rotationAtDistance(1), 90, 1e-3);

    p.setPoints({{2, 3}});
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(p.length(), 0);
    EXPECT_EQ(p.pointAtDistance(4), (Vec2{2, 3}));
    EXPECT_EQ(p.closestDistanceAlongPath({9, 9}), 0);
    EXPECT_EQ(Path().pointAtDistance(1), (Vec2{}));
}

}  // namespace
}  // namespace ts
